#pragma once
// The sulking guest: a player who keeps moving house (three room changes within three days) or
// who sends cats away by taking their item, finds Smokey sulking on the room's empty spot for a
// day after that.
#include <vector>

#include "base/DateTime.h"
#include "game/guests/GuestConditions.h"

namespace pawvilla {

class ItemWithCells;

class SmokeyAppearance {
public:
    // How long the sulking lasts from the moment that caused it.
    static constexpr double kSulkHours = 24;
    // Room changes that make the guest sulk, and the days they must fall within.
    static constexpr size_t kLevelChanges = 3;
    static constexpr double kLevelChangeDays = 3;
    // A recorded end this close to the wanted one is left as it is.
    static constexpr double kEndToleranceMinutes = 5;

    // Brings the guest onto the first of `items` called "EmptyItem" that takes it, or moves the
    // end of its visit to a day after the cause. Run when a level opens and after a placement.
    static void updateSmokeyState(GuestFlags& flags, const std::vector<ItemWithCells*>& items,
                                  const DateTime& now);
    // The same for the items of the open scene.
    static void updateSmokeyState(GuestFlags& flags);
};

}  // namespace pawvilla
