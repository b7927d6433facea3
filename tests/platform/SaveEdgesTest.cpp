// The edges of the save on real files: another program's database, two games on one save, a
// save on read-only media, a full disk, and the notice and retries that go with a failed commit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/ui/SaveNotice.h"
#include "platform/Platform.h"
#include "platform/real/JsonLocalization.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SaveCommitter.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/store/StoreDocument.h"
#include "tests/support/BackgroundProcess.h"
#include "tests/support/GameEngine.h"
#include "tests/support/RunProcess.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The macro must expand to a string literal, because the two parts are joined by the compiler.
const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

// Runs raw SQL past the store, to build files the store itself would not write. The function
// returns void because ASSERT macros need that. SQLite allocates the error text, so it is released
// with sqlite3_free, which accepts null.
void sql(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Reads the mark SQLite keeps in the database header, which is 0 when it was never set. The file
// is opened read-only so that looking cannot create or change it. If no row comes back the result
// is -1, which stands apart from both 0 and a real mark.
int applicationId(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &s, nullptr);
    const int id = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return id;
}

// The store is closed when r goes out of scope, so the caller finds a finished file that is no
// longer in use. A failed ASSERT leaves only this helper, not the test that called it.
void makeSave(const std::string& path, int money) {
    auto r = SqliteKeyValueStore::open(path);
    ASSERT_TRUE(r.store) << r.status.message;
    r.store->setInt("money", money);
    ASSERT_TRUE(r.store->commit());
}

// Runs the real command line program with its home and data folders inside the test's folder, so
// it does not touch the user's own save. The time zone is fixed so that results do not depend on
// the machine.
ProcessResult cli(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return runProcess(args, "",
                      {{"XDG_DATA_HOME", dir.file("xdg")},
                       {"HOME", dir.file("home")},
                       {"TZ", "UTC"},
                       {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR}});
}

TEST(SaveOwnership, AnotherProgramsDatabaseIsRefusedAndLeftAsItIs) {
    TempDir dir;
    const std::string contacts = dir.file("contacts.db");
    // This file has a table of its own but no mark, while the next has a foreign mark and no
    // tables. Either sign alone must be enough to refuse.
    sql(contacts, "CREATE TABLE people(name TEXT); INSERT INTO people VALUES('Ann');");
    const std::string marked = dir.file("marked.db");
    sql(marked, "PRAGMA application_id=1234;");
    for (const std::string& path : {contacts, marked}) {
        SCOPED_TRACE(path);
        const std::string before = readFile(path);
        // Opening read-only must not get round the ownership check: a foreign file is refused in
        // both modes.
        for (bool readOnly : {false, true}) {
            SaveOpenOptions options;
            options.readOnly = readOnly;
            auto r = SqliteKeyValueStore::open(path, options);
            EXPECT_EQ(r.status.code, SaveStatus::Foreign);
            EXPECT_FALSE(r.store);
            EXPECT_NE(r.status.message.find("not a Pawvilla save"), std::string::npos) << r.status.message;
        }
        // Refusal has to come before any write. Switching a database to WAL mode, for example,
        // changes its header, which the byte comparison would show.
        EXPECT_EQ(readFile(path), before);
        EXPECT_FALSE(fs::exists(path + "-wal"));
    }
    auto cmd = cli(dir, {"prefs", "set", "x", "--int", "1", "--save", contacts});
    EXPECT_NE(cmd.exitCode, 0);
    EXPECT_NE(cmd.err.find("not a Pawvilla save"), std::string::npos) << cmd.err;
}

TEST(SaveOwnership, SavesWithoutTheMarkAreOursWhenEmptyOrHoldingOnlyOurTable) {
    TempDir dir;
    // A save from before the mark: only our table.
    const std::string old = dir.file("old.db");
    // The table is built by hand with the layout the store expects but without the mark. The row
    // with type 0 is read back below as an int.
    sql(old,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES('money', 0, 77);");
    // Makes sure the file really starts unmarked, so that the mark found at the end must have been
    // written by opening it.
    ASSERT_EQ(applicationId(old), 0);
    const std::string empty = dir.file("empty.db");
    // SQLite treats a file of zero bytes as a valid database with no tables, so there is nothing
    // foreign in it.
    writeFile(empty, "");
    {
        // The scope closes all three stores before their marks are read back from the files.
        auto r = SqliteKeyValueStore::open(old);
        ASSERT_EQ(r.status.code, SaveStatus::Opened) << r.status.message;
        EXPECT_EQ(r.store->getInt("money"), 77);
        auto e = SqliteKeyValueStore::open(empty);
        ASSERT_TRUE(e.store) << e.status.message;
        auto fresh = SqliteKeyValueStore::open(dir.file("fresh.db"));
        ASSERT_EQ(fresh.status.code, SaveStatus::Created);
    }
    // No value was set or committed through these stores, so opening alone must have written the
    // mark, in the older save as well as in the new ones.
    for (const char* name : {"old.db", "empty.db", "fresh.db"})
        EXPECT_EQ(applicationId(dir.file(name)), SqliteKeyValueStore::kApplicationId) << name;
}

// Two real programs on one save: while a headless run plays on it, writers are refused naming the
// run's process, readers still read, and SIGTERM ends the run at once with its save written.
TEST(SaveLock, ASecondGameOnTheSameSaveIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    const std::string save = dir.file("save.db");
    // The 100 days of play are there to keep this program busy until the test stops it.
    BackgroundProcess first({kCli, "run", "--save", save, "--start", "2026-12-22T10:00:00", "--for", "100d"},
                            dir.file("first"), {{"TZ", "UTC"}, {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR}});
    // The lock file holds the owner's process number and a newline. Waiting for exactly that text
    // shows that the first run holds the save; without the wait, the commands below could get to
    // it first.
    ASSERT_TRUE(
        eventually([&] { return readFile(save + ".lock") == std::to_string(first.pid()) + "\n"; }, 10s))
        << first.err();

    const std::string inUse = "in use by another Pawvilla (pid " + std::to_string(first.pid()) + ")";
    auto set = cli(dir, {"prefs", "set", "money", "--int", "5", "--save", save});
    EXPECT_NE(set.exitCode, 0);
    EXPECT_NE(set.err.find(inUse), std::string::npos) << set.err;
    auto second = cli(dir, {"run", "--save", save, "--for", "1s"});
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.err.find(inUse), std::string::npos) << second.err;
    // Dumping only reads, so it has to work while the other program holds the lock.
    auto dump = cli(dir, {"prefs", "dump", "--save", save});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;

    // SIGTERM is 15, so by the shell's convention the expected exit code is 128 + 15 = 143. The
    // 100 days are far from over, so the run must break off instead of finishing.
    first.signal(SIGTERM);
    const auto status = first.waitFor(1s);
    ASSERT_TRUE(status) << "still running a second after SIGTERM";
    EXPECT_EQ(*status, 128 + SIGTERM);
    EXPECT_NE(first.err().find("stopped by SIGTERM"), std::string::npos) << first.err();
    // Read after the first run has ended, so the key must come from what it left on disk.
    dump = cli(dir, {"prefs", "dump", "--save", save});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"last_launch_version\""), std::string::npos) << "the run's state was committed";
    // The same command was refused above. It succeeds now because the lock ended with its owner.
    EXPECT_EQ(cli(dir, {"prefs", "set", "money", "--int", "5", "--save", save}).exitCode, 0);
}

// A save on read-only media (a remounted tmpfs, as root; a folder without write access otherwise).
TEST(ReadOnlySave, IsReadAndPlayedButNeverWrittenAndTheRealCauseIsNamed) {
    // The size is 1 MiB. Mounting may not be possible, in which case the test falls back on folder
    // permissions.
    SmallDisk disk(1 << 20);
    TempDir plain;
    const bool root = geteuid() == 0;
    // Root may write to a folder whatever its permission bits say, so without a mount there is no
    // way to make one read-only for root.
    if (root && !disk.mounted()) GTEST_SKIP() << "a read-only folder needs a tmpfs as root: " << disk.why();
    const std::string folder = disk.mounted() ? disk.path() : plain.path();
    const std::string save = folder + "/save.db";
    // The save has to be written before the folder is closed to writing just below.
    makeSave(save, 123);
    if (disk.mounted()) {
        ASSERT_TRUE(disk.setReadOnly(true));
    } else {
        // Read and execute let the owner list the folder and open files in it, but not create any,
        // so neither a lock nor a journal can be made beside the save.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // The system reports the two setups with different errors. The messages checked below must
    // carry the one that really occurred, not a general text.
    const std::string cause = disk.mounted() ? "Read-only file system" : "Permission denied";
    // A second folder holds the command line program's own home and data, so nothing of that lands
    // in the read-only folder, whose entries are counted at the end.
    TempDir dir;

    auto dump = cli(dir, {"prefs", "dump", "--save", save});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"money\": {\"type\": \"int\", \"value\": 123}"), std::string::npos) << dump.out;

    auto set = cli(dir, {"prefs", "set", "money", "--int", "5", "--save", save});
    EXPECT_NE(set.exitCode, 0);
    EXPECT_NE(set.err.find(cause), std::string::npos) << set.err;
    auto run = cli(dir, {"run", "--save", save, "--for", "1s"});
    EXPECT_NE(run.exitCode, 0);
    // Here the folder for the save does not exist and cannot be made, so there is not even a save
    // to read.
    auto nowhere = cli(dir, {"run", "--save", folder + "/new/save.db", "--for", "1s"});
    EXPECT_NE(nowhere.exitCode, 0);

    // Three separate facts are reported: the values come from the file, so onDisk is true; new
    // progress cannot be written, so progressKept is false; and no other game is the reason, so
    // inUse is false.
    OpenedSave game = openSaveOrMemory(save);
    ASSERT_TRUE(game.onDisk) << game.status.message;
    EXPECT_FALSE(game.progressKept);
    EXPECT_FALSE(game.inUse);
    EXPECT_EQ(game.store->getInt("money"), 123);
    EXPECT_NE(game.status.message.find("progress will not be saved"), std::string::npos)
        << game.status.message;
    EXPECT_NE(game.status.message.find(cause), std::string::npos) << game.status.message;
    // Setting a value works in memory. Only the commit fails, and it names the cause so that the
    // notice can say why.
    game.store->setInt("money", 1);
    EXPECT_FALSE(game.store->commit());
    EXPECT_EQ(game.store->lastCommitProblem(), CommitProblem::NotWritable);
    // Closes the store before the folder's entries are counted. Just the save may remain, with no
    // lock, -wal or -shm file beside it.
    game.store.reset();

    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1) << "only the save";
    // Removing a file needs write access to its folder, so the rights are given back before the
    // temporary folder is cleaned up.
    if (!disk.mounted()) fs::permissions(folder, fs::perms::owner_all);
}

TEST(FullDisk, ACommitThatFindsTheDiskFullKeepsItsChangesAndWritesThemOnceThereIsSpace) {
    SmallDisk disk(1 << 20);
    // Only a real small disk can run out of space here. Without one the test is skipped, and the
    // retry logic is covered with a memory store instead.
    if (!disk.mounted()) GTEST_SKIP() << disk.why() << "; SaveCommitter.RetriesEveryFewSeconds covers it";
    const std::string save = disk.file("save.db");
    makeSave(save, 10);
    auto r = SqliteKeyValueStore::open(save);
    ASSERT_TRUE(r.store) << r.status.message;
    auto& store = *r.store;

    disk.fill();
    store.setInt("money", 11);
    // The large value makes sure the commit needs new space; a changed number alone could fit into
    // pages the file already has.
    store.setString("big", std::string(300'000, 'b'));
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.lastCommitProblem(), CommitProblem::DiskFull);
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_EQ(store.getInt("money"), 11) << "the game goes on with its changes in memory";

    disk.removeFiller();
    // Nothing is set again before this call, so what gets written are the changes kept from the
    // failed commit.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.lastCommitProblem(), CommitProblem::None);
    // Reopening shows that the values are in the file and not merely in the first store's memory.
    r.store.reset();
    auto again = SqliteKeyValueStore::open(save);
    ASSERT_TRUE(again.store);
    EXPECT_EQ(again.store->getInt("money"), 11);
    EXPECT_EQ(again.store->getString("big").size(), 300'000u);
    again.store.reset();

    // The headless host says so and fails when its last commit could not be made: the disk
    // fills while it plays, and quitting writes the end of the session.
    BackgroundProcess run({kCli, "run", "--save", save, "--start", "2026-12-22T10:00:00", "--for", "100d"},
                          disk.file("run"), {{"TZ", "UTC"}, {"PAWVILLA_ASSETS", PAWVILLA_ASSETS_DIR}});
    ASSERT_TRUE(
        eventually([&] { return readFile(save + ".lock") == std::to_string(run.pid()) + "\n"; }, 10s));
    // The lock shows only that the save is held. The pause gives the run time to get going, so
    // that the disk fills during play and not during startup.
    std::this_thread::sleep_for(300ms);
    disk.fill();
    run.signal(SIGTERM);
    const auto status = run.waitFor(2s);
    ASSERT_TRUE(status);
    // A plain SIGTERM would end the run with 143, as in the lock test. The failed last commit
    // takes precedence and turns the code into 1.
    EXPECT_EQ(*status, 1);
    EXPECT_NE(run.err().find("the disk is full"), std::string::npos) << run.err();
    disk.removeFiller();
}

// Imports have limits: a value of more than 1 MiB, a key as long, and a document of more than
// 16 MiB are refused with the reason, and the save stays as it was.
TEST(ImportLimits, OversizedValuesAndDocumentsAreRefusedAndTheSaveIsUntouched) {
    TempDir dir;
    const std::string save = dir.file("save.db");
    makeSave(save, 42);
    const std::string before = readFile(save);
    // One byte over the limit: 1,048,576 + 1 = 1,048,577, the number quoted in the expected
    // messages.
    const std::string big(kMaxStoredValueBytes + 1, 'x');
    // The base64 case is measured by its decoded size: (1,048,576 + 3) / 3 is 349,526 groups,
    // which decode to 1,048,578 bytes, two over the limit. The huge document holds 17 MiB, over
    // the separate limit of 16 MiB for a whole file.
    struct Case {
        const char* what;
        std::string document;
        const char* said;
    } cases[] = {
        {"a long string",
         "{\"money\": {\"type\": \"int\", \"value\": 1}, \"note\": {\"type\": \"string\", \"value\": \"" +
             big + "\"}}",
         "key \"note\": the value is 1048577 bytes, more than the 1 MiB"},
        {"a long base64 string",
         "{\"note\": {\"type\": \"string\", \"encoding\": \"base64\", \"value\": \"" +
             std::string((kMaxStoredValueBytes + 3) / 3 * 4, 'A') + "\"}}",
         "more than the 1 MiB one value may hold"},
        {"a long key", "{\"" + big + "\": {\"type\": \"int\", \"value\": 1}}", "a key of 1048577 bytes"},
        {"a huge document",
         "{\"note\": {\"type\": \"string\", \"value\": \"" + std::string(17u << 20, 'y') + "\"}}",
         "larger than 16 MiB"},
    };
    // The first document also holds a valid "money" of 1 ahead of the oversized note. The
    // unchanged bytes of the save show that an import applies everything or nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir.file("import.json");
        writeFile(file, c.document);
        auto r = cli(dir, {"prefs", "import", file, "--save", save});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err.substr(0, 400);
        EXPECT_LT(r.err.size(), 4000u) << "the refusal does not repeat the value";
        EXPECT_EQ(readFile(save), before);
    }
    // Just within the limit is taken.
    writeFile(dir.file("ok.json"), "{\"note\": {\"type\": \"string\", \"value\": \"" +
                                       std::string(kMaxStoredValueBytes, 'z') + "\"}}");
    // A value of exactly 1 MiB passes, so the limit itself is still allowed.
    auto ok = cli(dir, {"prefs", "import", dir.file("ok.json"), "--save", save});
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
}

TEST(SaveCommitter, RetriesEveryFewSecondsAndAlwaysAtPauseAndQuit) {
    auto store = std::make_shared<MemoryKeyValueStore>();
    // The second argument is the pause after a failed commit, in seconds. The times given to
    // endOfFrame are plain numbers, so the test needs no real waiting.
    SaveCommitter committer(store, 5);
    store->setInt("money", 1);
    store->setCommitFails(true, CommitProblem::DiskFull);
    committer.endOfFrame(100);
    EXPECT_EQ(committer.problem(), CommitProblem::DiskFull);

    store->setCommitFails(false);
    // The store would accept a commit again, but only one second has passed since the failure at
    // 100. The committer must not even try, so the old problem stands and the commit count stays
    // 0.
    committer.endOfFrame(101);
    EXPECT_EQ(committer.problem(), CommitProblem::DiskFull) << "not asked again within the pause";
    EXPECT_EQ(store->commitCount(), 0);
    // 105.5 is 5.5 seconds after the failure, past the pause of 5, so this frame tries again and
    // clears the problem.
    committer.endOfFrame(105.5);
    EXPECT_EQ(committer.problem(), CommitProblem::None);
    EXPECT_EQ(store->committed().at("money"), StoredValue(1));

    store->setInt("money", 2);
    store->setCommitFails(true, CommitProblem::NotWritable);
    committer.endOfFrame(106);
    store->setCommitFails(false);
    // commitNow takes no time and has to write at once, or a player who quits soon after a failure
    // would lose the latest changes.
    EXPECT_TRUE(committer.commitNow()) << "pause and quit do not wait for the pace";
    EXPECT_EQ(store->committed().at("money"), StoredValue(2));
}

TEST(SaveNotice, SaysWhyInEachLanguageTakesNoTapsAndGoesWhenTheSaveIsWrittenAgain) {
    TestPlatform tp;
    auto localization = std::make_shared<JsonLocalization>();
    ASSERT_TRUE(localization->load(std::string(PAWVILLA_ASSETS_DIR) + "/Localization"));
    tp.install();
    // Takes the installed platform, swaps in the real text tables and installs the result. This
    // comes after tp.install, which would otherwise put its own services back, and before the
    // engine is built.
    Platform withTables = platform();
    withTables.localization = localization;
    installPlatform(withTables);
    auto engine = makeGameEngine(tp);
    SaveNotice& notice = SaveNotice::of(*engine);
    EXPECT_EQ(&SaveNotice::of(*engine), &notice) << "one notice per engine";
    EXPECT_FALSE(notice.node().activeSelf());

    for (const char* language : {"EN", "RU", "JP"}) {
        localization->setLanguage(language);
        for (CommitProblem p :
             {CommitProblem::DiskFull, CommitProblem::NotWritable, CommitProblem::DiskError}) {
            // Uses find and not text, because text returns the key for a missing entry and would
            // hide the gap. Three languages times three problems make nine texts.
            EXPECT_TRUE(localization->find(SaveNotice::textKey(p)))
                << language << " " << SaveNotice::textKey(p);
        }
    }
    localization->setLanguage("EN");
    notice.show(CommitProblem::DiskFull);
    engine->frame(0.1f);
    ASSERT_TRUE(notice.node().activeSelf());
    Node* text = notice.node().findDescendant("SaveNoticeText");
    ASSERT_TRUE(text && text->getComponent<Text>());
    EXPECT_EQ(text->getComponent<Text>()->text(), "Progress can't be saved right now: the disk is full");
    const Rect area = notice.node().worldRect();
    // The notice is visible at this point, yet a tap at its centre finds no target, so it cannot
    // get in the way of play.
    EXPECT_EQ(engine->hitTest(area.center()), nullptr) << "the notice blocks no tap";

    // Reporting that there is no problem is how the notice is taken down; no separate call is
    // needed to hide it.
    notice.show(CommitProblem::None);
    EXPECT_FALSE(notice.node().activeSelf());
}

}  // namespace
}  // namespace pawvilla
