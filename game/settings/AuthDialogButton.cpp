#include "game/settings/AuthDialogButton.h"

#include "engine/Button.h"
#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/settings/SettingsMenu.h"
#include "game/ui/dialogs/DialogSupport.h"

namespace pawvilla {

void AuthDialogButton::awake() {
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([] {
            // The cog's own handler may have opened the panel already: one panel, one click.
            if (SettingsMenu::current()) return;
            dialogs::playClick();
            SettingsMenu::open();
        });
}

void AuthDialogButton::start() {
    GameState::onHintShown(Keys::Hints::authHint);
}

}  // namespace pawvilla
