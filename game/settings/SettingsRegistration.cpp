/*
 * Connects the settings panel to the game: registerSettings() lists the panel's sections, makes
 * Escape at a level open the panel, and adds a builder that puts a cog into a level's interface.
 * The cog's component listens for the button's tap, plays the click and opens the panel.
 */
#include "game/settings/SettingsRegistration.h"

#include "engine/Button.h"
#include "engine/Node.h"
#include "game/data/BackKeyHooks.h"
#include "game/level/LevelHooks.h"
#include "game/settings/AuthDialogButton.h"
#include "game/settings/SettingsMenu.h"
#include "game/settings/SettingsSections.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogSupport.h"

namespace pawvilla {
namespace {

class SettingsButton : public Component {
public:
    void awake() override {
        if (Button* b = node().getComponent<Button>())
            click_ = b->onClick.subscribe([] {
                dialogs::playClick();
                SettingsMenu::open();
            });
    }

private:
    Subscription click_;
};

}  // namespace

void registerSettings() {
    // One line per section, in the order they are shown.
    addSettingsSection({"Sound", 10, buildSoundSection});
    addSettingsSection({"SignIn", 20, buildSignInSection});
    addSettingsSection({"Ads", 30, buildAdsSection});

    backKeyHooks().atLevel = [] { SettingsMenu::open(); };
    // The cog sits under the gold balance, on the right.
    levelHooks().buildIntoLevel.push_back([](Node& root) {
        Node* ui = root.findDescendant("LevelInterface");
        // A level without the interface node gets no cog, and one that already has a cog keeps it,
        // so a second run adds no duplicate.
        if (!ui || ui->findDescendant("SettingsButton")) return;
        Button& button = kit::iconButton(*ui, "SettingsButton", "", kit::slot::settings, 0.11f,
                                         "Images/Service/btn_settings", kit::sky);
        button.node().addComponent<SettingsButton>();
        button.node().addComponent<AuthDialogButton>();
    });
}

}  // namespace pawvilla
