/*
 * Fills the message dialog's picture and text from a speaker or a roster cat, and closes it from
 * its button. Both setCat overloads end in setMessage, so text and analytics action change
 * together. Closing reports and then hands the node to closeDialog; onDialogClosed is raised from
 * onDestroy, so merely hiding the dialog does not raise it.
 */
#include "game/ui/dialogs/PopUpMessage.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/ui/dialogs/DialogSupport.h"
#include "game/ui/dialogs/HideDialogScript.h"

namespace pawvilla {

void PopUpMessage::loadFields(FieldReader& fields) {
    if (fields.has("imageContainer")) imageContainer = fields.node("imageContainer");
    if (fields.has("catImage")) catImage = fields.component<Image>("catImage");
    if (fields.has("messageText")) messageText = fields.component<Text>("messageText");
    if (fields.has("closeButton")) closeButton = fields.component<Button>("closeButton");
    destroyAfterClose = fields.boolean("destroyAfterClose", destroyAfterClose);
}

void PopUpMessage::setMessage(const std::string& msg, const std::string& action) {
    if (messageText) messageText->setText(msg);
    action_ = action;
}

void PopUpMessage::setCat(const DialogSpeaker& cat, const std::string& action) {
    if (catImage && cat.picture) {
        catImage->setSprite(cat.picture);
        // Keep the cat's proportions inside the picture's frame.
        catImage->setPreserveAspect(true);
    }
    if (cat.catId == kGuideCatId && imageContainer) imageContainer->setScale(1.0f);
    // A speaker without a gift story end blanks the message instead of keeping the previous text.
    setMessage(cat.giftStoryEnd.value_or(std::string()), action);
}

void PopUpMessage::setCat(const Cat& cat, const std::string& action) {
    setCat(DialogSpeaker{cat.id, cat.getImage(), cat.getGiftStoryEnd()}, action);
}

void PopUpMessage::start() {
    // A frame on the same node overrides the value loaded from the template, so both ways of
    // closing agree.
    if (HideDialogScript* frame = node().getComponent<HideDialogScript>())
        destroyAfterClose = frame->destroyAfterClose;
    if (closeButton) click_ = closeButton->onClick.subscribe([this] { close(); });
}

void PopUpMessage::close() {
    dialogs::reportClosed("Yes", dialogs::analyticsName(node()));
    dialogs::playClick();
    dialogs::closeDialog(node(), destroyAfterClose);
}

void PopUpMessage::onDestroy() {
    if (closedEventRaised_) return;
    // Set before raising, so a handler that leads back here cannot raise the event twice.
    closedEventRaised_ = true;
    onDialogClosed();
}

}  // namespace pawvilla
