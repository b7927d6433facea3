/*
 * Loads the goods templates into shared records and answers the queries for them from one Store in
 * the game context. The items arrive through asyncLoadItems, which reads the item list and hands
 * the names to a routine that builds them in batches; the waiting callbacks run once the last one
 * is in. Bowls, levels and exchanges load whole, on the first query for them. Problems collects
 * the faults in the Store's error list, and any faulty item stops the start. validate() walks the
 * same loading functions with its own error list, so it leaves the Store untouched.
 */
#include "game/goods/GoodsCatalogue.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "game/data/DefaultPaths.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/StartupHooks.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Items load in batches a frame, so the loader scene keeps drawing while a large catalogue loads.
// Their templates are parsed on worker threads beforehand, so a batch costs the frame a few
// milliseconds; each further frame costs a whole frame's wait on the desktop, so the batch is as
// large as a frame holds with room to spare (the shipped catalogue: 2 frames).
constexpr size_t ItemsPerFrame = 48;

// Bowl ids that validate() insists on; the normal load of the bowls does not check for them.
const char* const RequiredBowls[] = {"Bowl1", "Bowl4", "Bowl5"};

// Supplies the component name for loadRecord's error message. The primary template has no
// definition, so loading a kind without a specialisation fails to compile.
template <class T>
struct KindOf;
template <>
struct KindOf<ItemWithCells> {
    static constexpr const char* type = "ItemWithCells";
};
template <>
struct KindOf<Bowl> {
    static constexpr const char* type = "Bowl";
};
template <>
struct KindOf<Level> {
    static constexpr const char* type = "Level";
};
template <>
struct KindOf<Exchange> {
    static constexpr const char* type = "Exchange";
};

}  // namespace

// Items are keyed by template path because loadOneItem picks them singly, while the other kinds
// are taken over as whole lists. An empty optional means that the folder was never loaded, which
// differs from a loaded folder without records.
struct GoodsCatalogue::Kept {
    std::map<std::string, std::shared_ptr<ItemWithCells>> items;  // by template path
    std::optional<std::vector<std::shared_ptr<Bowl>>> bowls;
    std::optional<std::vector<std::shared_ptr<Level>>> levels;
    std::optional<std::vector<std::shared_ptr<Exchange>>> exchanges;
};

namespace {

struct Store {
    // Records an earlier game of this process loaded from the same files; null: none.
    std::shared_ptr<const GoodsCatalogue::Kept> kept;

    // Bumped by reset(), so a load still running for a forgotten catalogue stops; `life` ends
    // with this catalogue, for a load that outlives its whole game.
    uint64_t generation = 0;
    // Only the ownership matters, not the character: the load routine holds a weak_ptr to it,
    // which expires when the Store is destroyed.
    std::shared_ptr<const char> life = std::make_shared<const char>('\0');

    // Set when a load begins, not when it ends, so during the load both this and itemsLoading are
    // true.
    bool itemsCreated = false;
    bool itemsLoading = false;
    bool itemsFailed = false;
    // Number of names in the list; the load is complete when `items` reaches this size.
    size_t expectedItems = 0;
    std::vector<std::shared_ptr<ItemWithCells>> items;
    // Callbacks of asyncLoadItems calls made before the load ended; finishItems runs them, reset()
    // drops them.
    std::vector<std::function<void()>> itemsWaiting;

    std::optional<std::vector<std::shared_ptr<Bowl>>> bowls;
    std::optional<std::vector<std::shared_ptr<Level>>> levels;
    std::optional<std::vector<std::shared_ptr<Exchange>>> exchanges;

    // Grows over the whole life of the catalogue and is emptied by reset() alone; a single entry
    // makes keep() return null.
    std::vector<std::string> errors;
};

Store& store() {
    return gameContext().get<Store>();
}

// Collects what went wrong. The engine logs template errors itself; the catalogue's own findings
// are logged here, unless this is a validation run that only reports.
struct Problems {
    std::vector<std::string>& list;
    bool log = true;

    void own(const std::string& message) {
        list.push_back(message);
        if (log) log::error("Goods catalogue: " + message);
    }
    void fromTemplates(const std::vector<std::string>& messages) {
        list.insert(list.end(), messages.begin(), messages.end());
    }
};

// Gives the path relative to the resource root for messages. A file that does not resolve still
// gets a name, the template path plus ".json".
std::string fileOf(Engine& engine, const std::string& path) {
    auto file = engine.resources().resolveText(path);
    return file ? file->lexically_relative(engine.resources().root()).generic_string() : path + ".json";
}

// Names of the templates of a folder, by file name.
std::vector<std::string> templateNames(Engine& engine, const std::string& folder, bool skipItemList) {
    std::vector<std::string> names;
    const fs::path& root = engine.resources().root();
    if (root.empty()) return names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields an end iterator and so an empty
    // list, not an exception.
    for (const auto& entry : fs::directory_iterator(root / folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        if (skipItemList && name == DefaultPaths::ITEMS_LIST_NAME) continue;
        names.push_back(std::move(name));
    }
    // Directory order is unspecified. Sorting keeps the record order stable, decides which of two
    // clashing files wins, and is what validate() needs for its binary search.
    std::sort(names.begin(), names.end());
    return names;
}

// Builds one template and turns its root component into a record; null after reporting when the
// template fails or its root lacks a T.
template <class T>
std::shared_ptr<T> loadRecord(Engine& engine, const std::string& path, Problems& problems) {
    Templates::Result r = engine.templates().load(path);
    if (!r.node) {
        problems.fromTemplates(r.errors);
        problems.own(fileOf(engine, path) + ": not loaded");
        return nullptr;
    }
    T* goods = r.node->getComponent<T>();
    if (!goods) {
        problems.own(fileOf(engine, path) + ": the root node carries no " + KindOf<T>::type + " component");
        return nullptr;
    }
    goods->setTemplatePath(path);
    // The record owns its whole node tree; every list hands out the same shared record.
    std::shared_ptr<Node> owner(r.node.release());
    // The aliasing constructor makes the pointer address the component while sharing ownership of
    // the node, so the tree lives until the last holder of the record lets go.
    std::shared_ptr<T> record(owner, goods);
    // Stored as a weak_ptr, so the record does not keep itself alive.
    goods->setCatalogueRecord(record);
    return record;
}

// Ids are unique within a kind; rooms are also unique by scene name.
template <class T>
std::string clashWith(const std::vector<std::shared_ptr<T>>& known, const T& record) {
    for (const auto& other : known) {
        if (other->id == record.id)
            return "duplicate id \"" + record.id + "\" (also in " + other->templatePath() + ")";
        // Must be `if constexpr`: the other kinds need not have a `level` member for this to
        // compile.
        if constexpr (std::is_same_v<T, Level>)
            if (other->level == record.level)
                return "duplicate level \"" + record.level + "\" (also in " + other->templatePath() + ")";
    }
    return {};
}

// Loads a folder in name order, reporting and leaving out faulty files. If A.json and B.json carry
// the same id, A stays and B is dropped with a message that names A's template.
template <class T>
std::vector<std::shared_ptr<T>> loadFolder(Engine& engine, const std::string& folder, bool skipItemList,
                                           Problems& problems) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& name : templateNames(engine, folder, skipItemList)) {
        std::string path = DefaultPaths::join(folder, name);
        auto record = loadRecord<T>(engine, path, problems);
        if (!record) continue;
        if (std::string clash = clashWith(out, *record); !clash.empty()) {
            problems.own(fileOf(engine, path) + ": " + clash);
            continue;
        }
        out.push_back(std::move(record));
    }
    return out;
}

std::string itemListPath() {
    return DefaultPaths::join(DefaultPaths::ITEMS_TEMPLATES_PATH, DefaultPaths::ITEMS_LIST_NAME);
}

// The item list: {"items": [names]}.
std::optional<std::vector<std::string>> readItemList(Engine& engine, Problems& problems) {
    const std::string path = itemListPath();
    const std::string file = fileOf(engine, path);
    auto text = engine.resources().text(path);
    if (!text) {
        problems.own(file + ": the item list is missing");
        return std::nullopt;
    }
    // Exceptions are off, so malformed text comes back as a discarded value, tested next.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.own(file + ": not a JSON object");
        return std::nullopt;
    }
    // Faults are gathered instead of returning at the first one, so one run names them all. For
    // {"items": ["A", 3, ""]} entries 1 and 2 are reported and the result is nullopt, not a list
    // with just "A".
    bool ok = true;
    for (const auto& [key, _] : doc.items()) {
        if (key != "items") {
            problems.own(file + ": unknown field \"" + key + "\"");
            ok = false;
        }
    }
    auto list = doc.find("items");
    if (list == doc.end() || !list->is_array()) {
        problems.own(file + ": field \"items\": expected a list of template names");
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            problems.own(file + ": entry " + std::to_string(i) + ": expected a template name");
            ok = false;
            continue;
        }
        names.push_back(entry.get<std::string>());
    }
    if (!ok) return std::nullopt;
    return names;
}

void finishItems() {
    Store& s = store();
    // Cleared before the callbacks run, so one that calls asyncLoadItems again is answered at once
    // instead of being queued.
    s.itemsLoading = false;
    // Moved out first because a callback may change the Store's own list, which would invalidate
    // the loop.
    auto waiting = std::move(s.itemsWaiting);
    s.itemsWaiting.clear();
    for (auto& done : waiting)
        if (done) done();
}

// Adds one listed item, taken from the kept records if its path is there, otherwise built from its
// template.
void loadOneItem(Engine& engine, const std::string& name) {
    Store& s = store();
    Problems problems{s.errors};
    std::string path = DefaultPaths::join(DefaultPaths::ITEMS_TEMPLATES_PATH, name);
    std::shared_ptr<ItemWithCells> record;
    if (s.kept)
        if (auto it = s.kept->items.find(path); it != s.kept->items.end()) record = it->second;
    if (!record) record = loadRecord<ItemWithCells>(engine, path, problems);
    if (record) {
        // Kept records are checked too: a name listed twice finds the same record again and fails
        // here as a duplicate id.
        if (std::string clash = clashWith(s.items, *record); !clash.empty()) {
            problems.own(itemListPath() + ".json: entry \"" + name + "\": " + clash);
            record.reset();
        }
    }
    if (!record) {
        // The routine still goes on to the remaining names, so their faults are reported as well.
        s.itemsFailed = true;
        return;
    }
    s.items.push_back(std::move(record));
    // The record is already in the list, so the callbacks see all items. After a failure this is
    // not reached: with 3 names and one bad, the size stops at 2.
    if (!s.itemsFailed && s.items.size() == s.expectedItems) finishItems();
}

// Without items there is no game: the start stops and names every file at fault.
void failItemsStart() {
    // Takes every error in the Store, including those of bowls, levels or exchanges queried
    // earlier.
    std::string why = "The item catalogue could not be loaded:";
    for (const std::string& e : store().errors) why += "\n  " + e;
    failStart(why);
    startupHooks().startStopped = true;  // the items are the last thing the start loads
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Routine loadItems(std::vector<std::string> names, uint64_t generation, std::weak_ptr<const char> life) {
    size_t loaded = 0;
    for (const std::string& name : names) {
        Engine* engine = Engine::instance();
        // Checked anew for each name, since the game may have changed while the routine was
        // suspended. The generation alone is not enough: the Store of another game also starts at
        // 0, so `life` has to be tested first.
        if (!engine || life.expired() || store().generation != generation) co_return;
        loadOneItem(*engine, name);
        // 100 names pause after 48 and 96 and end in the third batch; 96 names pause only after
        // 48, because nothing is left to wait for after the last one.
        if (++loaded % ItemsPerFrame == 0 && loaded < names.size()) co_await nextFrame();
    }
    // The last item may have run the waiting callbacks, which can reset the catalogue. On success
    // nothing remains to do here, as finishItems has already run.
    if (life.expired() || store().generation != generation) co_return;
    if (store().itemsFailed) {
        store().itemsLoading = false;
        log::error(
            "Goods catalogue: the item catalogue could not be loaded (see the errors above); the game cannot "
            "start");
        failItemsStart();
    }
}

// Fills the slot on first use, from the kept list if there is one, else from the folder. `kept` is
// null without an earlier game, and `*kept` is empty if that game never loaded this folder.
// Copying the list copies pointers, so the records stay shared.
template <class T>
const std::vector<std::shared_ptr<T>>& lazyFolder(
    std::optional<std::vector<std::shared_ptr<T>>>& slot, const char* folder,
    const std::optional<std::vector<std::shared_ptr<T>>>* kept) {
    // Gives the reference something to refer to when there is no engine. The slot stays empty
    // then, so a later call tries again.
    static const std::vector<std::shared_ptr<T>> none;
    if (!slot && kept && *kept) slot = **kept;
    if (!slot) {
        Engine* engine = Engine::instance();
        if (!engine) {
            log::error(std::string("Goods catalogue: no engine to load ") + folder + " with");
            return none;
        }
        Problems problems{store().errors};
        slot = loadFolder<T>(*engine, folder, false, problems);
    }
    return *slot;
}

// Linear search in list order; null when nothing matches.
template <class T, class Pred>
std::shared_ptr<T> firstOf(const std::vector<std::shared_ptr<T>>& list, Pred pred) {
    for (const auto& g : list)
        if (pred(*g)) return g;
    return nullptr;
}

}  // namespace

// ---- loading ----

void GoodsCatalogue::prefetchItems() {
    Store& s = store();
    Engine* engine = Engine::instance();
    if (s.itemsCreated || !engine) return;
    // Its problems are found and reported by the load itself.
    std::vector<std::string> ignored;
    Problems problems{ignored, false};
    auto names = readItemList(*engine, problems);
    if (!names) return;
    std::vector<std::string> paths;
    for (const std::string& name : *names)
        paths.push_back(DefaultPaths::join(DefaultPaths::ITEMS_TEMPLATES_PATH, name));
    engine->templates().prefetch(paths);
}

void GameState::asyncLoadItems(std::function<void()> loadFinished) {
    Store& s = store();
    // Has to come before the itemsCreated test: that flag is already set during a load, and the
    // caller would be told too early that the items are there.
    if (s.itemsLoading) {
        s.itemsWaiting.push_back(std::move(loadFinished));
        return;
    }
    if (s.itemsCreated) {
        // Loaded before (or loaded at once by an early query): nothing left to wait for.
        if (!s.itemsFailed && loadFinished) loadFinished();
        return;
    }
    Engine* engine = Engine::instance();
    // No flag has been set yet, so a later call can still start the load; this callback is
    // dropped.
    if (!engine) {
        log::error("Goods catalogue: no engine to load the items with");
        return;
    }
    Problems problems{s.errors};
    auto names = readItemList(*engine, problems);
    s.itemsCreated = true;
    s.items = {};
    if (!names) {
        s.itemsFailed = true;
        log::error("Goods catalogue: the item catalogue could not be loaded; the game cannot start");
        failItemsStart();
        return;
    }
    s.expectedItems = names->size();
    s.items.reserve(names->size());
    s.itemsLoading = true;
    s.itemsWaiting.push_back(std::move(loadFinished));
    // With no names the routine would never reach loadOneItem, which is what normally finishes the
    // load.
    if (names->empty()) {
        finishItems();
        return;
    }
    engine->startRoutine(loadItems(std::move(*names), s.generation, s.life), "LoadItems");
}

// A query before asyncLoadItems loads the whole folder at once, in file name order and without the
// item list; bad files are left out and do not set itemsFailed. While the routine is running, the
// list holds just the items loaded so far.
const std::vector<std::shared_ptr<ItemWithCells>>& GameState::getAllItems() {
    Store& s = store();
    if (!s.itemsCreated) {
        Engine* engine = Engine::instance();
        if (!engine) {
            log::error("Goods catalogue: no engine to load the items with");
            return s.items;
        }
        Problems problems{s.errors};
        s.items = loadFolder<ItemWithCells>(*engine, DefaultPaths::ITEMS_TEMPLATES_PATH, true, problems);
        s.expectedItems = s.items.size();
        s.itemsCreated = true;
    }
    return s.items;
}

const std::vector<std::shared_ptr<Bowl>>& GameState::getBowls() {
    Store& s = store();
    return lazyFolder(s.bowls, DefaultPaths::BOWLS_TEMPLATES_PATH, s.kept ? &s.kept->bowls : nullptr);
}

const std::vector<std::shared_ptr<Level>>& GameState::getAllLevels() {
    Store& s = store();
    return lazyFolder(s.levels, DefaultPaths::LEVELS_TEMPLATES_PATH, s.kept ? &s.kept->levels : nullptr);
}

const std::vector<std::shared_ptr<Exchange>>& GameState::getAllExchanges() {
    Store& s = store();
    return lazyFolder(s.exchanges, DefaultPaths::EXCHANGE_TEMPLATES_PATH,
                      s.kept ? &s.kept->exchanges : nullptr);
}

std::shared_ptr<ItemWithCells> GameState::getItemById(const std::string& id) {
    return firstOf(getAllItems(), [&](const ItemWithCells& g) { return g.id == id; });
}

std::shared_ptr<Bowl> GameState::getBowlById(const std::string& id) {
    return firstOf(getBowls(), [&](const Bowl& g) { return g.id == id; });
}

// Matches the `level` field, whereas GoodsCatalogue::find looks rooms up by their goods id.
std::shared_ptr<Level> GameState::getLevelByLevelId(const std::string& levelId) {
    return firstOf(getAllLevels(), [&](const Level& g) { return g.level == levelId; });
}

// ---- GoodsCatalogue ----

std::shared_ptr<Goods> GoodsCatalogue::find(GoodsType kind, const std::string& id) {
    switch (kind) {
        case GoodsType::item:
            return GameState::getItemById(id);
        case GoodsType::food:
            return GameState::getBowlById(id);
        case GoodsType::exchange:
            return firstOf(GameState::getAllExchanges(), [&](const Exchange& g) { return g.id == id; });
        case GoodsType::interior:
            return firstOf(GameState::getAllLevels(), [&](const Level& g) { return g.id == id; });
        case GoodsType::all:
            break;
    }
    return nullptr;
}

const std::vector<std::string>& GoodsCatalogue::errors() {
    return store().errors;
}

bool GoodsCatalogue::itemLoadFailed() {
    return store().itemsFailed;
}

std::vector<std::string> GoodsCatalogue::validate(Engine& engine) {
    std::vector<std::string> errors;
    Problems problems{errors, false};

    const std::string listFile = fileOf(engine, itemListPath());
    auto files = templateNames(engine, DefaultPaths::ITEMS_TEMPLATES_PATH, true);
    // An unreadable list skips only the comparison with the folder; the templates below are
    // checked regardless.
    if (auto names = readItemList(engine, problems)) {
        std::set<std::string> seen;
        for (const auto& name : *names) {
            if (!seen.insert(name).second) problems.own(listFile + ": entry \"" + name + "\" is named twice");
            if (!std::binary_search(files.begin(), files.end(), name))
                problems.own(listFile + ": entry \"" + name + "\": no template " +
                             DefaultPaths::join(DefaultPaths::ITEMS_TEMPLATES_PATH, name) + ".json");
        }
        for (const auto& file : files)
            if (!seen.count(file))
                problems.own(DefaultPaths::join(DefaultPaths::ITEMS_TEMPLATES_PATH, file) +
                             ".json: not named in the item list " + listFile);
    }
    // Only the problems are wanted, so the records are discarded. This also covers templates that
    // the list does not name.
    loadFolder<ItemWithCells>(engine, DefaultPaths::ITEMS_TEMPLATES_PATH, true, problems);
    auto bowls = loadFolder<Bowl>(engine, DefaultPaths::BOWLS_TEMPLATES_PATH, false, problems);
    // A required bowl whose template fails to load counts as missing too, so it gives a message
    // for each.
    for (const char* required : RequiredBowls)
        if (!firstOf(bowls, [&](const Bowl& b) { return b.id == required; }))
            problems.own(std::string(DefaultPaths::BOWLS_TEMPLATES_PATH) + ": the food kind \"" + required +
                         "\" is missing");
    loadFolder<Exchange>(engine, DefaultPaths::EXCHANGE_TEMPLATES_PATH, false, problems);
    loadFolder<Level>(engine, DefaultPaths::LEVELS_TEMPLATES_PATH, false, problems);
    return errors;
}

std::shared_ptr<const GoodsCatalogue::Kept> GoodsCatalogue::keep() {
    const Store& s = store();
    // During a load the items are incomplete, and after a fault a later game would take over the
    // gap without its message.
    if (!s.errors.empty() || s.itemsFailed || s.itemsLoading) return nullptr;
    auto kept = std::make_shared<Kept>();
    // Starts from what this game was given, so folders it never queried are still passed on.
    if (s.kept) *kept = *s.kept;
    for (const auto& item : s.items) kept->items[item->templatePath()] = item;
    if (s.bowls) kept->bowls = s.bowls;
    if (s.levels) kept->levels = s.levels;
    if (s.exchanges) kept->exchanges = s.exchanges;
    return kept;
}

// Call it before the first load or query: lists that are already filled do not look at the kept
// records.
void GoodsCatalogue::reuse(std::shared_ptr<const Kept> kept) {
    store().kept = std::move(kept);
}

void GoodsCatalogue::reset() {
    Store& s = store();
    s.kept.reset();
    // A routine still under way sees the new number at its next check and ends without touching
    // the emptied lists.
    ++s.generation;
    s.itemsCreated = false;
    s.itemsLoading = false;
    s.itemsFailed = false;
    s.expectedItems = 0;
    s.items = {};
    // The waiting callbacks are dropped without being called.
    s.itemsWaiting.clear();
    // Destroys the list itself, so references returned by getBowls end here; the same goes for
    // levels and exchanges below.
    s.bowls.reset();
    s.levels.reset();
    s.exchanges.reset();
    s.errors.clear();
}

}  // namespace pawvilla
