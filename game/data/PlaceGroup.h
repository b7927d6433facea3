#pragma once
// The ids of one group of places of a level (the places that share a food place), as the
// placement records need them: placing an item into a group where nothing stands yet starts
// cats coming to it.
#include <string>
#include <vector>

namespace pawvilla {

struct PlaceGroup {
    std::vector<std::string> spaceIds;

    bool containsSpace(const std::string& spaceId) const {
        for (const auto& s : spaceIds)
            if (s == spaceId) return true;
        return false;
    }
};

}  // namespace pawvilla
