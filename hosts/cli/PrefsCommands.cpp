// `pawvilla-cli prefs ...`: look at and change a save from the command line. Read-only commands
// never create or change a file; changing ones write everything in one commit or nothing.
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "game/data/GameState.h"
#include "hosts/cli/Commands.h"
#include "platform/Platform.h"
#include "platform/real/DataFolder.h"
#include "platform/real/DesktopAppInfo.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/store/StoreDocument.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// Builds the `prefs` subcommands around one shared options object: parsing fills it, then the
// chosen subcommand's callback hands it to the function that does the work. `dump` and `get` open
// the save read-only and print from it. `import` and `set` check their input in full before they
// open the save for writing, and each changing command ends in commitOrFail(). Every failure
// leaves as an exception, so an error on the way skips the commit that would follow it.
struct PrefsOptions {
    std::string save;
    std::string key;
    std::string file = "-";
    bool merge = false;
    bool json = false;
    // Set by addPrefsCommands() and owned by the CLI app, not by this struct. set() asks them
    // whether an option was given, because the text alone cannot tell a missing `--string` from an
    // empty one.
    CLI::Option* intOption = nullptr;
    CLI::Option* floatOption = nullptr;
    CLI::Option* stringOption = nullptr;
    // Numbers stay text here so that set() can insist on the whole argument being a number and
    // word its own error.
    std::string intValue, floatValue, stringValue;
};

// An empty `save` stands for the game's own save; openForWriting() uses the same test to decide
// whether to create the folder.
std::string savePath(const PrefsOptions& o) {
    return o.save.empty() ? defaultSavePath() : o.save;
}

void addSaveOption(CLI::App* command, PrefsOptions& o) {
    command->add_option("--save", o.save,
                        "The save file (default: the game's own, " + defaultSavePath() + ")");
}

std::unique_ptr<SqliteKeyValueStore> openForReading(const PrefsOptions& o) {
    SaveOpenOptions options;
    options.readOnly = true;
    auto r = SqliteKeyValueStore::open(savePath(o), options);
    if (!r.store) throw CommandFailure(r.status.message);
    // The move must be written out: `r.store` is a member, so returning it would otherwise try to
    // copy a unique_ptr.
    return std::move(r.store);
}

std::unique_ptr<SqliteKeyValueStore> openForWriting(const PrefsOptions& o) {
    // The game's own save lives in a folder that may not exist yet; a path given by hand must.
    if (o.save.empty())
        if (auto error = ensureFolder(dataFolderPath())) throw CommandFailure(*error);
    auto r = SqliteKeyValueStore::open(savePath(o));
    if (!r.store) throw CommandFailure(r.status.message);
    // The open succeeded here, but on an empty replacement. Going on with a `set` would leave a
    // save holding just that one key, so the command stops and the user decides.
    if (r.status.code == SaveStatus::Recovered)
        throw CommandFailure("The save " + savePath(o) + " could not be read; it was kept as " +
                             r.status.keptAs +
                             " and an empty save was made in its place. Nothing else was changed; run the "
                             "command again to apply it to the new save.");
    return std::move(r.store);
}

// Turns a false result from commit() into an exception, so that no command reports success with
// its changes unwritten.
void commitOrFail(SqliteKeyValueStore& store) {
    if (!store.commit())
        throw CommandFailure("could not write the save " + store.path() + "; it is unchanged");
}

// Reads no more than one byte past the largest document an import takes, so a huge file is
// refused without being held in memory.
std::string readInput(const std::string& file) {
    // Declared outside the `if` because `in` below may refer to it; for "-" it is simply never
    // opened.
    std::ifstream opened;
    if (file != "-") {
        opened.open(file, std::ios::binary);
        if (!opened) throw CommandFailure("cannot read " + file + ": " + std::strerror(errno));
    }
    std::istream& in = file == "-" ? std::cin : opened;
    std::string text(kMaxStoreDocumentBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // Input shorter than the buffer is the normal case and leaves the stream in a failed state, so
    // the byte count decides, not the stream. Without the resize the text would end in a long run
    // of zero bytes.
    text.resize(size_t(in.gcount()));
    // The extra byte is what makes this test work: input of exactly the limit fills all but one
    // byte and passes, while anything longer fills the buffer and is refused.
    if (text.size() > kMaxStoreDocumentBytes)
        throw CommandFailure((file == "-" ? std::string("standard input") : file) + " is larger than " +
                             std::to_string(kMaxStoreDocumentBytes >> 20) +
                             " MiB, more than a save may be made from; nothing was imported");
    return text;
}

// A value that is neither int32 nor float must be a string; std::get would throw if StoredValue
// gained another type. The type is lost in this form: the integer 5 and the string "5" print
// alike, which `--json` avoids.
std::string plainValue(const StoredValue& v) {
    if (const auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return floatToText(*f);
    return std::get<std::string>(v);
}

void dump(const PrefsOptions& o) {
    auto store = openForReading(o);
    auto out = storeToJson(store->all());
    std::cout << out.text << std::flush;
    // Problems go to standard error, so redirected output holds the JSON alone. What could be
    // dumped is already printed by then, and the exception below marks it as incomplete.
    for (const auto& p : out.problems) std::cerr << "pawvilla-cli: " << p << "\n";
    if (!out.problems.empty()) throw CommandFailure("the dump is incomplete");
}

void importDocument(const PrefsOptions& o) {
    // Everything is checked before the save is even opened, so a bad document changes nothing.
    const std::string name = o.file == "-" ? "standard input" : o.file;
    StoreDocument doc = storeFromJson(readInput(o.file));
    if (!doc.errors.empty()) {
        // All errors are listed, not just the first, so a document can be corrected in one go.
        for (const auto& e : doc.errors) std::cerr << "pawvilla-cli: " << name << ": " << e << "\n";
        throw CommandFailure("nothing was imported; the save is unchanged");
    }
    auto store = openForWriting(o);
    // Deleting and setting share the one commit below. With a save of a=1, b=2 and a document of
    // b=3, a plain import leaves b=3 alone, while `--merge` leaves a=1, b=3.
    if (!o.merge) store->deleteAll();
    for (const auto& [key, value] : doc.values) store->setValue(key, value);
    commitOrFail(*store);
}

void get(const PrefsOptions& o) {
    auto store = openForReading(o);
    auto value = store->value(o.key);
    // A missing key is a failure, not an empty line, so a caller can tell it from a stored empty
    // string.
    if (!value) throw CommandFailure("no key \"" + o.key + "\" in " + store->path());
    std::cout << (o.json ? storeEntryToJson(*value) : plainValue(*value)) << "\n" << std::flush;
}

void set(const PrefsOptions& o) {
    // The parser already refuses two of these options together; this count also catches none at
    // all.
    const int given =
        int(o.intOption->count() > 0) + int(o.floatOption->count() > 0) + int(o.stringOption->count() > 0);
    if (given != 1) throw CLI::ValidationError("prefs set", "give exactly one of --int, --float or --string");
    StoredValue value;
    if (o.intOption->count()) {
        int32_t n = 0;
        const auto& t = o.intValue;
        // Parsing stops at the first character that does not fit, so `end` must reach the end of
        // the text: "12x" stops at the x and is refused. 2147483648 is refused through `ec`, being
        // one too large for int32_t.
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec != std::errc() || end != t.data() + t.size() || t.empty())
            throw CLI::ValidationError("--int", "\"" + t + "\" is not a 32-bit integer");
        value = n;
    } else if (o.floatOption->count()) {
        auto f = floatFromText(o.floatValue);
        if (!f) throw CLI::ValidationError("--float", "\"" + o.floatValue + "\" is not a 32-bit float");
        value = *f;
    } else {
        value = o.stringValue;
    }
    // Opened only once the value has parsed, so a mistyped number cannot create a save.
    auto store = openForWriting(o);
    store->setValue(o.key, value);
    commitOrFail(*store);
}

// The game's own reset, so that both ways of starting over do the same: everything is erased
// and the session count restarts from this install's count.
void eraseAll(const PrefsOptions& o) {
    // Shared, because the platform holds the store too while this function still needs it for the
    // commit.
    std::shared_ptr<SqliteKeyValueStore> store = openForWriting(o);
    Platform p;
    p.store = store;
    // Made absolute first: a bare file name such as "my.save" has an empty parent path, which
    // would not name the folder it lies in.
    p.appInfo = std::make_shared<DesktopAppInfo>(fs::absolute(fs::path(savePath(o))).parent_path().string());
    // Must come before resetState(), which takes no arguments and so gets neither the store nor
    // the app info from here directly.
    installPlatform(std::move(p));
    GameState::resetState();
    commitOrFail(*store);
}

}  // namespace

void addPrefsCommands(CLI::App& app) {
    // The options below keep plain references into this object; the copies of the pointer held by
    // the callbacks keep it alive until parsing is done.
    auto o = std::make_shared<PrefsOptions>();
    CLI::App* prefs = app.add_subcommand("prefs", "Look at and change a save");
    // Exactly one subcommand must be given, which is why they can all share the fields of one
    // options object.
    prefs->require_subcommand(1);

    auto* dumpCmd = prefs->add_subcommand("dump", "Print the whole save as one JSON object, keys sorted");
    addSaveOption(dumpCmd, *o);
    dumpCmd->callback([o] { dump(*o); });

    auto* importCmd = prefs->add_subcommand(
        "import", "Replace the save with a JSON document in the form `prefs dump` prints");
    importCmd->add_option("file", o->file, "The document; - or nothing reads standard input");
    importCmd->add_flag("--merge", o->merge, "Keep the keys the document does not mention");
    addSaveOption(importCmd, *o);
    importCmd->callback([o] { importDocument(*o); });

    auto* getCmd = prefs->add_subcommand("get", "Print the value of one key");
    getCmd->add_option("key", o->key, "The key")->required();
    getCmd->add_flag("--json", o->json, "Print it as {\"type\": ..., \"value\": ...}");
    addSaveOption(getCmd, *o);
    getCmd->callback([o] { get(*o); });

    auto* setCmd =
        prefs->add_subcommand("set", "Store one value (give exactly one of --int, --float, --string)");
    setCmd->add_option("key", o->key, "The key")->required();
    o->intOption = setCmd->add_option("--int", o->intValue, "A 32-bit integer");
    o->floatOption =
        setCmd->add_option("--float", o->floatValue, "A 32-bit float (also NaN, Infinity, -Infinity)");
    o->stringOption = setCmd->add_option("--string", o->stringValue, "A string");
    // Exclusion works both ways, so these two statements cover all three pairs.
    o->intOption->excludes(o->floatOption)->excludes(o->stringOption);
    o->floatOption->excludes(o->stringOption);
    addSaveOption(setCmd, *o);
    setCmd->callback([o] { set(*o); });

    auto* eraseCmd = prefs->add_subcommand("erase-all", "Start the save over, as the game's own reset does");
    addSaveOption(eraseCmd, *o);
    eraseCmd->callback([o] { eraseAll(*o); });
}

}  // namespace pawvilla
