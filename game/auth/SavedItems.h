#pragma once
// The cloud copy of what a player owns: the bought items, the owned rooms and the expanded
// rooms. Written with its fields in this order.
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

struct SavedItems {
    std::optional<std::string> UserIID;  // the user signed in when it was written
    std::vector<std::string> items;
    std::vector<std::string> levels;
    std::vector<std::string> expanded_levels;

    std::string toJson() const;
    // None for text that is not JSON or not such a record (a field of the wrong kind, say).
    static std::optional<SavedItems> parse(const std::string& json);
};

}  // namespace pawvilla
