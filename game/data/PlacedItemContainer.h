#pragma once
// The stored placement documents of a level: which item (or food kind) stands at which place.
// The JSON form is the save's own: members in field order, written compactly, e.g.
//   {"locations":[{"item_id":"S_Basket1","space_id":"place_3"}]}
// Readers accept any whitespace, missing members (read as empty) and an empty array.
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

struct Location {
    std::string item_id;
    std::string space_id;

    Location() = default;
    Location(std::string itemId, std::string spaceId)
        : item_id(std::move(itemId)), space_id(std::move(spaceId)) {}
    bool operator==(const Location&) const = default;
};

struct PlacedItemContainer {
    // In placement order: a new placement is appended.
    std::vector<Location> locations;

    // What a level with nothing placed reads as, in the form the game writes it itself.
    static constexpr char emptyDocument[] = "{\"locations\": []}";

    std::string toJson() const;
    // None when the text is not such a document (not JSON, or a list of the wrong kind). Empty
    // text reads as the empty document. A location that cannot be read (not an object, or an id
    // that is not text) is left out and counted in `skipped` when given: one bad record must not
    // empty a whole room.
    static std::optional<PlacedItemContainer> fromJson(const std::string& text, size_t* skipped = nullptr);
};

}  // namespace pawvilla
