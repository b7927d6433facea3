#include "engine/Node.h"
#include "engine/Text.h"
#include "game/ads/AdController.h"
#include "game/data/GameState.h"
#include "game/settings/SettingsMenu.h"
#include "game/settings/SettingsSections.h"
#include "game/settings/SettingsWidgets.h"
#include "game/ui/ScreenKit.h"
#include "platform/Platform.h"

namespace pawvilla {

// One row: videos and advertisements on or off, kept in the save. Off hides every offer of a
// video and every interstitial at once. Shown only where an advertising service is there at all.
void buildAdsSection(SettingsMenu& menu) {
    if (!platform().ads->providesAds()) return;
    Node& row = menu.addRow("AdsRow");
    ToggleSwitch& toggle =
        settingsKit::toggle(row, "AdsToggle", "Images/Service/btn_video", "Images/Service/btn_video_waiting");
    settingsKit::caption(row, "AdsCaption", "Settings_Ads");
    Text& state = kit::label(row, "AdsState", "Settings_AdsOn", {0.5f, 0.2f}, {0.95f, 0.8f}, 0.024f);
    state.setAlignment(HAlign::Right, VAlign::Middle);
    // The label's own text component follows the switch.
    Ref<LocalizedText> stateText(state.node().getComponent<LocalizedText>());
    auto show = [stateText](bool on) {
        if (LocalizedText* t = stateText.get()) {
            t->key = on ? "Settings_AdsOn" : "Settings_AdsOff";
            t->apply();
        }
    };
    const bool on = !GameState::areAdsTurnedOff();
    toggle.show(on);
    show(on);
    toggle.changed = [show](bool value) {
        GameState::setAdsTurnedOff(!value);
        show(value);
    };
}

}  // namespace pawvilla
