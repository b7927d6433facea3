/*
 * Turns a script's words into a dialog step, queues that step's dialog at the DialogManager, and
 * sends what becomes of it as lines of text through one event kept in the game context. Parsing
 * needs only the words, while performing needs a live host. Lines are not stored, so
 * reportDialogs() has to be subscribed before a step is performed for all its lines to be heard.
 */
#include "game/ui/dialogs/DialogScript.h"

#include <sstream>

#include "engine/Component.h"
#include "engine/Node.h"
#include "game/data/GameContext.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/PopUpMessage.h"

namespace pawvilla {
namespace {

struct DialogLines {
    Event<const std::string&> event;
};

Event<const std::string&>& lines() {
    return gameContext().get<DialogLines>().event;
}

void say(const std::string& line) {
    lines()(line);
}

const char* kindName(DialogStep::Kind kind) {
    return kind == DialogStep::Kind::Confirm ? "confirm" : "message";
}

// Rides on a scripted dialog and tells the run when it reaches the screen.
class ScriptedDialog : public Component {
public:
    ScriptedDialog(DialogStep step, DialogManager& host) : step_(std::move(step)) {
        // The host raises dialogShown for each dialog it attaches, so the node is compared to pick
        // out this one. hasNode() comes first because the subscription begins in the constructor,
        // possibly before the component has a node.
        shown_ = host.dialogShown.subscribe([this](Node& shown) {
            if (hasNode() && &shown == &node()) {
                wasShown = true;
                say(std::string("dialog shown ") + kindName(step_.kind) + " " + step_.key);
            }
        });
    }

    // A dialog dropped from the queue (the scene changed first) was never seen: its closing is
    // not reported.
    bool wasShown = false;

    // What else the run is told about this dialog, held as long as the dialog lives.
    Subscription closed;

private:
    DialogStep step_;
    Subscription shown_;
};

}  // namespace

// Words are split at whitespace and a third one is an error: "confirm Dialogs_QuitQuestion now"
// fails with unexpected 'now'. The key is not looked up here, so a misspelt one still parses.
std::optional<DialogStep> parseDialogStep(std::string_view words, std::string* error) {
    std::istringstream in{std::string(words)};
    std::string kind, key, extra;
    in >> kind >> key >> extra;
    auto fail = [&](const std::string& why) -> std::optional<DialogStep> {
        if (error) *error = why;
        return std::nullopt;
    };
    DialogStep step;
    if (kind == "message")
        step.kind = DialogStep::Kind::Message;
    else if (kind == "confirm")
        step.kind = DialogStep::Kind::Confirm;
    else
        return fail("dialog: expected 'message <key>' or 'confirm <key>'" +
                    (kind.empty() ? std::string() : ", not '" + kind + "'"));
    if (key.empty()) return fail(std::string("dialog ") + kind + ": the text's key is missing");
    if (!extra.empty())
        return fail(std::string("dialog ") + kind + " " + key + ": unexpected '" + extra + "'");
    step.key = key;
    return step;
}

bool performDialogStep(const DialogStep& step, std::string* error) {
    DialogManager* host = DialogManager::instance();
    if (!host) {
        if (error) *error = "dialog: this scene has no dialog host";
        return false;
    }
    const std::string text = localizedText(step.key);
    const std::string key = step.key;
    Node* dialog = nullptr;
    if (step.kind == DialogStep::Kind::Message) {
        PopUpMessage* message = host->showMessage(text, "Script", false);
        if (message) {
            dialog = &message->node();
            // Held by the dialog itself, so it goes with it.
            auto& scripted = dialog->addComponent<ScriptedDialog>(step, *host);
            // Capturing scripted by reference holds because the subscription is its own member and
            // ends with it. The key is copied, as the step may be gone by the time the dialog
            // closes.
            scripted.closed = message->onDialogClosed.subscribe([key, &scripted] {
                if (scripted.wasShown) say("dialog closed message " + key);
            });
        }
    } else {
        // Unlike the closing of a message, an answer is reported even if the question never
        // reached the screen. When the dialog cannot be made from its template, the host calls
        // this handler at once, so the "no" line comes before this function returns false.
        ConfirmationDialog* confirm = host->showConfirmationDialog(
            text, std::any(key),
            [key](bool result, const std::any&) { say("dialog answer " + key + (result ? " yes" : " no")); },
            "Script", false);
        if (confirm) {
            dialog = &confirm->node();
            dialog->addComponent<ScriptedDialog>(step, *host);
        }
    }
    if (!dialog) {
        if (error)
            *error =
                std::string("dialog ") + kindName(step.kind) + " " + key + ": the dialog could not be made";
        return false;
    }
    return true;
}

Subscription reportDialogs(DialogLineSink sink) {
    return lines().subscribe([sink = std::move(sink)](const std::string& line) {
        if (sink) sink(line);
    });
}

}  // namespace pawvilla
