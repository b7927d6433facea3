#pragma once
// What the wallet and the placement records ask of features built on their own: visits, the
// hotel rating, notifications, the cloud copy, the level's scene and the items' cells. Those
// features set their hook when they start; a hook left empty is skipped (and a question left
// unanswered reads as "nothing there").
#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/data/PlaceGroup.h"
#include "game/goods/BowlCarrier.h"

namespace pawvilla {

class ItemWithCells;

// The parts of the hotel rating that follow the placed goods.
enum class RatingPart { Objects, Capacity, Food, Interior };

// The local notifications the placement records plan or cancel.
enum class GoodsNotification { Visitor, CoinsReminder };

struct GoodsHooks {
    // --- visits ---
    // Cats start coming to the group of this place.
    std::function<void(const std::string& spaceId)> startGeneration;
    // The cats on the item's cells leave without paying.
    std::function<void(const std::string& itemId)> removeCatsFromItem;
    // Every visit in progress ends (the player moved to another room).
    std::function<void()> clearVisits;

    // --- the items' cells ---
    // Ids of the item's cells with an enabled animation outside `animations` (`blackList`) or
    // inside it.
    std::function<std::vector<std::string>(const ItemWithCells& item,
                                           const std::vector<std::string>& animations, bool blackList)>
        cellsWithAnimationSupport;

    // --- the hotel rating ---
    std::function<void(RatingPart part)> recomputeRating;
    // After a room change: the rating last shown becomes the new room's, and the level does not
    // ask to show the rating.
    std::function<void(const std::string& level)> resetShownRating;

    // --- notifications ---
    std::function<void(GoodsNotification kind)> cancelNotification;
    // A visitor notification at the next gift item time.
    std::function<void(const DateTime& at)> planVisitorNotification;

    // --- account ---
    std::function<void()> updateCloudCopy;

    // --- the level's scene ---
    // The groups of places of the open level, in the level's order.
    std::function<std::vector<PlaceGroup>()> levelSpaceGroups;
    // The bowls of the room just left that still hold food; the next level sets them down.
    std::function<void(std::vector<BowlCarrier> bowls)> handOverOldLevelBowls;
    std::function<void()> resetLevelScroller;
};

GoodsHooks& goodsHooks();
// Empties every hook (tests start from nothing; features register again).
void resetGoodsHooks();

}  // namespace pawvilla
