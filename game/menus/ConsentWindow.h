#pragma once
// The consent screen: links to the terms of use and the privacy policy, and the accept button
// that is the only way into the game for a new player.
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Button;

class ConsentWindow : public Component {
public:
    // Set by the scene; left empty, they are looked up below the window's node by name
    // ("TermsButton", "PrivacyButton", "AcceptButton").
    Ref<Button> termsButton;
    Ref<Button> privacyButton;
    Ref<Button> acceptButton;

    // Wires the buttons at once, so a tap in the very first frame of the screen already counts.
    void awake() override;

    void openTerms();
    void openPrivacyPolicy();
    void accept();

private:
    Subscription terms_;
    Subscription privacy_;
    Subscription accept_;
    bool accepted_ = false;
};

}  // namespace pawvilla
