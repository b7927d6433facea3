// pawvilla-cli prefs, driven end to end on real save files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/store/SqliteKeyValueStore.h"
#include "platform/store/StoreDocument.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// PAWVILLA_BINARY_DIR has to be a string literal, since it is joined to the path at compile time.
const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

// Builds a float from its exact bits, for values no literal is sure to give, such as a NaN with
// its sign bit set.
float fromBits(uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// Walks both maps in step, which works because std::map keeps its keys sorted; the size check
// keeps ib from running past its end. Values go through sameStoredValue because the round trip
// includes NaN, which == would never find equal.
bool sameValues(const std::map<std::string, StoredValue>& a, const std::map<std::string, StoredValue>& b) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
        if (ia->first != ib->first || !sameStoredValue(ia->second, ib->second)) return false;
    return true;
}

// Lists everything below the folder, subfolders included, so a file that a command moved or left
// behind shows up.
std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(e.path().string());
    return names;
}

class PrefsCli : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so a missing program gives one
    // clear message instead of a string of failed runs.
    void SetUp() override { ASSERT_TRUE(fs::exists(kCli)) << kCli << " was not built"; }

    // Runs the command with the game's data folder inside this test's folder.
    ProcessResult cli(std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), kCli);
        // Both variables point into the temporary folder, so a command without --save cannot reach
        // the real save of whoever runs the tests. The signal check below matters to tests that
        // expect failure: a crash must not pass for a refusal.
        auto r = runProcess(args, input, {{"XDG_DATA_HOME", dir.file("xdg")}, {"HOME", dir.file("home")}});
        EXPECT_EQ(r.signal, 0) << "crashed";
        return r;
    }

    // Opens the save in the test's own process, so what a command wrote is not judged by the
    // command's own output. If the open fails, the failure is recorded and an empty map comes
    // back.
    std::map<std::string, StoredValue> read(const std::string& path) {
        auto r = SqliteKeyValueStore::open(path);
        EXPECT_EQ(r.status.code, SaveStatus::Opened) << r.status.message;
        return r.store ? r.store->all() : std::map<std::string, StoredValue>{};
    }

    // Adds to whatever the save already holds; the tests call it on paths not used before. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void write(const std::string& path, const std::map<std::string, StoredValue>& values) {
        auto r = SqliteKeyValueStore::open(path);
        ASSERT_TRUE(r.store) << r.status.message;
        for (const auto& [k, v] : values) r.store->setValue(k, v);
        ASSERT_TRUE(r.store->commit());
    }

    TempDir dir;
};

TEST_F(PrefsCli, DumpAndImportRoundTripEveryValueExactly) {
    // Covers the limits of each type plus strings that JSON cannot carry as they are, such as
    // bytes that are not UTF-8, and an empty key with an empty value.
    const std::map<std::string, StoredValue> values = {
        {"money", 120},
        {"min", std::numeric_limits<int32_t>::min()},
        {"max", std::numeric_limits<int32_t>::max()},
        {"AvailableFood_place1", 0.1f},
        {"third", 1.0f / 3.0f},
        {"negative zero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"double rounding trap", fromBits(0x15ae43fd)},  // 7.038531e-26: wrong when read via a double
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"negative nan", fromBits(0xffc00000)},
        {"inf", -std::numeric_limits<float>::infinity()},
        {"placed_items_AtticScene", std::string(R"({"locations": [{"id": "sofa", "x": 1}]})")},
        {"unicode", std::string("Котик 猫 \"quoted\"\n\ttabbed")},
        {"nul", std::string("a\0b", 3)},
        {"not utf-8", std::string("\xff\xfe\x80 raw")},
        {"", std::string()},
    };
    const std::string original = dir.file("original.db");
    write(original, values);

    auto dumped = cli({"prefs", "dump", "--save", original});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_NE(dumped.out.find("\"money\": {\"type\": \"int\", \"value\": 120}"), std::string::npos)
        << dumped.out;
    // The shortest text that reads back as the same float is wanted: 0.1f printed as a double
    // would come out as 0.10000000149011612.
    EXPECT_NE(dumped.out.find("\"AvailableFood_place1\": {\"type\": \"float\", \"value\": 0.1}"),
              std::string::npos);
    // JSON has no number for NaN, so it is written as a string and the type field tells it from
    // text.
    EXPECT_NE(dumped.out.find("\"nan\": {\"type\": \"float\", \"value\": \"NaN\"}"), std::string::npos);

    const std::string copy = dir.file("copy.db");
    // With no document named, import reads standard input, so a dump can be piped straight into
    // it.
    auto imported = cli({"prefs", "import", "--save", copy}, dumped.out);  // from standard input
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_TRUE(sameValues(read(copy), values));

    auto again = cli({"prefs", "dump", "--save", copy});
    // Equal text, not just equal values: the order of keys and the formatting depend on the
    // contents of the save alone.
    EXPECT_EQ(again.out, dumped.out);
}

TEST_F(PrefsCli, SetGetAndEraseAll) {
    const std::string save = dir.file("save.db");
    // The leading minus must be taken as part of the value, not as the start of another option.
    EXPECT_EQ(cli({"prefs", "set", "money", "--int", "-42", "--save", save}).exitCode, 0);
    EXPECT_EQ(cli({"prefs", "set", "rating", "--float", "4.5", "--save", save}).exitCode, 0);
    EXPECT_EQ(cli({"prefs", "set", "active_level", "--string", "Attic Scene", "--save", save}).exitCode, 0);
    // Replaces the -42 from above, so the reads below must give 7.
    EXPECT_EQ(cli({"prefs", "set", "money", "--int", "7", "--save", save}).exitCode, 0);

    EXPECT_EQ(cli({"prefs", "get", "money", "--save", save}).out, "7\n");
    // The save named before the command, as people type it, is the same save.
    EXPECT_EQ(cli({"--save", save, "prefs", "get", "money"}).out, "7\n");
    EXPECT_EQ(cli({"--save=" + save, "prefs", "get", "money"}).out, "7\n");
    const auto last = cli({"prefs", "dump", "--save", save});
    const auto first = cli({"--save", save, "prefs", "dump"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, last.out);
    EXPECT_NE(first.out.find("Attic Scene"), std::string::npos);
    EXPECT_EQ(cli({"prefs", "get", "rating", "--save", save}).out, "4.5\n");
    EXPECT_EQ(cli({"prefs", "get", "active_level", "--save", save}).out, "Attic Scene\n");
    // The same type and value object that dump writes for a key, without the key.
    EXPECT_EQ(cli({"prefs", "get", "rating", "--json", "--save", save}).out,
              "{\"type\": \"float\", \"value\": 4.5}\n");
    auto missing = cli({"prefs", "get", "gold", "--save", save});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("gold"), std::string::npos);

    // The game's own reset: everything goes, and the session count starts again from this
    // install's count of starts (none here), kept as "session_reset".
    EXPECT_EQ(cli({"prefs", "erase-all", "--save", save}).exitCode, 0);
    const auto left = read(save);
    // Only the names are compared, in the sorted order of the map; the values of the two halves
    // are not checked.
    std::vector<std::string> keys;
    for (const auto& [key, value] : left) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"session_reset_highBits", "session_reset_lowBits"}));
}

TEST_F(PrefsCli, BadSetCommandsChangeNothing) {
    const std::string save = dir.file("save.db");
    write(save, {{"money", 5}});
    // The raw bytes are kept, so even a rewrite that leaves the same values in place would be
    // noticed.
    const std::string before = readFile(save);
    // In order: no type given, two types given, an int above 2147483647, trailing letters, a float
    // beyond the largest finite one (about 3.4e38), text that is no number, and no key.
    const std::vector<std::vector<std::string>> bad = {
        {"prefs", "set", "money", "--save", save},
        {"prefs", "set", "money", "--int", "1", "--string", "x", "--save", save},
        {"prefs", "set", "money", "--int", "3000000000", "--save", save},
        {"prefs", "set", "money", "--int", "12abc", "--save", save},
        {"prefs", "set", "money", "--float", "1e39", "--save", save},
        {"prefs", "set", "money", "--float", "cat", "--save", save},
        {"prefs", "set", "--int", "1", "--save", save},
    };
    for (const auto& args : bad) {
        auto r = cli(args);
        // The shortest row has five entries, so index 3 exists in each. cli works on its own copy
        // of args, so the program path does not shift the index.
        EXPECT_NE(r.exitCode, 0) << args[3];
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_TRUE(readFile(save) == before);
    EXPECT_EQ(read(save), (std::map<std::string, StoredValue>{{"money", 5}}));
}

TEST_F(PrefsCli, BadDocumentsAreRefusedWholeAndLeaveTheSaveUntouched) {
    const std::string save = dir.file("save.db");
    write(save, {{"money", 5}, {"gold", 1}});
    const std::string before = readFile(save);
    // In the first case with two keys, "a" is valid and "b" is not; writing "a" before finding the
    // error would change the save. The integer cases sit just outside the range, at 2147483648 and
    // -2147483649. A repeated key is an error too, not a case of the last one winning.
    const std::pair<const char*, const char*> cases[] = {
        {"{not json", "not valid JSON"},
        {"[1, 2]", "JSON object"},
        {R"({"a": {"type": "int", "value": 1}, "b": {"type": "integer", "value": 1}})", "key \"b\""},
        {R"({"b": {"type": "int", "value": "3"}})", "key \"b\""},
        {R"({"b": {"type": "int", "value": 1.5}})", "key \"b\""},
        {R"({"b": {"type": "int", "value": 2147483648}})", "key \"b\""},
        {R"({"b": {"type": "int", "value": -2147483649}})", "key \"b\""},
        {R"({"b": {"type": "float", "value": 1e39}})", "key \"b\""},
        {R"({"b": {"type": "float", "value": "fast"}})", "key \"b\""},
        {R"({"b": {"type": "string", "value": 3}})", "key \"b\""},
        {R"({"b": {"type": "string", "encoding": "base64", "value": "@@@"}})", "key \"b\""},
        {R"({"b": {"type": "int"}})", "key \"b\""},
        {R"({"b": {"type": "int", "value": 1, "extra": 2}})", "key \"b\""},
        {R"({"b": 7})", "key \"b\""},
        {R"({"b": {"type": "int", "value": 1}, "b": {"type": "int", "value": 2}})", "key \"b\""},
    };
    const std::string doc = dir.file("doc.json");
    for (const auto& [text, expected] : cases) {
        writeFile(doc, text);
        // Merging must be as strict as replacing, so each of the 15 documents is tried both ways
        // against the same save, 30 runs in all.
        for (bool merge : {false, true}) {
            std::vector<std::string> args = {"prefs", "import", doc, "--save", save};
            if (merge) args.push_back("--merge");
            auto r = cli(args);
            EXPECT_NE(r.exitCode, 0) << text;
            // The message has to name the offending key, or say what is wrong with the document
            // when no key is to blame.
            EXPECT_NE(r.err.find(expected), std::string::npos) << text << "\n" << r.err;
        }
    }
    EXPECT_TRUE(readFile(save) == before);
    // SQLite's write-ahead log can hold changes that are not yet in the main file, where the byte
    // comparison above would miss them.
    EXPECT_FALSE(fileExists(save + "-wal"));
    EXPECT_EQ(cli({"prefs", "import", dir.file("absent.json"), "--save", save}).exitCode, 1);
}

TEST_F(PrefsCli, ImportReplacesOrMerges) {
    const std::string save = dir.file("save.db");
    write(save, {{"money", 5}, {"gold", 1}});
    const std::string doc = dir.file("doc.json");
    // The rating is written as a plain 3, but its declared type decides, so it is stored as the
    // float 3.0f.
    writeFile(doc, R"({"money": {"type": "int", "value": 9}, "rating": {"type": "float", "value": 3}})");

    // Merging changes money from 5 to 9, adds rating and leaves gold alone. The same document
    // without --merge then removes gold, because it does not mention it.
    ASSERT_EQ(cli({"prefs", "import", doc, "--merge", "--save", save}).exitCode, 0);
    EXPECT_EQ(read(save), (std::map<std::string, StoredValue>{{"gold", 1}, {"money", 9}, {"rating", 3.0f}}));
    ASSERT_EQ(cli({"prefs", "import", doc, "--save", save}).exitCode, 0);
    EXPECT_EQ(read(save), (std::map<std::string, StoredValue>{{"money", 9}, {"rating", 3.0f}}));
}

TEST_F(PrefsCli, UsesTheGamesSaveByDefaultAndReadingNeverCreatesIt) {
    // The path follows from the XDG_DATA_HOME that cli sets.
    const std::string gameSave = dir.file("xdg/pawvilla/save.db");
    auto dump = cli({"prefs", "dump"});
    EXPECT_NE(dump.exitCode, 0);
    EXPECT_NE(dump.err.find("no save at " + gameSave), std::string::npos) << dump.err;
    EXPECT_NE(cli({"prefs", "get", "money"}).exitCode, 0);
    // Looks for the data folder itself, not just the save: a failed dump or get must not even
    // create the folders on the way.
    EXPECT_FALSE(fileExists(dir.file("xdg")));

    // Writing, unlike reading, creates the missing folders and the save.
    ASSERT_EQ(cli({"prefs", "set", "money", "--int", "3"}).exitCode, 0);
    EXPECT_EQ(read(gameSave), (std::map<std::string, StoredValue>{{"money", 3}}));
    EXPECT_EQ(cli({"prefs", "dump"}).out, "{\n  \"money\": {\"type\": \"int\", \"value\": 3}\n}\n");
}

TEST_F(PrefsCli, AnUnreadableSaveIsReportedAndNeverLost) {
    const std::string save = dir.file("save.db");
    const std::string junk = "these are not the bytes of a save";
    // Stands for a damaged save: the file exists, but SQLite cannot open it as a database.
    writeFile(save, junk);

    auto dump = cli({"prefs", "dump", "--save", save});
    EXPECT_NE(dump.exitCode, 0);
    EXPECT_NE(dump.err.find("could not be read"), std::string::npos) << dump.err;
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{save});  // reading moves nothing
    EXPECT_EQ(readFile(save), junk);

    // A write does need a usable save, so the damaged file is moved aside under a name containing
    // ".corrupt-" and a new save takes its place. The command still fails and names the kept file,
    // so the user learns where the old bytes went.
    auto set = cli({"prefs", "set", "money", "--int", "1", "--save", save});
    EXPECT_NE(set.exitCode, 0);
    std::string kept;
    for (const auto& f : filesIn(dir.path()))
        if (f.find(".corrupt-") != std::string::npos) kept = f;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(readFile(kept), junk);
    EXPECT_NE(set.err.find(kept), std::string::npos) << set.err;
    EXPECT_TRUE(read(save).empty());  // a fresh save; the value was not set on it
}

TEST_F(PrefsCli, AFolderThatCannotHoldASaveIsAClearError) {
    // A regular file stands where a folder is needed, so nothing can be created below it, whatever
    // the user's permissions.
    writeFile(dir.file("plain-file"), "x");
    auto r = cli({"prefs", "set", "money", "--int", "1", "--save", dir.file("plain-file/save.db")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(dir.file("plain-file")), std::string::npos) << r.err;

    // The game's own folder, when the data home is not a folder.
    auto args = std::vector<std::string>{kCli, "prefs", "set", "money", "--int", "1"};
    // Calls runProcess directly because cli would set XDG_DATA_HOME to a usable folder. Its crash
    // check is therefore repeated by hand below.
    auto d = runProcess(args, "", {{"XDG_DATA_HOME", dir.file("plain-file")}});
    EXPECT_NE(d.exitCode, 0);
    EXPECT_EQ(d.signal, 0);
    EXPECT_NE(d.err.find("Cannot create the folder"), std::string::npos) << d.err;
}

TEST_F(PrefsCli, EveryCommandHasHelpAndBadCommandLinesFailCleanly) {
    // Help that was asked for is a success and goes to standard output; the bad command lines
    // further down must fail and explain themselves on standard error.
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"prefs", "--help"},
                                               {"prefs", "dump", "--help"},
                                               {"prefs", "import", "--help"},
                                               {"prefs", "get", "--help"},
                                               {"prefs", "set", "--help"},
                                               {"prefs", "erase-all", "--help"}}) {
        auto r = cli(args);
        EXPECT_EQ(r.exitCode, 0) << args.back();
        EXPECT_NE(r.out.find("Usage"), std::string::npos) << args.back();
    }
    // The first row is an empty command line, so the checks in this loop print no args.back(),
    // which is undefined for an empty vector.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{{},
                                                                               {"prefs"},
                                                                               {"prefs", "frobnicate"},
                                                                               {"prefs", "get"},
                                                                               {"prefs", "dump", "--nope"},
                                                                               {"nope"}}) {
        auto r = cli(args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
}  // namespace pawvilla
