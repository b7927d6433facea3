#pragma once
// Runs pawvilla-cli as the headless end-to-end tests do: data and home folders inside the test's
// own temporary folder, UTC, and the source tree's assets, so no run touches the developer's save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {

inline ProcessResult runCliIn(const std::string& cli, const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), cli);
    auto r = runProcess(args, "",
                        {{"XDG_DATA_HOME", dir.file("xdg")},
                         {"HOME", dir.file("home")},
                         {"TZ", "UTC"},
                         {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR}});
    EXPECT_EQ(r.signal, 0) << "crashed: " << r.err;
    return r;
}

}  // namespace pawvilla
