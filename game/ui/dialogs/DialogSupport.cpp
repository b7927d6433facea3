/*
 * Shared helpers for a dialog's click, analytics and closing; sound and analytics are skipped
 * quietly when their service is absent.
 */
#include "game/ui/dialogs/DialogSupport.h"

#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Platform.h"

namespace pawvilla::dialogs {

void playClick() {
    if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
}

void reportClosed(const std::string& buttonType, const std::string& popUp) {
    if (auto& analytics = platform().analytics)
        analytics->logEvent("c_closed_pop_up", {{"button_type", buttonType}, {"pop_up", popUp}});
}

// An empty name falls through to the next source: a confirmation with type "NoMoney" gives that,
// one with no type gives its node's name.
std::string analyticsName(const Node& dialog) {
    if (auto* m = dialog.getComponent<PopUpMessage>(); m && !m->action().empty()) return m->action();
    if (auto* c = dialog.getComponent<ConfirmationDialog>(); c && !c->type.empty()) return c->type;
    return dialog.name();
}

// A hidden dialog still exists, so references to it stay set.
void closeDialog(Node& dialog, bool destroy) {
    if (destroy)
        dialog.destroy();
    else
        dialog.setActive(false);
}

}  // namespace pawvilla::dialogs
