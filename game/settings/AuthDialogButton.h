#pragma once
// The button that opens the settings panel, where the player signs in: once it has been shown,
// the hint "auth_hint" counts as shown, and a tap opens the panel. The room's cog carries it.
#include "base/Event.h"
#include "engine/Component.h"

namespace pawvilla {

class AuthDialogButton : public Component {
public:
    void awake() override;
    void start() override;

private:
    Subscription click_;
};

}  // namespace pawvilla
