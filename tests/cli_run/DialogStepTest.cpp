// Dialogs queued by a script of `pawvilla-cli run` appear one at a time, in the order they were
// queued, and report how they were closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

class DialogSteps : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built"; }

    ProcessResult run(const std::string& script) {
        const std::string file = dir.file("script" + std::to_string(++scripts) + ".txt");
        writeFile(file, script);
        auto r = runProcess({kCli, "run", "--save", save, "--start", "2026-12-22T10:00:00", "--skip-tutorial",
                             "--script", file},
                            "",
                            {{"XDG_DATA_HOME", dir.file("xdg")},
                             {"HOME", dir.file("home")},
                             {"TZ", "UTC"},
                             {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR}});
        EXPECT_EQ(r.signal, 0) << "crashed: " << r.err;
        return r;
    }

    static std::vector<std::string> dialogLines(const std::string& out) {
        std::vector<std::string> found;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("dialog ", 0) == 0) found.push_back(line);
        return found;
    }

    TempDir dir;
    std::string save = dir.file("save.db");
    int scripts = 0;
};

TEST_F(DialogSteps, AQueuedMessageAndAConfirmationShowInTurn) {
    // First run: through the terms into the room.
    ASSERT_EQ(run("1 tap AcceptButton\n4 quit\n").exitCode, 0);

    // Both are queued in the same moment; the question waits until the message is closed.
    auto r =
        run("1 dialog message General_16\n"
            "1 dialog confirm General_16\n"
            "4 tap OkButton\n"
            "7 tap YesButton\n"
            "9 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(dialogLines(r.out), (std::vector<std::string>{
                                      "dialog shown message General_16",
                                      "dialog closed message General_16",
                                      "dialog shown confirm General_16",
                                      "dialog answer General_16 yes",
                                  }));
}

TEST_F(DialogSteps, ABadDialogStepIsRefusedWithItsLine) {
    auto r = run("1 dialog shout General_16\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;

    // Before start-up there is no dialog host yet: the reason names the step once.
    r = run("0 dialog message General_16\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("line 1: dialog: this scene has no dialog host"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("dialog: dialog"), std::string::npos) << r.err;
}

TEST_F(DialogSteps, ADialogQueuedWhileAwayAndATapBesideItAreOrdinarySteps) {
    ASSERT_EQ(run("1 tap AcceptButton\n4 quit\n").exitCode, 0);
    // Queued while the game is in the background, as the desktop takes it: it shows on return.
    auto r = run("1 pause\n1 dialog message General_16\n2 resume\n4 tap OkButton\n6 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(dialogLines(r.out), (std::vector<std::string>{"dialog shown message General_16",
                                                            "dialog closed message General_16"}));

    // A tap on the room's shop button behind the message lands beside its panel and closes it,
    // as a player puts it away; the next tap reaches the button.
    r = run("1 dialog message General_16\n3 tap ShopButton\n4 tap ShopButton\n6 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(dialogLines(r.out), (std::vector<std::string>{"dialog shown message General_16",
                                                            "dialog closed message General_16"}));
    EXPECT_NE(r.out.find("scene ShopScene"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace pawvilla
