/*
 * Ties a room's picture to the status of its gift: the installer finds the picture's node as the
 * room starts, makes sure it has an enabler and applies the status, after which taps switch the
 * picture's alpha.
 */
#include "game/minigames/pushpuzzle/PicturePatchEnabler.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/data/GameState.h"

namespace pawvilla {

void PicturePatchEnabler::apply() {
    if (!img) img = node().getComponent<Image>();
    active = GameState::getGiftStatus(kGiftId) == GameState::GiftStatus::Received;
    node().setActive(active);
    if (Image* i = img.get()) {
        // Full alpha again, so a picture hidden by a tap shows once more when the status is
        // applied anew.
        i->setAlpha(1);
        i->setRaycastTarget(active);
    }
}

void PicturePatchEnabler::onTap(const PointerEventData&) {
    if (!active) return;
    // Hidden, it still takes the tap that brings it back.
    if (Image* i = img.get()) i->setAlpha(i->alpha() > 0.5f ? 0.0f : 1.0f);
}

void PicturePatchInstaller::start() {
    Node* patch = node().root() ? node().root()->findDescendant(PicturePatchEnabler::kDecoration) : nullptr;
    if (!patch || patch == &node()) return;
    PicturePatchEnabler* enabler = patch->getComponent<PicturePatchEnabler>();
    if (!enabler) enabler = &patch->addComponent<PicturePatchEnabler>();
    enabler->apply();
}

}  // namespace pawvilla
