#pragma once
// A group of places of a level that share one food place: items in the group eat from its
// bowl, and each group is one zone of the visit generator. A level has two, in this order: the
// extension zone, then the start room.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Bowl;
class SpaceToPlaceItem;

class SpaceGroup : public Component {
public:
    // The group's places, collected from its children when the level is built.
    std::vector<Ref<SpaceToPlaceItem>> spaces;
    Ref<SpaceToPlaceItem> spaceForBowl;

    // The places that still exist (a food place removes itself in one-bowl mode).
    std::vector<SpaceToPlaceItem*> getSpaces() const;
    bool containsSpace(const std::string& spaceId) const;
    // The bowl shown at the group's food place, or null.
    Bowl* getBowl() const;
    // Collects the places below this node, in tree order.
    void collectSpaces();
};

}  // namespace pawvilla
