/*
 * Pairs each dialog component class with the string by which templates ask for it.
 */
#include "game/ui/dialogs/DialogComponents.h"

#include "engine/Templates.h"
#include "game/ui/UISwitcher.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/DialogAnimations.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "game/ui/dialogs/PopUpMessage.h"

namespace pawvilla {

// The strings are a contract with the template data: a class may be renamed freely, but changing
// its string here means changing the templates that use it. A new dialog component needs its own
// entry.
void registerDialogComponents(ComponentRegistry& registry) {
    registry.add<DialogManager>("DialogManager");
    registry.add<InterfaceRoot>("InterfaceRoot");
    registry.add<HideDialogScript>("HideDialogScript");
    registry.add<DialogAnimations>("DialogAnimations");
    registry.add<PopUpMessage>("PopUpMessage");
    registry.add<ConfirmationDialog>("ConfirmationDialog");
    registry.add<DialogText>("DialogText");
    registry.add<UISwitcher>("UISwitcher");
}

}  // namespace pawvilla
