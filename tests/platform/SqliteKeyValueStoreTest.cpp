/*
 * Runs the SQLite-backed save store against real files in a temporary folder and checks the result
 * from outside it. A typical test opens a store by path, changes it through its own interface,
 * then looks at the file through a second SQLite connection, or compares file bytes and folder
 * listings. Stores hold changes in memory until commit, so the order of setting, committing and
 * closing decides what those outside looks can find. The opening tests cover missing, damaged,
 * foreign and read-only saves, and one covers the fallback to memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>

#include "platform/store/SaveStore.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// A second, independent connection: sees only what reached the file.
class RawSave {
public:
    // Opened without the create flag, so a path with no file fails the expectation instead of
    // leaving an empty database behind.
    explicit RawSave(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_busy_timeout(db_, 2000);
    }
    ~RawSave() { sqlite3_close(db_); }
    int64_t count() { return number("SELECT count(*) FROM prefs"); }
    // Gives the first column of the first row, or -1 when the query yields no row or fails. The
    // statement is finalized before returning because sqlite3_close refuses a connection that
    // still has open statements.
    int64_t number(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        int64_t v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_finalize(s);
        return v;
    }
    void exec(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// A set makes listings comparable, since directory iteration has no fixed order. Subfolders are
// not entered.
std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Builds a committed, closed save with `keys` entries and returns the file's bytes. Values are 200
// characters each, so 40 keys make 8000 bytes of text and the file spans several pages.
std::string makeSave(const std::string& path, int keys) {
    auto r = SqliteKeyValueStore::open(path);
    EXPECT_TRUE(r.store) << r.status.message;
    for (int i = 0; i < keys; ++i)
        r.store->setString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
    EXPECT_TRUE(r.store->commit());
    // Closing comes before reading: with a write-ahead log, committed rows can sit in the -wal
    // file until the last connection closes and folds them into the main file.
    r.store.reset();
    return readFile(path);
}

TEST(SqliteKeyValueStore, NothingReachesTheFileBeforeCommit) {
    TempDir dir;
    const auto path = dir.file("save.db");
    auto r = SqliteKeyValueStore::open(path);
    ASSERT_EQ(r.status.code, SaveStatus::Created);
    auto& store = *r.store;
    // Has to follow the store's open, which creates the file and the prefs table that count()
    // queries.
    RawSave other(path);

    store.setInt("a", 1);
    store.setInt("b", 2);
    EXPECT_EQ(other.count(), 0);
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(other.count(), 2);

    // The pending edits take effect in order: a and b go, c comes and goes, d stays. The file
    // keeps its 2 rows until the commit and then has 1.
    store.deleteAll();
    store.setInt("c", 3);
    store.deleteKey("c");
    store.setFloat("d", 1.5f);
    EXPECT_EQ(other.count(), 2);
    EXPECT_EQ(other.number("SELECT value FROM prefs WHERE key = 'b'"), 2);
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(other.count(), 1);
    EXPECT_EQ(other.number("SELECT count(*) FROM prefs WHERE key = 'd'"), 1);
}

TEST(SqliteKeyValueStore, ACommitBlockedByAnotherWriterStaysPending) {
    TempDir dir;
    const auto path = dir.file("save.db");
    SaveOpenOptions quick;
    // The lock below is released only after both commits have failed, so a longer wait would slow
    // the test without changing its result.
    quick.busyTimeoutMillis = 50;
    auto r = SqliteKeyValueStore::open(path, quick);
    ASSERT_TRUE(r.store);
    RawSave other(path);
    LogCapture log;

    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first
    // statement. Nothing is written, so the rollback only frees the lock.
    other.exec("BEGIN IMMEDIATE");
    r.store->setInt("a", 1);
    EXPECT_FALSE(r.store->commit());
    r.store->setInt("b", 2);
    EXPECT_FALSE(r.store->commit());
    EXPECT_TRUE(r.store->hasPendingChanges());
    EXPECT_EQ(log.count("could not write the save"), 1);  // reported once, not every frame
    other.exec("ROLLBACK");

    EXPECT_TRUE(r.store->commit());
    EXPECT_FALSE(r.store->hasPendingChanges());
    // Both rows arrive with one commit: the change from the first failed attempt was kept and
    // joined by the later one.
    EXPECT_EQ(other.count(), 2);
}

TEST(SqliteKeyValueStore, AnUnreadableSaveIsKeptAsideUnderANewNameAndAFreshOneStarts) {
    TempDir dir;
    const auto path = dir.file("save.db");
    const std::string good = makeSave(dir.file("good.db"), 40);
    ASSERT_GT(good.size(), 8192u);
    std::string damagedPage = good;
    // Overwrites bytes 4096 to 8191 and leaves the start of the file intact, so the damage lies
    // beyond the database header.
    for (size_t i = 4096; i < 2 * 4096; ++i) damagedPage[i] = char(0x5a);

    // The truncated case adds 17 so that the cut misses a page boundary: 12288 bytes would become
    // 6161. The first 100 bytes of a SQLite file are its header, so the last case has a valid
    // beginning and no content.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not a database", "this is not a save at all, just some text that got here\n"},
        {"truncated", good.substr(0, good.size() / 2 + 17)},
        {"damaged page", damagedPage},
        {"header only", good.substr(0, 100)},
    };

    std::set<std::string> keptNames;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round overwrites the save left by the round before, whose stores are closed by
        // then. The same path is thus set aside four times, which is what puts the uniqueness of
        // the kept names to the test.
        writeFile(path, c.bytes);
        auto r = SqliteKeyValueStore::open(path);
        ASSERT_EQ(r.status.code, SaveStatus::Recovered) << r.status.message;
        ASSERT_TRUE(r.store);
        EXPECT_TRUE(r.store->all().empty());
        EXPECT_NE(r.status.message.find("kept as " + r.status.keptAs), std::string::npos) << r.status.message;
        EXPECT_NE(r.status.message.find("new game"), std::string::npos);
        EXPECT_EQ(fs::path(r.status.keptAs).parent_path(), fs::path(dir.path()));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(fs::path(r.status.keptAs).filename().string().rfind("save.db.corrupt-", 0), 0u);
        EXPECT_TRUE(readFile(r.status.keptAs) == c.bytes);  // kept exactly as it was
        EXPECT_TRUE(keptNames.insert(r.status.keptAs).second) << "name reused: " << r.status.keptAs;

        // The fresh save works.
        r.store->setInt("after", 1);
        EXPECT_TRUE(r.store->commit());
        r.store.reset();
        EXPECT_EQ(SqliteKeyValueStore::open(path).store->getInt("after"), 1);
    }
    // Every damaged file is still there, next to the new save.
    for (const auto& k : keptNames) EXPECT_TRUE(fileExists(k)) << k;
}

// The file is a sound database and even has a prefs table, but its columns differ. A check of the
// table's name alone would accept it.
TEST(SqliteKeyValueStore, ADatabaseOfAnotherLayoutIsNotTakenForASave) {
    TempDir dir;
    const auto path = dir.file("save.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('x', 1);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    const std::string before = readFile(path);

    auto r = SqliteKeyValueStore::open(path);
    EXPECT_EQ(r.status.code, SaveStatus::Recovered) << r.status.message;
    EXPECT_TRUE(readFile(r.status.keptAs) == before);
}

TEST(SqliteKeyValueStore, AnEntryThatCannotBeReadReadsAsMissingAndTheRestLoads) {
    TempDir dir;
    const auto path = dir.file("save.db");
    {
        auto r = SqliteKeyValueStore::open(path);
        r.store->setInt("good", 5);
        r.store->setInt("big", 1);
        r.store->setInt("odd", 1);
        ASSERT_TRUE(r.store->commit());
    }
    {
        RawSave raw(path);
        // 5,000,000,000 fits SQLite's 64-bit integers but is past the 32-bit maximum of
        // 2,147,483,647.
        raw.exec("UPDATE prefs SET value = 5000000000 WHERE key = 'big'");
        raw.exec("UPDATE prefs SET type = 9 WHERE key = 'odd'");
    }
    LogCapture log;
    auto r = SqliteKeyValueStore::open(path);
    // Opened, not Recovered: single bad entries do not cause the whole save to be set aside.
    ASSERT_EQ(r.status.code, SaveStatus::Opened);
    EXPECT_EQ(r.store->getInt("good"), 5);
    EXPECT_FALSE(r.store->hasKey("big"));
    EXPECT_FALSE(r.store->hasKey("odd"));
    EXPECT_TRUE(log.contains("\"big\""));
    // Deleting such an entry removes it from the file too.
    r.store->deleteKey("odd");
    ASSERT_TRUE(r.store->commit());
    // Of three rows only odd is gone. The unreadable big is still in the file, because reading as
    // missing does not delete an entry.
    EXPECT_EQ(RawSave(path).count(), 2);
}

TEST(SqliteKeyValueStore, ReadOnlyOpeningNeverCreatesOrChangesFiles) {
    TempDir dir;
    const auto path = dir.file("save.db");
    SaveOpenOptions ro;
    ro.readOnly = true;

    auto missing = SqliteKeyValueStore::open(path, ro);
    EXPECT_EQ(missing.status.code, SaveStatus::Missing);
    EXPECT_EQ(missing.status.message, "no save at " + path);
    EXPECT_TRUE(filesIn(dir.path()).empty());

    writeFile(path, "garbage garbage garbage");
    auto bad = SqliteKeyValueStore::open(path, ro);
    EXPECT_EQ(bad.status.code, SaveStatus::Unreadable);
    EXPECT_FALSE(bad.store);
    // The exact listing also shows that read-only opening sets no .corrupt- copy aside.
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"save.db"});
    EXPECT_EQ(readFile(path), "garbage garbage garbage");

    // The garbage must go first, or the writable open in makeSave would set it aside and add a
    // file to the folder.
    fs::remove(path);
    makeSave(path, 3);
    const std::string before = readFile(path);
    const std::set<std::string> files = filesIn(dir.path());
    {
        LogCapture log;
        auto r = SqliteKeyValueStore::open(path, ro);
        ASSERT_EQ(r.status.code, SaveStatus::Opened);
        EXPECT_EQ(r.store->all().size(), 3u);
        r.store->setInt("x", 1);
        // A read-only store still accepts setInt; the refusal comes at commit.
        EXPECT_FALSE(r.store->commit());
    }
    EXPECT_EQ(filesIn(dir.path()), files);
    EXPECT_EQ(readFile(path), before);
}

TEST(SqliteKeyValueStore, AMissingFolderIsAnErrorNotANewSave) {
    TempDir dir;
    writeFile(dir.file("plain-file"), "x");
    // One path lacks its folders, the other has a plain file where a folder is needed. Neither
    // gives a store, unlike a damaged save, which is replaced by a fresh one.
    for (const auto& path : {dir.file("no/such/folder/save.db"), dir.file("plain-file/save.db")}) {
        auto r = SqliteKeyValueStore::open(path);
        EXPECT_EQ(r.status.code, SaveStatus::Unwritable) << path;
        EXPECT_FALSE(r.store);
        EXPECT_FALSE(r.status.message.empty());
    }
}

TEST(SaveStore, TheGamePlaysOnInMemoryWhenTheSaveCannotBeUsed) {
    TempDir dir;
    LogCapture log;
    auto save = openSaveOrMemory(dir.file("missing-folder/save.db"));
    ASSERT_TRUE(save.store);
    EXPECT_FALSE(save.onDisk);
    EXPECT_EQ(save.status.code, SaveStatus::Unwritable);
    EXPECT_TRUE(log.contains("progress will be lost"));
    save.store->setInt("a", 1);
    // The memory store's commit succeeds with nothing on disk, so onDisk or the status has to be
    // consulted to learn whether progress lasts.
    EXPECT_TRUE(save.store->commit());

    auto real = openSaveOrMemory(dir.file("save.db"));
    EXPECT_TRUE(real.onDisk);
    EXPECT_EQ(real.status.code, SaveStatus::Created);
}

TEST(SqliteKeyValueStore, JournalFilesWithoutTheirSaveAreKeptAsideBeforeANewSave) {
    TempDir dir;
    const auto path = dir.file("save.db");
    makeSave(path, 5);
    {
        // Leave a journal with committed frames behind, as a crash would.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // With automatic checkpoints off, the inserted row stays in the -wal file. Its bytes must
        // be read before sqlite3_close, which folds them into the save.
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES('late', 0, 7);", nullptr,
                     nullptr, nullptr);
        ASSERT_TRUE(fileExists(path + "-wal"));
        const std::string wal = readFile(path + "-wal");
        std::filesystem::copy_file(path + "-wal", dir.file("wal.copy"));
        sqlite3_close(db);
        writeFile(path + "-wal", wal);  // closing removed it; put it back
    }
    // Only the main file goes; the journal stays behind without its save.
    fs::remove(path);
    auto r = SqliteKeyValueStore::open(path);
    ASSERT_EQ(r.status.code, SaveStatus::Created) << r.status.message;
    EXPECT_TRUE(r.store->all().empty());
    r.store->setInt("fresh", 1);
    ASSERT_TRUE(r.store->commit());
    r.store.reset();
    auto again = SqliteKeyValueStore::open(path);
    ASSERT_EQ(again.status.code, SaveStatus::Opened) << again.status.message;
    // Neither late from the old journal nor the five keys of the removed save may show up here.
    EXPECT_EQ(again.store->all(), (std::map<std::string, StoredValue>{{"fresh", 1}}));
    bool keptWal = false;
    for (const auto& name : filesIn(dir.path()))
        keptWal = keptWal || name.find(".corrupt-") != std::string::npos;
    EXPECT_TRUE(keptWal);
}

}  // namespace
}  // namespace pawvilla
