/*
 * Walks an assets folder and gathers what is wrong with it as text lines that start with a file
 * name. checkContent drives the rest: it silences the log, empties the catalogues, runs the goods,
 * template, room, roster, text and picture checks in turn, then empties the catalogues again and
 * drops repeated lines. The roster has to be loaded before its pictures and the text keys are
 * checked, because both read the loaded cats. Problems found here already carry their path, while
 * those from the goods, template and room validators pass through placed() to gain a path and a
 * line.
 */
#include "game/content/ContentCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/ImageInfoSource.h"
#include "engine/Resources.h"
#include "game/cats/CatAnimation.h"
#include "game/cats/CatRoster.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "game/level/LevelScenes.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// Each entry is the stem of a table file, so "EN" is read from EN.json. A language added here must
// at once have every key the other tables have.
constexpr const char* kLanguages[] = {"EN", "RU", "JP"};
// Paths relative to the assets root, without a closing slash. checkDuplicateIds looks inside these
// folders and checkOtherTemplates leaves out what lies below them, so a folder added here moves
// from one check to the other.
constexpr const char* kGoodsFolders[] = {"Templates/Items", "Templates/Bowls", "Templates/Exchange",
                                         "Templates/Levels"};

// Read in binary mode so that byte offsets given by the JSON and XML parsers match the text held.
// No value means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The 1-based line of a byte offset.
size_t lineOf(const std::string& text, size_t offset) {
    // An offset beyond the text counts as its end, which keeps the iterator below in range.
    offset = std::min(offset, text.size());
    return size_t(std::count(text.begin(), text.begin() + ptrdiff_t(offset), '\n')) + 1;
}

std::string at(const fs::path& file, size_t line, const std::string& message) {
    return file.string() + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message;
}

// The line of the `nth` (0-based) place where `"key"` stands as a member name.
size_t lineOfMember(const std::string& text, const std::string& key, int nth) {
    // dump() adds the quotes and escapes, so the key is searched for as it stands in a JSON file.
    // A file that spells the same key with other escapes gives no match, and the result is 0.
    const std::string quoted = nlohmann::json(key).dump();
    for (size_t from = 0;;) {
        const size_t found = text.find(quoted, from);
        if (found == std::string::npos) return 0;
        size_t after = found + quoted.size();
        while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
        // A string value equal to the key has no colon after it and is not counted. The order of
        // the tests matters: nth goes down only once the colon is seen, so nth 1 gives the second
        // real member.
        if (after < text.size() && text[after] == ':' && nth-- == 0) return lineOf(text, found);
        from = found + 1;
    }
}

// Member names met twice in one object; nlohmann keeps only the last value silently.
struct DuplicateKeys : nlohmann::json_sax<nlohmann::json> {
    // One set of names for each object now open, the innermost last. Arrays add nothing, so the
    // same name in two objects of an array is no duplicate.
    std::vector<std::set<std::string>> open;
    std::vector<std::pair<std::string, int>> twice;  // key, which occurrence in the file
    // Counts a name over the whole file at any depth, because lineOfMember searches plain text and
    // knows no nesting.
    std::map<std::string, int> seenInFile;

    // Returning true tells the parser to go on; values do not matter here, only names and the
    // nesting of objects.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        open.emplace_back();
        return true;
    }
    bool key(string_t& k) override {
        // Takes the count before raising it. In {"a":1,"a":2} the first "a" is occurrence 0 and
        // the second is 1; the second insert fails, so ("a", 1) is recorded and lineOfMember finds
        // the later of the two.
        const int occurrence = seenInFile[k]++;
        if (!open.back().insert(k).second) twice.emplace_back(k, occurrence);
        return true;
    }
    bool end_object() override {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // False ends the parse. checkLocalization has parsed the same text before using this handler,
    // and reports malformed JSON from there.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};

// Reads the cats and picture sets CatRoster holds at the moment, so with nothing loaded there is
// nothing to report.
std::vector<std::string> checkRosterPictures(Resources& resources) {
    std::vector<std::string> problems;
    // These two paths only name the file in messages; the fixed names stand in when the resource
    // does not resolve to a path.
    const fs::path roster = resources.resolveText(CatRoster::kRosterResource).value_or("cats.xml");
    const fs::path catalogue =
        resources.resolveText(CatRoster::kCatalogueResource).value_or("Images/Cats/cats.json");
    for (const CatRef& cat : CatRoster::cats()) {
        const std::string who = "cat " + std::to_string(cat->id) + " (" + cat->visual_type + ")";
        if (!resources.hasSprite(cat->portraitPath()))
            problems.push_back(at(roster, 0, who + ": no portrait " + cat->portraitPath()));
        // A cat with an empty gift needs no gift picture.
        if (!cat->gift.empty() && !resources.hasSprite(cat->giftItemPath()))
            problems.push_back(at(roster, 0, who + ": no gift picture " + cat->giftItemPath()));
    }
    for (const JsonAnimations& set : CatRoster::animations()) {
        for (const std::string& name : set.animations) {
            // Builds each animation through the game's own builder and looks at what came out. A
            // set with neither a still pose nor frames gives two problems.
            auto animation = CatAnimation::build(resources, set.name, name);
            const std::string where = "picture set \"" + set.name + "\", animation \"" + name + "\": ";
            if (!animation->staticSprite)
                problems.push_back(at(catalogue, 0, where + "no still pose (Static)"));
            if (!animation->hasAnimation()) problems.push_back(at(catalogue, 0, where + "no frames"));
        }
    }
    return problems;
}

// Items and bowls are named by the text under their id, exchanges and levels by the one under
// their title. The same key may be collected more than once; checkLocalization reports it only
// once.
std::vector<std::string> goodsTextKeys() {
    std::vector<std::string> keys;
    auto add = [&](const std::string& key) {
        if (!key.empty()) keys.push_back(key);
    };
    for (const auto& i : GameState::getAllItems()) add(i->id), add(i->description);
    for (const auto& b : GameState::getBowls()) add(b->id), add(b->description);
    for (const auto& e : GameState::getAllExchanges()) add(e->title), add(e->description);
    for (const auto& l : GameState::getAllLevels()) add(l->title), add(l->description);
    for (const CatRef& cat : CatRoster::cats()) add(cat->nameKey());
    return keys;
}

// Two goods of one kind with the same id, found in the files themselves, so that a record that
// fails for another reason still has its id compared.
std::vector<std::string> checkDuplicateIds(const fs::path& root) {
    std::vector<std::string> problems;
    for (const char* folder : kGoodsFolders) {
        std::vector<fs::path> files;
        // With an error code, a folder that does not exist yields an empty listing and not an
        // exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(root / folder, ec))
            if (entry.path().extension() == ".json" && entry.path().filename() != "items.json")
                files.push_back(entry.path());
        // The order of a directory listing is not specified. Sorting makes the first file by path
        // the owner of an id on every run.
        std::sort(files.begin(), files.end());
        // Starts empty for each folder, so an item and a bowl may share an id.
        std::map<std::string, fs::path> owner;
        for (const fs::path& file : files) {
            auto text = readWhole(file);
            if (!text) continue;
            // The last argument turns parse exceptions off: malformed text gives a discarded
            // value, which is no object and is skipped on the next line.
            const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
            if (!doc.is_object() || !doc.contains("components") || !doc["components"].is_array()) continue;
            for (const auto& component : doc["components"]) {
                if (!component.is_object() || !component.contains("id") || !component["id"].is_string())
                    continue;
                const std::string id = component["id"];
                // emplace keeps the first owner. If a.json, b.json and c.json share an id, both
                // b.json and c.json are reported as being also in a.json.
                auto [it, added] = owner.emplace(id, file);
                if (!added)
                    problems.push_back(
                        at(file, lineOfMember(*text, "id", 0),
                           "duplicate id \"" + id + "\" (also in " + it->second.string() + ")"));
                // Only the first component with a text id speaks for the file; ids of later
                // components are not compared.
                break;
            }
        }
    }
    return problems;
}

// Messages of the catalogue loaders name their file relative to the assets folder and no line:
// both are added here, the line from what the message quotes (the field or picture at fault).
std::string placed(const fs::path& root, std::string message) {
    // A message without ": " names no file and is passed on unchanged.
    const size_t colon = message.find(": ");
    if (colon == std::string::npos) return message;
    fs::path file = message.substr(0, colon);
    std::string rest = message.substr(colon);
    // A relative name is joined to the assets root unless it already leads to a file from the
    // working directory.
    if (file.is_relative() && !fs::exists(file)) {
        file = root / file;
        message = file.string() + rest;
    }
    if (file.extension() != ".json" || !fs::is_regular_file(file)) return message;
    auto text = readWhole(file);
    if (!text) return message;
    std::vector<std::string> quoted;
    // What follows the last "not found: " is the first candidate, since it runs to the end of the
    // message without quotes around it.
    if (size_t nf = rest.rfind("not found: "); nf != std::string::npos)
        quoted.push_back(rest.substr(nf + std::string("not found: ").size()));
    std::vector<std::string> inQuotes;
    // Takes the quotes in pairs. The search goes on after the closing quote, so the words between
    // two quoted parts are not taken for a quoted part.
    for (size_t open = rest.find('"'); open != std::string::npos;) {
        const size_t close = rest.find('"', open + 1);
        if (close == std::string::npos) break;
        inQuotes.push_back(rest.substr(open + 1, close - open - 1));
        open = rest.find('"', close + 1);
    }
    // Reversed, so that the last quoted text is tried before the earlier ones.
    quoted.insert(quoted.end(), inQuotes.rbegin(), inQuotes.rend());
    for (const std::string& q : quoted) {
        if (q.empty()) continue;
        // Searched with its quotes, so "Bowl" does not stop at "BigBowl". The rest still begins
        // with ": ", which gives "file:12: message".
        if (size_t found = text->find(nlohmann::json(q).dump()); found != std::string::npos)
            return file.string() + ":" + std::to_string(lineOf(*text, found)) + rest;
    }
    return message;
}

// Every template outside the goods folders (dialogs and their parts): unknown fields, node
// paths and pictures, as the game would meet them when it opens one.
std::vector<std::string> checkOtherTemplates(Engine& engine) {
    std::vector<std::string> problems;
    const fs::path root = engine.resources().root() / "Templates";
    std::vector<std::string> paths;
    std::error_code ec;
    // increment(ec) reports a failed step through the error code, which ends the walk, where ++
    // would throw.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        // The generic form has forward slashes on every platform, as the folder names it is
        // compared with do.
        const std::string relative = fs::relative(it->path(), engine.resources().root()).generic_string();
        bool goods = false;
        // The added slash keeps the match to whole folder names: "Templates/Items/a.json" is left
        // out, "Templates/ItemsPanel.json" is checked.
        for (const char* folder : kGoodsFolders)
            goods = goods || relative.rfind(std::string(folder) + "/", 0) == 0;
        // Templates are asked for without their extension, so "Templates/A.json" becomes
        // "Templates/A".
        if (!goods) paths.push_back(relative.substr(0, relative.size() - std::string(".json").size()));
    }
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        const std::vector<std::string> found = engine.templates().validate(path);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace

std::vector<std::string> checkLocalization(const fs::path& folder,
                                           const std::vector<std::string>& requiredKeys) {
    // Each table is checked alone first, then the tables against each other. One that is absent or
    // malformed stays out of the second step, so it gives one problem and not one for every key.
    std::vector<std::string> problems;
    // The raw text stays beside the parsed document because the document knows no line numbers.
    struct Table {
        fs::path file;
        std::string text;
        nlohmann::json doc;
    };
    std::map<std::string, Table> tables;
    for (const char* language : kLanguages) {
        const fs::path file = folder / (std::string(language) + ".json");
        auto text = readWhole(file);
        if (!text) {
            problems.push_back(at(file, 0, "the " + std::string(language) + " texts were not found"));
            continue;
        }
        nlohmann::json doc;
        try {
            doc = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::parse_error& e) {
            // The parser counts bytes from 1 and lineOf from 0, so byte 5 becomes offset 4; a 0
            // stays 0 and does not wrap around.
            problems.push_back(at(file, lineOf(*text, e.byte > 0 ? e.byte - 1 : 0),
                                  std::string("malformed JSON: ") + e.what()));
            continue;
        }
        if (!doc.is_object()) {
            problems.push_back(at(file, 1, "not an object of texts by key"));
            continue;
        }
        DuplicateKeys twice;
        nlohmann::json::sax_parse(*text, &twice);
        for (const auto& [key, occurrence] : twice.twice)
            problems.push_back(at(file, lineOfMember(*text, key, occurrence),
                                  "key \"" + key + "\" is given twice; only the last text counts"));
        // A value that is no string is reported, but its table is kept, so the key is not also
        // called missing.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (!it.value().is_string())
                problems.push_back(at(file, lineOfMember(*text, it.key(), 0),
                                      "key \"" + it.key() + "\": the text must be a string"));
        tables[language] = {file, std::move(*text), std::move(doc)};
    }
    // A key in any table must be in every table, so no language shows a raw key.
    std::map<std::string, std::string> firstHolder;  // key -> language that has it
    // emplace keeps the first language, and the map goes through them in alphabetical order: a key
    // held by JP and RU is credited to JP.
    for (const auto& [language, table] : tables)
        for (auto it = table.doc.begin(); it != table.doc.end(); ++it)
            firstHolder.emplace(it.key(), language);
    for (const auto& [key, holder] : firstHolder)
        for (const auto& [language, table] : tables)
            if (!table.doc.contains(key)) {
                const Table& has = tables.at(holder);
                problems.push_back(at(table.file, 0,
                                      "key \"" + key + "\" is missing (" + has.file.filename().string() +
                                          " line " + std::to_string(lineOfMember(has.text, key, 0)) +
                                          " has it)"));
            }
    std::set<std::string> reported;
    for (const std::string& key : requiredKeys) {
        // A key in at least one table was dealt with above. With no table loaded, the problems
        // already reported for the files are enough. The insert comes last, so a key is marked
        // only when it is really reported.
        if (firstHolder.count(key) || tables.empty() || !reported.insert(key).second) continue;
        problems.push_back(at(folder, 0, "key \"" + key + "\", used by the content, is in no table"));
    }
    return problems;
}

std::vector<std::string> checkPictureFiles(const fs::path& folder, size_t* count) {
    std::vector<std::string> problems;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The comparison is exact, so only lower-case endings count.
        const std::string ext = it->path().extension().string();
        if (ext == ".svg" || ext == ".png") files.push_back(it->path());
    }
    // A walk cut short is reported, and the pictures found up to then are still checked.
    if (ec) problems.push_back(at(folder, 0, "cannot be read: " + ec.message()));
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto bytes = readWhole(file);
        if (!bytes) {
            problems.push_back(at(file, 0, "cannot be read"));
            continue;
        }
        if (file.extension() == ".png") {
            if (!HeaderImageInfoSource::readPng(*bytes))
                problems.push_back(at(file, 0, "not a PNG picture (no image header)"));
            continue;
        }
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(bytes->data(), bytes->size());
        if (!parsed) {
            // The offset is signed; it is kept from going below zero before it becomes a size_t,
            // where a negative number would turn into a huge one.
            problems.push_back(
                at(file, lineOf(*bytes, size_t(std::max<ptrdiff_t>(parsed.offset, 0))),
                   std::string("not a whole SVG document (cut short?): ") + parsed.description()));
        } else if (!HeaderImageInfoSource::readSvg(*bytes)) {
            problems.push_back(at(file, 1, "no <svg> root with a width and height (or a viewBox)"));
        }
    }
    if (count) *count = files.size();
    return problems;
}

ContentCheckReport checkContent(Engine& engine) {
    ContentCheckReport report;
    auto take = [&](const std::vector<std::string>& found) {
        report.problems.insert(report.problems.end(), found.begin(), found.end());
    };
    Resources& resources = engine.resources();
    const fs::path root = resources.root();

    // The loaders log what they meet as they go; here every problem is returned instead.
    log::setSink([](LogLevel, const std::string&) {});
    // Whatever was loaded before is dropped, so the checks below start from empty catalogues.
    CatRoster::reset();
    GoodsCatalogue::reset();
    LevelScenes::reset();

    for (const std::string& problem : GoodsCatalogue::validate(engine)) {
        // A record that failed is named by its own problems, and ids are compared below.
        if (problem.ends_with(": not loaded") || problem.find(": duplicate id \"") != std::string::npos)
            continue;
        report.problems.push_back(placed(root, problem));
    }
    // These problems already have a full path and line, so they do not go through placed().
    take(checkDuplicateIds(root));
    for (const std::string& problem : checkOtherTemplates(engine))
        report.problems.push_back(placed(root, problem));
    for (const std::string& problem : LevelScenes::validateAll(engine))
        report.problems.push_back(placed(root, problem));
    // Loading reports the roster's own problems and leaves behind the cats that the next two
    // checks read.
    take(CatRoster::load(resources));
    take(checkRosterPictures(resources));
    take(checkLocalization(root / "Localization", goodsTextKeys()));
    take(checkPictureFiles(root, &report.picturesRead));

    // Only after the last check that needs the loaded cats, and before the log gets its sink back,
    // so that this too stays quiet.
    CatRoster::reset();
    GoodsCatalogue::reset();
    LevelScenes::reset();
    log::setSink({});

    // One problem can be met by two checks (a broken picture is also a missing one).
    std::vector<std::string> unique;
    std::set<std::string> seen;
    // The set keeps its own copy, so the text can be moved out afterwards. The first of equal
    // problems stays in its place: A, B, A becomes A, B.
    for (auto& p : report.problems)
        if (seen.insert(p).second) unique.push_back(std::move(p));
    report.problems = std::move(unique);
    return report;
}

}  // namespace pawvilla
