#pragma once
// One place of a level where goods can stand: a food place (bowls only), a place for large
// items, a place for small ones, or a special guest's seat (which never shows goods and never
// accepts any). Its id is the UniqueId on the same node; stored placements and food amounts
// refer to it.
//
// While placing, a place that accepts the goods being placed shows its ring and takes taps;
// the tap goes to its listener, the level's placement controller.
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Goods;
class Node;
class SpaceToPlaceItem;
class TwoSpacesContainer;

class OnSpaceClickedListener {
public:
    virtual ~OnSpaceClickedListener() = default;
    virtual void onSpaceClicked(SpaceToPlaceItem& space) = 0;
};

class SpaceToPlaceItem : public Component, public TapHandler {
public:
    bool spaceForFood = false;
    bool spaceForLargeItem = false;
    bool spaceForUniqueCat = false;
    // Inside the level's extension zone; worked out when the place starts.
    bool isInExtensionZone = false;
    // The pair container this place belongs to (its direct parent), found when it starts.
    Ref<TwoSpacesContainer> container;
    // Where the shown copy is put: a holder at the place's position in the items layer.
    Ref<Node> itemContainer;
    // The copy shown here now.
    Ref<Goods> item;
    // The ring shown while the place accepts the goods being placed.
    Ref<Node> circle;
    OnSpaceClickedListener* listener = nullptr;

    const std::string& getSpaceId() const;
    void setItemContainer(Node& holder);
    // Shows a fresh copy of `goods` here in place of the current one (none: shows nothing).
    // With `animation` the copy pops in. A guest's seat shows nothing and returns null.
    Goods* setItem(const std::shared_ptr<Goods>& goods, bool animation);
    // Takes an item authored at the place as its shown copy (a guest's seat keeps its own).
    void adoptAuthoredItem(Goods& authored);
    // Free for another item: nothing shown, usable, not a food place, and no item of its pair
    // stands in its way.
    bool isSpaceFree() const;
    // Usable: outside the extension zone always, inside it once the level is expanded.
    bool isExpanded() const;
    // Tells the pair container that an item is being placed here.
    void notifyContainter();
    // Shows the ring and takes taps exactly while `accepts`.
    void setAccepting(bool accepts);
    bool isAccepting() const { return accepting_; }
    bool showsGoods() const { return item.get() != nullptr; }

    void start() override;
    void onTap(const PointerEventData& e) override;

    // Looks up the extension zone and the pair container (start() does it too).
    void findSurroundings();

private:
    mutable std::optional<std::string> spaceId_;
    bool accepting_ = false;
    bool surroundingsFound_ = false;
};

}  // namespace pawvilla
