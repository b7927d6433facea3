/*
 * Turns the text of one level file into a LevelData, or into a list of errors and no level at all.
 * The JSON is walked through nested ObjectReaders that append to one shared error list, then ids,
 * food places and pair containers are cross-checked over the filled structure. Reading goes on
 * after most errors, so one pass reports many of them; the level is handed out only if the list is
 * still empty at the end. checkLevelIds is a separate step for later, because it needs the cell
 * ids of items that the level file does not hold.
 */
#include "game/level/LevelData.h"

#include <map>
#include <set>

namespace pawvilla {
namespace {

using nlohmann::json;

// Reads the members of one JSON object, remembering which were asked for, so that whatever is
// left can be reported as unknown. Every message names the file and the entry.
class ObjectReader {
public:
    // The JSON object and the error list are held by reference, so both must outlive the reader.
    ObjectReader(const json& object, std::string where, std::vector<std::string>& errors)
        : object_(object), where_(std::move(where)), errors_(errors) {}

    // Unknown members are found on destruction, once every read is done. A reader therefore has to
    // go out of scope before anyone decides whether the error list is empty.
    ~ObjectReader() {
        if (!object_.is_object()) return;
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!read_.count(it.key())) error("unknown member \"" + it.key() + "\"");
    }

    // Callers check this first: on a non-object every take() quietly returns null, so the wrong
    // type is reported once here and not again for each required member.
    bool isObject() {
        if (object_.is_object()) return true;
        error("must be an object");
        return false;
    }

    // The key is remembered even when the member is absent or has the wrong type, so a mistyped
    // member is not also reported as unknown. The pointer leads into the parsed document and lives
    // as long as it does.
    const json* take(const std::string& key, bool required) {
        read_.insert(key);
        if (!object_.is_object()) return nullptr;
        auto it = object_.find(key);
        if (it == object_.end()) {
            if (required) error("\"" + key + "\" is missing");
            return nullptr;
        }
        return &*it;
    }

    // A JSON null counts as present with the wrong type, so it is an error even for an optional
    // member. An empty string passes, even when the member is required; callers that mind must
    // check for it.
    std::string string(const std::string& key, bool required = false, std::string fallback = {}) {
        const json* v = take(key, required);
        if (!v) return fallback;
        if (!v->is_string()) {
            error("\"" + key + "\" must be a string");
            return fallback;
        }
        return v->get<std::string>();
    }

    bool boolean(const std::string& key, bool fallback = false) {
        const json* v = take(key, false);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            error("\"" + key + "\" must be true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    float number(const std::string& key, bool required = false, float fallback = 0) {
        const json* v = take(key, required);
        if (!v) return fallback;
        if (!v->is_number()) {
            error("\"" + key + "\" must be a number");
            return fallback;
        }
        return v->get<float>();
    }

    // One element of the wrong type drops the whole list, so callers get either all the strings or
    // none, not a shortened list whose positions have shifted.
    std::vector<std::string> strings(const std::string& key) {
        std::vector<std::string> out;
        const json* v = take(key, false);
        if (!v) return out;
        if (!v->is_array()) {
            error("\"" + key + "\" must be a list of strings");
            return out;
        }
        for (const json& e : *v) {
            if (!e.is_string()) {
                error("\"" + key + "\" must be a list of strings");
                return {};
            }
            out.push_back(e.get<std::string>());
        }
        return out;
    }

    // Only the outer type is checked; the elements are left to the caller, who reads each with its
    // own ObjectReader.
    const json* array(const std::string& key, bool required) {
        const json* v = take(key, required);
        if (v && !v->is_array()) {
            error("\"" + key + "\" must be a list");
            return nullptr;
        }
        return v;
    }

    void error(const std::string& message) { errors_.push_back(where_ + ": " + message); }
    const std::string& where() const { return where_; }

private:
    const json& object_;
    std::string where_;
    std::vector<std::string>& errors_;
    std::set<std::string> read_;
};

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Returns whatever could be read even after errors, so that the cross-checks still see the place
// and its id. An entry that is not an object gives a default place with an empty id.
LevelPlace readPlace(const json& j, const std::string& where, std::vector<std::string>& errors) {
    LevelPlace p;
    ObjectReader r(j, where, errors);
    if (!r.isObject()) return p;
    p.uniqueId = r.string("uniqueId", true);
    p.spaceForFood = r.boolean("spaceForFood");
    p.spaceForLargeItem = r.boolean("spaceForLargeItem");
    p.spaceForUniqueCat = r.boolean("spaceForUniqueCat");
    p.anchor = {r.number("x", true), r.number("y", true)};
    p.box = {r.number("w", true), r.number("h", true)};
    p.authoredItem = r.string("item");
    p.authoredCells = r.strings("cells");
    // The second take() only asks whether the member is there: a missing id was reported above and
    // should not be called empty as well.
    if (p.uniqueId.empty() && r.take("uniqueId", false)) r.error("\"uniqueId\" is empty");
    // Counts the flags that are set: food and large item together make 2 and are refused, while 0
    // is an ordinary place.
    if (int(p.spaceForFood) + int(p.spaceForLargeItem) + int(p.spaceForUniqueCat) > 1)
        r.error("a place is a food place, a large-item place or a guest place, not several");
    if (!p.authoredItem.empty() && !p.spaceForUniqueCat)
        r.error("only a special guest's place has an authored item");
    if (p.authoredItem.empty() && !p.authoredCells.empty())
        r.error("\"cells\" belong to an authored \"item\"");
    if (!p.authoredItem.empty() && p.authoredCells.empty()) r.error("the authored item needs its \"cells\"");
    return p;
}

}  // namespace

// Searches in file order and returns the first match. The pointer leads into `spaceGroups`, so it
// is good only while this LevelData lives and its vectors are not changed.
const LevelPlace* LevelData::findPlace(const std::string& id) const {
    for (const auto& g : spaceGroups)
        for (const auto& p : g.spaces)
            if (p.uniqueId == id) return &p;
    return nullptr;
}

// Null means that the place stands on its own. readLevelData refuses a place listed in two
// containers, so in a level it hands out the first match is the only one.
const LevelPairContainer* LevelData::pairOf(const std::string& placeId) const {
    for (const auto& c : pairContainers)
        for (const auto& s : c.spaces)
            if (s == placeId) return &c;
    return nullptr;
}

// A zone without width or height is treated as no zone, so even a point exactly on its corner is
// outside.
bool LevelData::inExtensionZone(Vec2 point) const {
    return extensionZone.size.x > 0 && extensionZone.size.y > 0 && extensionZone.contains(point);
}

// Each place id is followed by the ids of its authored cells. The ids of pair containers are not
// part of the list.
std::vector<std::string> LevelData::declaredIds() const {
    std::vector<std::string> ids;
    for (const auto& g : spaceGroups)
        for (const auto& p : g.spaces) {
            ids.push_back(p.uniqueId);
            for (const auto& c : p.authoredCells) ids.push_back(c);
        }
    return ids;
}

LevelReadResult readLevelData(std::string_view text, const std::string& file) {
    LevelReadResult result;
    auto& errors = result.errors;
    // With exceptions switched off, a syntax error comes back as a discarded value, which is
    // tested next, instead of being thrown.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        errors.push_back(file + ": not a JSON document");
        return result;
    }

    LevelData level;
    level.file = file;
    {
        // The block around this reader ends before the cross-checks, so its destructor has added
        // the unknown top-level members by the time the error list is tested at the end.
        ObjectReader r(doc, file, errors);
        if (!r.isObject()) return result;
        level.scene = r.string("scene", true);

        if (const json* pictures = r.take("pictures", true)) {
            ObjectReader pr(*pictures, file + ": pictures", errors);
            if (pr.isObject()) {
                level.backdrop = pr.string("backdrop", true);
                level.room = pr.string("room", true);
                level.extensionLocked = pr.string("extensionLocked");
            }
        }

        if (const json* zone = r.take("extensionZone", true)) {
            ObjectReader zr(*zone, file + ": extensionZone", errors);
            if (zr.isObject())
                level.extensionZone = {{zr.number("x", true), zr.number("y", true)},
                                       {zr.number("w", true), zr.number("h", true)}};
        }

        if (const json* groups = r.array("spaceGroups", true)) {
            for (size_t gi = 0; gi < groups->size(); ++gi) {
                const std::string gwhere = file + ": spaceGroups[" + std::to_string(gi) + "]";
                ObjectReader gr((*groups)[gi], gwhere, errors);
                if (!gr.isObject()) continue;
                LevelSpaceGroup group;
                group.name = gr.string("name", true);
                group.spaceForBowl = gr.string("spaceForBowl", true);
                if (const json* spaces = gr.array("spaces", true)) {
                    for (size_t pi = 0; pi < spaces->size(); ++pi) {
                        std::string pwhere = gwhere + ".spaces[" + std::to_string(pi) + "]";
                        const json& pj = (*spaces)[pi];
                        // Adds the id to the location when it can be read, giving for example
                        // `spaceGroups[1].spaces[0] "sofa"`. The contains() test must come first,
                        // because indexing a const object with an absent key is undefined.
                        if (pj.is_object() && pj.contains("uniqueId") && pj["uniqueId"].is_string())
                            pwhere += " " + quoted(pj["uniqueId"].get<std::string>());
                        group.spaces.push_back(readPlace(pj, pwhere, errors));
                    }
                }
                level.spaceGroups.push_back(std::move(group));
            }
        }

        if (const json* pairs = r.array("pairContainers", false)) {
            for (size_t i = 0; i < pairs->size(); ++i) {
                ObjectReader cr((*pairs)[i], file + ": pairContainers[" + std::to_string(i) + "]", errors);
                if (!cr.isObject()) continue;
                LevelPairContainer c;
                c.id = cr.string("id", true);
                c.spaces = cr.strings("spaces");
                // A missing or malformed "spaces" comes back as an empty list, so it is refused
                // here too.
                if (c.spaces.size() < 2) cr.error("a pair container holds at least two places");
                level.pairContainers.push_back(std::move(c));
            }
        }

        level.hats = r.strings("hats");

        if (const json* decorations = r.array("decorations", false)) {
            for (size_t i = 0; i < decorations->size(); ++i) {
                ObjectReader dr((*decorations)[i], file + ": decorations[" + std::to_string(i) + "]", errors);
                if (!dr.isObject()) continue;
                LevelDecoration d;
                d.name = dr.string("name", true);
                d.picture = dr.string("picture", true);
                d.position = {dr.number("x", true), dr.number("y", true)};
                // Both sizes are optional and fall back to 0, which stands for the picture's own
                // size.
                d.size = {dr.number("w"), dr.number("h")};
                // Anything but exactly two numbers is an error; without the member the pivot keeps
                // its default.
                if (const json* pivot = dr.take("pivot", false)) {
                    if (pivot->is_array() && pivot->size() == 2 && (*pivot)[0].is_number() &&
                        (*pivot)[1].is_number())
                        d.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
                    else
                        dr.error("\"pivot\" must be [x, y]");
                }
                d.layer = dr.string("layer", false, "front");
                if (d.layer != "back" && d.layer != "front") dr.error("\"layer\" is \"back\" or \"front\"");
                d.active = dr.boolean("active", true);
                d.motion = dr.string("motion");
                // Only the outer type is checked here. The fields depend on the motion, so they
                // are passed on unread for whoever attaches it.
                if (const json* fields = dr.take("motionFields", false)) {
                    if (fields->is_object())
                        d.motionFields = *fields;
                    else
                        dr.error("\"motionFields\" must be an object");
                }
                level.decorations.push_back(std::move(d));
            }
        }
    }

    // Cross-checks: every id once, each group with its own food place, pairs inside one group.
    if (level.spaceGroups.size() != 2)
        errors.push_back(file + ": a level has two space groups (the extension zone, then the start room)");

    std::map<std::string, std::string> seen;  // id -> where it was first declared
    // Places, cells and pair containers share one set of ids. emplace() keeps the first owner, so
    // a third use of an id is still reported against the first one. Empty ids are skipped, so that
    // several unnamed entries do not seem to clash.
    auto declare = [&](const std::string& id, const std::string& where) {
        if (id.empty()) return;
        auto [it, inserted] = seen.emplace(id, where);
        if (!inserted)
            errors.push_back(file + ": " + where + ": id " + quoted(id) + " is already used by " +
                             it->second);
    };
    std::map<std::string, size_t> groupOf;
    for (size_t gi = 0; gi < level.spaceGroups.size(); ++gi) {
        const auto& g = level.spaceGroups[gi];
        const std::string gname = "spaceGroups[" + std::to_string(gi) + "]";
        int food = 0;
        bool bowlFound = false;
        for (const auto& p : g.spaces) {
            declare(p.uniqueId, gname + " place " + quoted(p.uniqueId));
            for (const auto& c : p.authoredCells)
                declare(c, gname + " place " + quoted(p.uniqueId) + " cell");
            // A repeated id overwrites the earlier group, but declare() has already recorded the
            // clash, so such a level is refused anyway.
            groupOf[p.uniqueId] = gi;
            if (p.spaceForFood) ++food;
            // Takes over the place's food flag, so a "spaceForBowl" that names an ordinary place
            // of the group is refused just like one that names no place.
            if (p.uniqueId == g.spaceForBowl) bowlFound = p.spaceForFood;
        }
        if (food != 1) errors.push_back(file + ": " + gname + ": a group has exactly one food place");
        if (!g.spaceForBowl.empty() && !bowlFound)
            errors.push_back(file + ": " + gname + ": \"spaceForBowl\" " + quoted(g.spaceForBowl) +
                             " is not a food place of this group");
    }
    // Shared by all the containers. It also catches a place that is listed twice in the same
    // container.
    std::set<std::string> paired;
    for (const auto& c : level.pairContainers) {
        declare(c.id, "pair container " + quoted(c.id));
        // Collects the distinct groups of the known places; unknown ones are reported and left
        // out, so they cannot count as a second group.
        std::set<size_t> groups;
        for (const auto& s : c.spaces) {
            auto it = groupOf.find(s);
            if (it == groupOf.end()) {
                errors.push_back(file + ": pair container " + quoted(c.id) + ": no place " + quoted(s));
                continue;
            }
            groups.insert(it->second);
            if (!paired.insert(s).second)
                errors.push_back(file + ": pair container " + quoted(c.id) + ": place " + quoted(s) +
                                 " is already in another pair container");
            // Food places and guest places may not be paired; large-item places may.
            if (const LevelPlace* p = level.findPlace(s); p && (p->spaceForFood || p->spaceForUniqueCat))
                errors.push_back(file + ": pair container " + quoted(c.id) + ": place " + quoted(s) +
                                 " takes no items");
        }
        if (groups.size() > 1)
            errors.push_back(file + ": pair container " + quoted(c.id) + " mixes places of two groups");
    }

    // The single point where a level is handed out: one error anywhere above leaves `level` empty.
    if (errors.empty()) result.level = std::move(level);
    return result;
}

// Level ids are entered first, so a clash with one names "the level" as the owner. After that the
// first item to bring a cell id keeps it: for (sofa, c1) and (bed, c1), the error is reported for
// bed and names sofa.
std::vector<std::string> checkLevelIds(const LevelData& level,
                                       const std::vector<std::pair<std::string, std::string>>& itemCells) {
    std::vector<std::string> errors;
    std::map<std::string, std::string> owner;
    for (const auto& id : level.declaredIds()) owner.emplace(id, "the level");
    for (const auto& [item, cell] : itemCells) {
        auto [it, inserted] = owner.emplace(cell, "item " + quoted(item));
        if (!inserted)
            errors.push_back(level.file + ": cell id " + quoted(cell) + " of item " + quoted(item) +
                             " is already used by " + it->second);
    }
    return errors;
}

}  // namespace pawvilla
