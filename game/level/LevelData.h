#pragma once
// The data a level scene is built from: its pictures, its two groups of places (each sharing one
// food place), the pair containers, the extension zone, the hat pictures and the decorations.
// One JSON file per level; the format is described in docs/content-format.md.
//
// Positions are room units: the room picture is 1080 x 1920, measured from its top-left corner
// with y pointing down, the way the art is drawn.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace pawvilla {

struct LevelPlace {
    std::string uniqueId;
    bool spaceForFood = false;
    bool spaceForLargeItem = false;
    bool spaceForUniqueCat = false;
    Vec2 anchor;  // where an item's anchor (the middle of its floor line) goes
    Vec2 box;     // width and height kept clear above the anchor
    // An item authored at the place (the special guests' seat), with the ids of its cells.
    std::string authoredItem;
    std::vector<std::string> authoredCells;
};

struct LevelSpaceGroup {
    std::string name;
    std::string spaceForBowl;  // the group's food place
    std::vector<LevelPlace> spaces;
};

struct LevelPairContainer {
    std::string id;
    std::vector<std::string> spaces;
};

struct LevelDecoration {
    std::string name;
    std::string picture;
    Vec2 position;  // where the pivot goes
    Vec2 pivot;     // fraction of the picture from its top-left corner (y down); 0, 0 by default
    Vec2 size;      // 0: the picture's own size
    // "back": between the backdrop and the room picture (seen through the windows);
    // "front": over the items and cats.
    std::string layer = "front";
    bool active = true;
    // A programmed motion by name, with its field values; empty: the decoration stands still.
    std::string motion;
    nlohmann::json motionFields = nlohmann::json::object();
};

struct LevelData {
    std::string file;
    std::string scene;
    std::string backdrop;
    std::string room;
    std::string extensionLocked;
    Rect extensionZone;  // min = top-left corner
    // In the order the visit generator counts them: the extension zone first, the start room
    // second.
    std::vector<LevelSpaceGroup> spaceGroups;
    std::vector<LevelPairContainer> pairContainers;
    std::vector<std::string> hats;
    std::vector<LevelDecoration> decorations;

    const LevelPlace* findPlace(const std::string& id) const;
    const LevelPairContainer* pairOf(const std::string& placeId) const;
    // Whether a point (room units, y down) lies inside the extension zone.
    bool inExtensionZone(Vec2 point) const;
    // Every place and cell id the level itself declares, in file order.
    std::vector<std::string> declaredIds() const;
};

struct LevelReadResult {
    std::optional<LevelData> level;
    std::vector<std::string> errors;  // each starts with the file name
    bool ok() const { return errors.empty(); }
};

// The room picture's size in room units.
inline constexpr Vec2 kRoomSize{1080, 1920};
// Index of each group in `spaceGroups`.
inline constexpr size_t kExtensionGroup = 0;
inline constexpr size_t kStartRoomGroup = 1;

// Reads one level file. Unknown members, wrong types, missing ids, an id used twice, a group
// whose food place is not one of its own food places, and pair containers naming unknown places
// (or places of two groups) are errors; any error leaves `level` empty.
LevelReadResult readLevelData(std::string_view text, const std::string& file);

// Cell ids that items shown in this level may bring (the catalogue's cells) must not meet the
// level's own ids nor each other. `itemCells` holds (item id, cell id) pairs.
std::vector<std::string> checkLevelIds(const LevelData& level,
                                       const std::vector<std::pair<std::string, std::string>>& itemCells);

}  // namespace pawvilla
