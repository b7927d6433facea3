#pragma once
// The button that asks the player whether the game may send notifications. Each showing is
// counted; the first press after the very first showing also plans the two tutorial reminders
// (taking photos, the room shop).
#include <cstdint>

#include "base/Event.h"
#include "engine/Component.h"

namespace pawvilla {

class RequestNotificationButton : public Component {
public:
    void awake() override;
    void start() override;
    void press();

private:
    int64_t shownBefore_ = 0;
    Subscription click_;
};

}  // namespace pawvilla
