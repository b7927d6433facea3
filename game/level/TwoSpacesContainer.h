#pragma once
// Overlapping places of which only one may be used when a large item is involved: a large
// place and the small places under it. Setting an item into one of them clears the others
// that a large item touches.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class SpaceToPlaceItem;

class TwoSpacesContainer : public Component {
public:
    // Its child places, collected when it starts (or when the level is built).
    std::vector<Ref<SpaceToPlaceItem>> spaces;

    void collectSpaces();
    std::vector<SpaceToPlaceItem*> getSpaces() const;
    // An item is being set into `space`: every other place of the pair where a large item is
    // involved (at either place) loses its item and that item's cats.
    void itemPlaced(SpaceToPlaceItem& space);

    void start() override;
};

}  // namespace pawvilla
