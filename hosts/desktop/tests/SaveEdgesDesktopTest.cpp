// The desktop game at the edges of its save: a second game on the same save is refused, SIGTERM
// ends the game at once with its save written, and a save that cannot be written is played with
// the save notice on screen.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/store/SqliteKeyValueStore.h"
#include "render/FrameCapture.h"
#include "tests/support/BackgroundProcess.h"
#include "tests/support/RunProcess.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

using namespace std::chrono_literals;

std::vector<std::pair<std::string, std::string>> quietRun(const TempDir& dir) {
    return {{"XDG_DATA_HOME", dir.path()}, {"SDL_AUDIODRIVER", "dummy"}, {"HOME", dir.path()}};
}

TEST(DesktopSave, ASecondGameIsRefusedAndSigtermEndsTheFirstWithItsSaveWritten) {
    TempDir dir;
    const std::string save = dir.file("save.db");
    BackgroundProcess first({PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", save}, dir.file("first"),
                            quietRun(dir));
    ASSERT_TRUE(
        eventually([&] { return readFile(save + ".lock") == std::to_string(first.pid()) + "\n"; }, 10s))
        << first.err();

    ProcessResult second = runProcess(
        {PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", save, "--run-for", "1"}, "", quietRun(dir));
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.err.find("in use by another Pawvilla (pid " + std::to_string(first.pid()) + ")"),
              std::string::npos)
        << second.err;

    std::this_thread::sleep_for(500ms);  // into the consent scene
    first.signal(SIGTERM);
    const auto status = first.waitFor(1s);
    ASSERT_TRUE(status) << "still running a second after SIGTERM";
    EXPECT_EQ(*status, 0) << first.err();
    SaveOpenOptions readOnly;
    readOnly.readOnly = true;
    auto r = SqliteKeyValueStore::open(save, readOnly);
    ASSERT_TRUE(r.store) << r.status.message;
    EXPECT_TRUE(r.store->hasKey("end_session_time")) << "quitting was committed";
}

// The same start on a writable save and on a read-only one: only the second shows the notice,
// a strip near the top of the screen.
TEST(DesktopSave, ASaveThatCannotBeWrittenIsPlayedWithTheNoticeShown) {
    SmallDisk disk(1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    TempDir dir;
    auto makeSave = [](const std::string& path) {
        auto r = SqliteKeyValueStore::open(path);
        ASSERT_TRUE(r.store);
        r.store->setInt("is_terms_of_use_accepted", 1);
        ASSERT_TRUE(r.store->commit());
    };
    const std::string readOnlySave = disk.file("save.db");
    makeSave(readOnlySave);
    makeSave(dir.file("save.db"));
    ASSERT_TRUE(disk.setReadOnly(true));

    auto shoot = [&](const std::string& save, const std::string& name) {
        const std::string shot = dir.file(name);
        ProcessResult r = runProcess(
            {PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", save, "--screenshot", shot, "--after", "2"},
            "", quietRun(dir));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return std::make_pair(r, readPng(shot));
    };
    const auto [plainRun, plain] = shoot(dir.file("save.db"), "plain.png");
    const auto [readOnlyRun, withNotice] = shoot(readOnlySave, "notice.png");
    EXPECT_NE(readOnlyRun.err.find("progress will not be saved"), std::string::npos) << readOnlyRun.err;
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(plain.width, withNotice.width);
    int changed = 0, checked = 0;
    for (int y = plain.height * 8 / 100; y < plain.height * 10 / 100; y += 2)
        for (int x = plain.width / 10; x < plain.width * 9 / 10; x += 2, ++checked)
            if (plain.at(x, y) != withNotice.at(x, y)) ++changed;
    EXPECT_GT(changed, checked / 2) << "no notice near the top of " << dir.file("notice.png");
}

}  // namespace
}  // namespace pawvilla
