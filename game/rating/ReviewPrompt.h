#pragma once
// The review prompt. A player who has had the game for a day (the setting "RateMeTimeTrigger",
// in hours after the first launch) is asked once at the room, never over another dialog and
// never in the room's first half minute, whether they would say a few words about it; yes opens
// the store link (on the desktop, the bundled page about the game). A "not now" asks once more
// "RateMeSecondTimeTrigger" hours later and never after that. The setting "AskForReview" turns
// the prompt off.
#include "base/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace pawvilla {

class Node;

class ReviewPrompt : public Component {
public:
    // Put into every room as it is built.
    static void attachTo(Node& root);
    // True: no room asks (the economy simulator's player answers no such question).
    static bool& leftOut();
    // Whether the prompt is due at `now`.
    static bool isDue(const DateTime& now);
    // The player's answer: true rates (the link opens), false is "not now".
    static void answer(bool rate);

    void start() override;

private:
    Routine watch();
};

}  // namespace pawvilla
