#include "game/guests/Guests.h"

#include <memory>

#include "game/guests/GuestConditions.h"
#include "game/guests/SmokeyAppearance.h"
#include "game/level/LevelHooks.h"

namespace pawvilla {

void registerGuests() {
    // The sulking guest's permission is shared by its routine and its rule, and by nothing else.
    auto flags = std::make_shared<GuestFlags>();
    registerGuestConditions(flags);
    levelHooks().updateSmokeyState = [flags] { SmokeyAppearance::updateSmokeyState(*flags); };
}

}  // namespace pawvilla
