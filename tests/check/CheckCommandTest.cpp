// pawvilla-cli check and --version, driven as a designer would run them.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

TEST(CliProgram, VersionIsPrinted) {
    ProcessResult r = runProcess({kCli, "--version"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, std::string("pawvilla-cli ") + PAWVILLA_VERSION_STRING + "\n");
}

}  // namespace
}  // namespace pawvilla
