/*
 * Makes dialogs from templates, then either attaches them to the interface root at once or keeps
 * them in a queue that update() empties one dialog at a time. The show methods all go through
 * showCustomDialog(), and both routes to the screen meet in attach(), which raises dialogShown.
 * Each queued entry remembers the root of the scene it was queued in, and a scene change throws
 * out entries from any other root. Busy probes live in the game context, not in the host, so they
 * can be installed without one.
 */
#include "game/ui/dialogs/DialogManager.h"

#include <array>
#include <vector>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/ui/ScrollViewExtensions.h"
#include "game/ui/UISwitcher.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "game/ui/dialogs/PopUpMessage.h"

namespace pawvilla {
namespace {

// One slot per BusyReason. The enumerator's value indexes the table with no bounds check, so a new
// reason needs this count raised as well as a case in defaultProbe().
constexpr size_t kReasons = 3;

struct ProbeEntry {
    uint64_t id;
    DialogManager::BusyProbe probe;
};

// Kept for the game, like the features that install them; the latest entry of a reason decides.
struct BusyProbes {
    std::array<std::vector<ProbeEntry>, kReasons> table;
    uint64_t lastId = 0;
};

std::array<std::vector<ProbeEntry>, kReasons>& probes() {
    return gameContext().get<BusyProbes>().table;
}

uint64_t nextProbeId() {
    return ++gameContext().get<BusyProbes>().lastId;
}

bool defaultProbe(DialogManager::BusyReason reason) {
    switch (reason) {
        case DialogManager::BusyReason::InterfaceHidden: {
            UISwitcher* s = UISwitcher::instance();
            return s && s->disableUI;
        }
        case DialogManager::BusyReason::PlacingItem:
            return false;
        case DialogManager::BusyReason::TutorialRunning:
            return !GameState::isTutorialFinished();
    }
    return false;
}

Node* currentSceneRoot() {
    Engine* e = Engine::instance();
    Scene* s = e ? e->currentScene() : nullptr;
    return s ? &s->root() : nullptr;
}

}  // namespace

// Removal goes by id, so subscriptions may end in any order. With probes 1 and 2 installed, 2
// decides; ending 2 brings 1 back, while ending 1 first leaves 2 in charge. No pointer to an entry
// is kept, because a growing vector would move it.
Subscription DialogManager::setBusyProbe(BusyReason reason, BusyProbe probe) {
    const size_t slot = size_t(reason);
    const uint64_t id = nextProbeId();
    probes()[slot].push_back({id, std::move(probe)});
    return Subscription([slot, id] {
        auto& list = probes()[slot];
        std::erase_if(list, [id](const ProbeEntry& e) { return e.id == id; });
    });
}

bool DialogManager::isBusy(BusyReason reason) {
    const auto& list = probes()[size_t(reason)];
    // Only the last entry is looked at: if it holds an empty function, the default answers, not
    // the entry before it.
    if (!list.empty() && list.back().probe) return list.back().probe();
    return defaultProbe(reason);
}

void DialogManager::loadFields(FieldReader& fields) {
    messageDialog = fields.string("messageDialog", messageDialog);
    confirmationDialog = fields.string("confirmationDialog", confirmationDialog);
    confirmationDialogWithoutNo = fields.string("confirmationDialogWithoutNo", confirmationDialogWithoutNo);
    morningCatMessage = fields.string("morningCatMessage", morningCatMessage);
    saveGameHintDialog = fields.string("saveGameHintDialog", saveGameHintDialog);
    pawvillaRatingDialog = fields.string("pawvillaRatingDialog", pawvillaRatingDialog);
}

void DialogManager::awake() {
    SingletonComponent::awake();
    if (isDuplicate()) return;
    sceneChanged_ = engine().sceneChanged.subscribe(
        [this](const std::string&, const std::string&) { dropQueuedBefore(currentSceneRoot()); });
}

// The subscription ends first, so no scene change reaches a host being taken down. The queue is
// emptied before the base class's teardown, so the dropped dialogs' handlers run ahead of it.
void DialogManager::onDestroy() {
    sceneChanged_.reset();
    if (!isDuplicate()) dropQueuedBefore(nullptr);
    SingletonComponent::onDestroy();
}

void DialogManager::dropQueuedBefore(const Node* sceneRoot) {
    // Taken out before anything is destroyed: a dialog's last words (a confirmation's "no")
    // may queue another one.
    std::vector<std::unique_ptr<Node>> dropped;
    for (auto it = dialogsQueue_.begin(); it != dialogsQueue_.end();) {
        // A null sceneRoot drops everything. Otherwise an entry whose scene is gone has a null Ref
        // and is dropped too, as is one queued while there was no scene; the rest keep their
        // order.
        if (!sceneRoot || it->scene.get() != sceneRoot) {
            dropped.push_back(std::move(it->dialog));
            it = dialogsQueue_.erase(it);
        } else {
            ++it;
        }
    }
    if (!dropped.empty())
        log::debug("DialogManager: " + std::to_string(dropped.size()) + " queued dialog(s) dropped");
    dropped.clear();
}

bool DialogManager::dialogFrameOnScreen() const {
    return HideDialogScript::anyOnScreen();
}

bool DialogManager::playerIsBusy() const {
    if (isBusy(BusyReason::InterfaceHidden)) return true;
    if (isBusy(BusyReason::PlacingItem)) return true;
    if (isBusy(BusyReason::TutorialRunning)) return true;
    // A dialog marked for destruction no longer holds the queue, but one that was only hidden
    // still does, since its node exists. Dialogs shown with ignoreQueue never become
    // currentDialog; the frame test at the end is what notices them.
    if (Node* current = currentDialog.get(); current && !current->isDestroyingInHierarchy()) return true;
    if (ScrollViewExtensions::scrollingStatic()) return true;
    return dialogFrameOnScreen();
}

void DialogManager::update(float dt) {
    if (playerIsBusy()) return;
    // Busy frames pause this count without resetting it: 0.6 s free, a long scroll, then another
    // 0.5 s free make a dialog due. It starts at the full delay and keeps growing while the queue
    // is empty, so a dialog queued after a quiet spell appears on the next free frame.
    waitingTime += dt;
    if (waitingTime < kQueueDelaySeconds) return;
    if (dialogsQueue_.empty()) return;

    // Taken off the queue before it is attached, because attach() raises dialogShown and a handler
    // may queue more dialogs.
    Queued next = std::move(dialogsQueue_.front());
    dialogsQueue_.pop_front();
    // A dialog destroyed while it waited is skipped, and one that attach() cannot place is
    // discarded. Neither resets waitingTime, so the next entry gets its turn on the next free
    // frame.
    if (!next.dialog || next.dialog->isDestroying()) return;
    Node* shown = attach(std::move(next.dialog));
    if (!shown) return;
    currentDialog = shown;
    waitingTime = 0;
}

// Takes ownership: without an interface root the dialog is destroyed on return. dialogShown is
// raised after addChild(), so its handlers see the node already in the tree.
Node* DialogManager::attach(std::unique_ptr<Node> dialog) {
    Node* root = InterfaceRoot::find();
    if (!root) {
        log::debug("DialogManager: no interface root in this scene; " + dialog->name() + " is not shown");
        return nullptr;
    }
    Node* shown = root->addChild(std::move(dialog));
    dialogShown(*shown);
    return shown;
}

Node* DialogManager::showCustomDialog(std::unique_ptr<Node> dialog, bool ignoreQueue) {
    if (!dialog) return nullptr;
    if (ignoreQueue) return attach(std::move(dialog));
    Node* queued = dialog.get();
    dialogsQueue_.push_back({std::move(dialog), Ref<Node>(currentSceneRoot())});
    return queued;
}

bool DialogManager::queueContainsDialog(const Node* dialog) const {
    if (!dialog) return false;
    for (const Queued& q : dialogsQueue_)
        if (q.dialog.get() == dialog) return true;
    return false;
}

std::unique_ptr<Node> DialogManager::createDialog(const std::string& templatePath) {
    auto dialog = engine().templates().instantiate(templatePath);
    if (!dialog) log::error("DialogManager: cannot make the dialog " + templatePath);
    return dialog;
}

PopUpMessage* DialogManager::showMessage(const std::string& msg, const std::string& action,
                                         bool ignoreQueue) {
    auto dialog = createDialog(messageDialog);
    if (!dialog) return nullptr;
    PopUpMessage* message = dialog->getComponent<PopUpMessage>();
    if (!message) {
        log::error("DialogManager: " + messageDialog + " has no PopUpMessage");
        return nullptr;
    }
    message->setMessage(msg, action);
    // The component lives inside the dialog, so if the dialog could not be shown the pointer is
    // dead and null goes back instead.
    return showCustomDialog(std::move(dialog), ignoreQueue) ? message : nullptr;
}

ConfirmationDialog* DialogManager::showConfirmation(const std::string& templatePath,
                                                    const std::string& message, std::any tag,
                                                    ConfirmationDialog::ResultHandler callback,
                                                    const std::string& action, bool ignoreQueue) {
    auto dialog = createDialog(templatePath);
    if (!dialog) {
        // Whoever asked still gets the one answer it waits for.
        if (callback) callback(false, tag);
        return nullptr;
    }
    ConfirmationDialog* confirmation = dialog->getComponent<ConfirmationDialog>();
    if (!confirmation) {
        log::error("DialogManager: " + templatePath + " has no ConfirmationDialog");
        if (callback) callback(false, tag);
        return nullptr;
    }
    // The tag is moved only here, since the failure paths above still hand it to the callback.
    confirmation->setMessage(message, std::move(tag), action);
    confirmation->addResultHandler(std::move(callback));
    // If this fails, the callback is not called here: the dialog already holds it, and a second
    // call could answer twice.
    return showCustomDialog(std::move(dialog), ignoreQueue) ? confirmation : nullptr;
}

ConfirmationDialog* DialogManager::showConfirmationDialog(const std::string& message, std::any tag,
                                                          ConfirmationDialog::ResultHandler callback,
                                                          const std::string& action, bool ignoreQueue) {
    return showConfirmation(confirmationDialog, message, std::move(tag), std::move(callback), action,
                            ignoreQueue);
}

ConfirmationDialog* DialogManager::showConfirmationDialogWONo(const std::string& message, std::any tag,
                                                              ConfirmationDialog::ResultHandler callback,
                                                              const std::string& action, bool ignoreQueue) {
    return showConfirmation(confirmationDialogWithoutNo, message, std::move(tag), std::move(callback), action,
                            ignoreQueue);
}

PopUpMessage* DialogManager::showNotEnoughMoneyDialog(bool ignoreQueue) {
    // Points at videos only when there are any to watch.
    const char* key = GameState::videosOffered() ? "General_16" : "General_16_NoVideo";
    return showMessage(localizedText(key), "NoMoney", ignoreQueue);
}

Node* DialogManager::showMorningCatMessage() {
    auto dialog = createDialog(morningCatMessage);
    return dialog ? showCustomDialog(std::move(dialog), false) : nullptr;
}

Node* DialogManager::showSaveGameHint(bool ignoreQueue) {
    auto dialog = createDialog(saveGameHintDialog);
    return dialog ? showCustomDialog(std::move(dialog), ignoreQueue) : nullptr;
}

Node* DialogManager::showPawvillaRatingDialog(bool ignoreQueue) {
    // The Ref reads as null once the popup is destroyed, on screen or in the queue. A popup that
    // could not be shown also leaves it null, so a later call may try again.
    if (ratingPopup_) return nullptr;
    auto dialog = createDialog(pawvillaRatingDialog);
    if (!dialog) return nullptr;
    Node* popup = showCustomDialog(std::move(dialog), ignoreQueue);
    ratingPopup_ = popup;
    return popup;
}

}  // namespace pawvilla
