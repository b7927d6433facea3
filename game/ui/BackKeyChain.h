#pragma once
// Escape (the back key) closes what is on top before it leaves a screen: an open drop-down,
// then the top dialog, then an open panel (a component below). Registered once with the scenes.
#include <functional>

#include "engine/Component.h"

namespace pawvilla {

// Marks a panel that Escape closes while it is shown (before the screen is left): `onBack`
// closes it and says whether it did (true also swallows the key while the panel may not close).
class BackKeyPanel : public Component {
public:
    std::function<bool()> onBack;
    // Lies over everything, dialogs included (a full-screen advertisement): asked first.
    bool overDialogs = false;
};

// Closes the topmost drop-down, dialog or panel; true when Escape was used up by it.
bool closeTopmostForBackKey();

// Sets the back key's hook to closeTopmostForBackKey.
void registerBackKeyChain();

}  // namespace pawvilla
