// How "Open" on a notification starts the game again. The service manager starts it from a
// folder of its own, so every file of this run must be named by a full path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hosts/desktop/NotificationSetup.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

TEST(ReopenCommand, NamesEveryFileOfTheRunByAFullPath) {
    const std::string here = fs::current_path().string();
    struct Case {
        std::string settings;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"tuning.json", here + "/tuning.json"},
        {"file://tuning.json", here + "/tuning.json"},
        {"/etc/pawvilla/tuning.json", "/etc/pawvilla/tuning.json"},
        {"https://tuning.example/pawvilla.json", "https://tuning.example/pawvilla.json"},
        {"HTTP://tuning.example/pawvilla.json", "HTTP://tuning.example/pawvilla.json"},
    };
    for (const auto& c : cases) {
        DesktopOptions options;
        options.savePath = "saves/cats.db";
        options.assets = "assets";
        options.settings = c.settings;
        EXPECT_EQ(reopenCommand(options, "/opt/pawvilla/pawvilla"),
                  (std::vector<std::string>{"/opt/pawvilla/pawvilla", "--save", here + "/saves/cats.db",
                                            "--settings", c.expected, "--assets", here + "/assets"}))
            << c.settings;
    }
}

TEST(ReopenCommand, APlainRunStartsJustTheProgram) {
    EXPECT_EQ(reopenCommand(DesktopOptions{}, "/usr/games/pawvilla"),
              std::vector<std::string>{"/usr/games/pawvilla"});
}

}  // namespace
}  // namespace pawvilla
