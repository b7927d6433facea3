/*
 * Reports one yes or no to the subscribed handlers, together with the tag set by the caller. A
 * button click answers and then destroys the dialog; destruction by any other route answers no.
 * The answered_ flag ties both paths together so that only the first answer counts.
 */
#include "game/ui/dialogs/ConfirmationDialog.h"

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/ui/dialogs/DialogSupport.h"

namespace pawvilla {

void ConfirmationDialog::loadFields(FieldReader& fields) {
    if (fields.has("ok")) ok = fields.component<Button>("ok");
    if (fields.has("cancel")) cancel = fields.component<Button>("cancel");
    if (fields.has("message")) message = fields.component<Text>("message");
    type = fields.string("type", type);
}

void ConfirmationDialog::setMessage(const std::string& text, std::any newTag, const std::string& newType) {
    if (message) message->setText(text);
    tag = std::move(newTag);
    type = newType;
}

void ConfirmationDialog::addResultHandler(ResultHandler handler) {
    if (handler) subscriptions_.push_back(dialogResultEvent.subscribe(std::move(handler)));
}

void ConfirmationDialog::start() {
    if (ok) subscriptions_.push_back(ok->onClick.subscribe([this] { onClick(true); }));
    if (cancel) subscriptions_.push_back(cancel->onClick.subscribe([this] { onClick(false); }));
}

void ConfirmationDialog::onClick(bool result) {
    if (answered_) return;
    dialogs::playClick();
    dialogs::reportClosed(result ? "Yes" : "No", dialogs::analyticsName(node()));
    // Answering must come before destroy, or onDestroy would find the dialog unanswered and report
    // a no.
    answer(result);
    node().destroy();
}

void ConfirmationDialog::answer(bool result) {
    // Set before the handlers run, so that a handler that closes the dialog does not cause a
    // second answer.
    answered_ = true;
    // Copied first: a handler may drop the dialog's last reference to what it is told.
    std::any told = tag;
    dialogResultEvent(result, told);
    dialogResultEvent.clear();
}

void ConfirmationDialog::onDestroy() {
    // Gone without a choice: that is a no.
    if (!answered_) answer(false);
}

}  // namespace pawvilla
