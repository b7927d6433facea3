#pragma once
// The one dialog host of the game. Features either queue a dialog, and the host puts queued
// dialogs up one at a time, in order, while the player is free; or show one at once. It
// survives scene changes (a later scene's copy removes itself); its queue does not: a scene
// change drops whatever is still waiting.
//
// "Free" means, tested in this order every frame: the interface is not switched off, no item is
// being placed, the tutorial is over, the last dialog taken from the queue is gone, no scroll to
// a target runs, and no dialog frame is on screen. The first three are asked through busy
// probes, so the features that own those states plug in without the host knowing them:
//
//   Subscription probe = DialogManager::setBusyProbe(DialogManager::BusyReason::PlacingItem,
//                                                    [this] { return itemToPlace != nullptr; });
//
// Each queued dialog waits for at least one second of free frame time after the previous one
// was taken.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "game/ui/dialogs/ConfirmationDialog.h"

namespace pawvilla {

class Node;
class PopUpMessage;

class DialogManager : public SingletonComponent<DialogManager, SingletonScope::Process> {
public:
    // Free frame time a queued dialog waits for after the previous one was taken.
    static constexpr float kQueueDelaySeconds = 1.0f;

    // The dialog templates.
    std::string messageDialog = "Templates/Dialogs/PopUpMessage";
    std::string confirmationDialog = "Templates/Dialogs/ConfirmationDialog";
    std::string confirmationDialogWithoutNo = "Templates/Dialogs/ConfirmationDialogWONo";
    std::string morningCatMessage = "Templates/Dialogs/MorningCatMessage";
    std::string saveGameHintDialog = "Templates/Dialogs/SaveGameHint";
    std::string pawvillaRatingDialog = "Templates/Dialogs/PawvillaRatingDialog";

    // The last dialog taken from the queue; it holds the queue back while it exists.
    Ref<Node> currentDialog;
    // Free frame time since the last dialog was taken (seconds).
    float waitingTime = kQueueDelaySeconds;

    // Raised whenever a dialog is put on screen, from the queue or at once.
    Event<Node&> dialogShown;

    // --- the player's state, as the features that own it tell ---
    enum class BusyReason {
        InterfaceHidden,  // the interface switcher has the interface off
        PlacingItem,      // the level waits for the player to place an item
        TutorialRunning,  // the tutorial is not finished
    };
    using BusyProbe = std::function<bool()>;
    // Replaces the test for one reason while the returned subscription lives; the one before
    // comes back after. Defaults: the scene's UISwitcher, never placing, the stored tutorial flag.
    [[nodiscard]] static Subscription setBusyProbe(BusyReason reason, BusyProbe probe);
    static bool isBusy(BusyReason reason);

    // --- showing ---
    // Queues the dialog (made from a template, not yet in any tree) or, with `ignoreQueue`,
    // attaches it to the scene's interface root at once. Returns it while it exists; null when
    // it could not be shown at once (no interface root: the dialog is discarded).
    Node* showCustomDialog(std::unique_ptr<Node> dialog, bool ignoreQueue);
    bool queueContainsDialog(const Node* dialog) const;
    size_t queuedCount() const { return dialogsQueue_.size(); }

    // `action` names the dialog in analytics.
    PopUpMessage* showMessage(const std::string& msg, const std::string& action, bool ignoreQueue);
    // The callback, when given, gets (result, tag) exactly once.
    ConfirmationDialog* showConfirmationDialog(const std::string& message, std::any tag,
                                               ConfirmationDialog::ResultHandler callback,
                                               const std::string& action, bool ignoreQueue);
    // The same with only the yes button.
    ConfirmationDialog* showConfirmationDialogWONo(const std::string& message, std::any tag,
                                                   ConfirmationDialog::ResultHandler callback,
                                                   const std::string& action, bool ignoreQueue);
    PopUpMessage* showNotEnoughMoneyDialog(bool ignoreQueue);
    Node* showMorningCatMessage();
    Node* showSaveGameHint(bool ignoreQueue);
    // Only when no rating popup is open or waiting; otherwise nothing (null).
    Node* showPawvillaRatingDialog(bool ignoreQueue);

    // A fresh dialog from a template, not yet shown; null (logged) when the template is bad.
    std::unique_ptr<Node> createDialog(const std::string& templatePath);

    void loadFields(FieldReader& fields) override;
    void awake() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    struct Queued {
        std::unique_ptr<Node> dialog;
        Ref<Node> scene;  // the root of the scene it was queued in
    };

    bool playerIsBusy() const;
    bool dialogFrameOnScreen() const;
    Node* attach(std::unique_ptr<Node> dialog);
    ConfirmationDialog* showConfirmation(const std::string& templatePath, const std::string& message,
                                         std::any tag, ConfirmationDialog::ResultHandler callback,
                                         const std::string& action, bool ignoreQueue);
    void dropQueuedBefore(const Node* sceneRoot);

    std::deque<Queued> dialogsQueue_;
    Ref<Node> ratingPopup_;
    Subscription sceneChanged_;
};

}  // namespace pawvilla
