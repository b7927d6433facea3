#pragma once
// The placement controller of a level: when the level opens it shows every place with the goods
// stored for it, sets down the bowls carried from the previous room and, when a goods was
// handed over from a list, waits for the player to choose a place for it (placing mode: the
// places that accept it show their rings, the cancel button replaces the regular interface).
// It also removes items on a long press and opens the refill dialog when a bowl is tapped.
//
// One per level scene; a second one removes itself.
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "game/data/PlaceGroup.h"
#include "game/goods/BowlCarrier.h"
#include "game/level/SpaceToPlaceItem.h"

namespace pawvilla {

class Bowl;
class Goods;
class ItemWithCells;
class Node;
class SpaceGroup;

class PlacingScript : public SingletonComponent<PlacingScript, SingletonScope::Scene>,
                      public OnSpaceClickedListener {
public:
    static constexpr double kReturnDelaySeconds = 0.32;

    // The goods waiting for a place, taken from the item-to-place slot when the level opens.
    std::shared_ptr<Goods> itemToPlace;
    // Every place of every group of the level, in group order, then place order.
    std::vector<Ref<SpaceToPlaceItem>> activeSpaces;
    // The place that just received an item: its new copy pops in.
    Ref<SpaceToPlaceItem> updatedSpace;
    bool returningToPrevScene = false;

    // Set by the level's builder.
    Ref<Node> itemsLayer;        // holders for the shown copies go here
    Ref<Node> placingInterface;  // the cancel button and its hint, shown while placing
    Ref<Node> regularInterface;  // the level's buttons and balances, hidden while placing

    // --- requests that survive scene changes, consumed by the next level opening ---
    struct Requests {
        // Bowls carried from the previous room.
        std::vector<BowlCarrier> oldLevelBowls;
        // Open the refill dialog at once with this food selected.
        std::string bowlId;
        // Show this room's promotion again.
        std::string levelToShowPromo;
        bool showRating = false;
        bool scrollToExtensionZone = false;
        // Time of the last placement; the minimum date at start and after every pause.
        DateTime lastPlaceTime = DateTime::minValue();
    };
    static Requests& requests();
    static void resetRequests();

    // Rebuilds every shown copy from the stored placements.
    void updateSceneState();
    // Works out which places accept the goods being placed.
    void updateSpacesState();
    void onSpaceClicked(SpaceToPlaceItem& space) override;
    // Leaves placing mode (also the cancel button).
    void hideSpaces();
    const std::shared_ptr<Goods>& getItem() const { return itemToPlace; }

    // The tests of the return rule.
    int getFreeSpacesCount() const;
    bool canBuySomethingElse() const;
    int getUnusedItemsCount() const;

    // Sets down the bowls carried from the previous room.
    void replaceBowls();

    // The places that still exist.
    std::vector<SpaceToPlaceItem*> getActiveSpaces() const;
    // The level's groups, in the level's order, and the same as the placement records need them.
    std::vector<SpaceGroup*> getSpaceGroups() const;
    std::vector<PlaceGroup> placeGroups() const;

    // A shown bowl was tapped: the refill dialog, unless something is being placed.
    void onBowlClicked(Bowl& bowl, const std::string& spaceId);
    // A long press on a shown item: asks whether to take it away.
    void onItemLongPress(ItemWithCells& item);

    void awake() override;
    void start() override;
    void onPause() override;
    void onDestroy() override;

private:
    Routine returnToPreviousScene();

    std::vector<Subscription> copySubscriptions_;
    Subscription busyProbe_;
    Subscription cancelClick_;
};

}  // namespace pawvilla
