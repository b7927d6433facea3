/*
 * Shows one cat's gift and moves that gift's stored status forward. setCat fills in the texts and
 * pictures, the first update under a parent node stores the gift as Brought, and the accept button
 * either stores it as Received or opens the cat's minigame. The cat has to be set before that
 * first update, because the status is written through it and the step runs once.
 */
#include "game/minigames/GiftItemDialog.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "game/ui/dialogs/DialogSupport.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/HideDialogScript.h"

namespace pawvilla {

// Fields asked for with has() may be absent from a template, and the code using them tests for
// null. The other three are read unconditionally.
void GiftItemDialog::loadFields(FieldReader& fields) {
    if (fields.has("name")) name = fields.component<Text>("name");
    catImage = fields.component<Image>("catImage");
    if (fields.has("catFrame")) catFrame = fields.node("catFrame");
    if (fields.has("giftImage")) giftImage = fields.component<Image>("giftImage");
    description = fields.component<Text>("description");
    acceptButton = fields.component<Button>("acceptButton");
}

// A null cat leaves the dialog's texts and pictures untouched. A missing portrait or gift picture
// keeps the template's sprite, while a missing story start clears the description.
void GiftItemDialog::setCat(std::shared_ptr<Cat> c) {
    cat = std::move(c);
    if (!cat) return;
    if (Text* n = name.get()) {
        const std::string& shown = cat->getName();
        // A cat without a name of its own in the tables shows its key: leave the line empty then.
        n->setText(shown == cat->nameKey() ? std::string() : shown);
    }
    if (Image* image = catImage.get()) {
        if (SpriteRef portrait = cat->getImage()) image->setSprite(portrait);
        image->setPreserveAspect(true);
    }
    if (Image* gift = giftImage.get())
        if (SpriteRef picture = cat->getGiftItem()) {
            gift->setSprite(picture);
            gift->setPreserveAspect(true);
        }
    if (Text* d = description.get()) d->setText(cat->getGiftStoryStart().value_or(std::string()));
}

void GiftItemDialog::start() {
    if (Button* b = acceptButton.get()) accept_ = b->onClick.subscribe([this] { giftAccepted(); });
}

void GiftItemDialog::update(float) {
    // A dialog without a parent has been created but not yet shown, so its gift must not count as
    // brought yet. The flag drops even when no cat is set.
    if (!needToEnableGift || !node().parent()) return;
    needToEnableGift = false;
    if (cat) GameState::setGiftStatus(cat->gift, GameState::GiftStatus::Brought);
}

void GiftItemDialog::giftAccepted() {
    dialogs::playClick();
    if (!cat) return;
    if (cat->gift_minigame.empty()) {
        GameState::setGiftStatus(cat->gift, GameState::GiftStatus::Received);
        close();
        return;
    }
    if (!engine().hasScene(cat->gift_minigame)) {
        // Nothing is lost: the gift stays brought and the button in the level offers it again.
        log::error("GiftItemDialog: " + cat->name + "'s gift opens \"" + cat->gift_minigame +
                   "\", which is not a scene of this game");
        if (Text* d = description.get()) d->setText(localizedText(kCannotOpenKey));
        if (Button* b = acceptButton.get()) b->node().setActive(false);
        return;
    }
    // The status stays Brought while the minigame is open, so a player who leaves early can start
    // it again. MinigameBase::minigameFinished stores Received.
    GameState::showScene(cat->gift_minigame, true, false);
}

void GiftItemDialog::close() {
    // A dialog with a frame script closes through it; one without is removed directly.
    if (HideDialogScript* frame = node().getComponent<HideDialogScript>()) {
        frame->close();
    } else {
        node().destroy();
    }
}

}  // namespace pawvilla
