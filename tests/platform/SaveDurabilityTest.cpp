// A writer process is killed at random moments while it commits frames; every time, the save must
// open cleanly and hold one whole frame: the last one committed, or the one being committed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/store/SqliteKeyValueStore.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

constexpr int kKeys = 50;

std::string key(int i) {
    return "key_" + std::to_string(i);
}
// Long enough, and of varying length, that one frame spans several pages of the file.
std::string textFor(int frame) {
    return std::to_string(frame) + std::string(500 + (frame * 37) % 3000, 'x');
}

// Runs in the child: commits frame after frame until killed, reporting each committed frame.
[[noreturn]] void writeFrames(const std::string& path, int reportFd) {
    auto r = SqliteKeyValueStore::open(path);
    if (!r.store) _exit(3);
    auto& store = *r.store;
    for (int frame = store.getInt("frame") + 1;; ++frame) {
        if (frame % 7 == 0) store.deleteAll();
        for (int i = 0; i < kKeys; ++i) store.setInt(key(i), frame);
        store.setString("text", textFor(frame));
        if (frame % 2) {
            store.setInt("odd", frame);
        } else {
            store.deleteKey("odd");
        }
        store.setInt("frame", frame);
        if (!store.commit()) _exit(4);
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(5);
    }
}

std::string fullIntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return result;
}

TEST(SaveDurability, KilledWritersLeaveExactlyOneWholeFrame) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    std::mt19937 rng(20261223);
    int lastCommitted = 0;
    int killsAfterProgress = 0;
    ASSERT_EQ(SqliteKeyValueStore::open(path).status.code, SaveStatus::Created);

    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeFrames(path, fds[1]);
        }
        close(fds[1]);

        // Half the rounds kill at any moment, opening included; the others once the writer is
        // under way, so most kills land in the middle of a commit.
        if (round % 2) {
            int first = 0;
            pollfd p{fds[0], POLLIN, 0};
            ASSERT_GT(poll(&p, 1, 10'000), 0) << "the writer never committed";
            ASSERT_EQ(read(fds[0], &first, sizeof first), ssize_t(sizeof first)) << "the writer stopped";
            lastCommitted = first;
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 6000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, exit " << WEXITSTATUS(status);
        int reported;
        while (read(fds[0], &reported, sizeof reported) == ssize_t(sizeof reported)) lastCommitted = reported;
        close(fds[0]);

        ASSERT_EQ(fullIntegrityCheck(path), "ok");
        auto r = SqliteKeyValueStore::open(path);
        ASSERT_EQ(r.status.code, SaveStatus::Opened) << r.status.message;
        ASSERT_TRUE(r.store);
        const auto& store = *r.store;
        const int frame = store.getInt("frame");
        // No committed frame is lost; the frame in flight may or may not have made it.
        ASSERT_GE(frame, lastCommitted);
        ASSERT_LE(frame, lastCommitted + 1);
        killsAfterProgress += frame > 0 && round % 2;
        lastCommitted = frame;
        if (frame == 0) {
            ASSERT_TRUE(store.all().empty());
            continue;
        }
        for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store.getInt(key(i), -1), frame) << key(i);
        ASSERT_EQ(store.getString("text"), textFor(frame));
        ASSERT_EQ(store.hasKey("odd"), frame % 2 == 1);
        if (frame % 2) {
            ASSERT_EQ(store.getInt("odd"), frame);
        }
        ASSERT_EQ(store.all().size(), size_t(kKeys + 2 + frame % 2));
    }
    EXPECT_EQ(killsAfterProgress, 100);
    EXPECT_GT(lastCommitted, 200);
}

}  // namespace
}  // namespace pawvilla
