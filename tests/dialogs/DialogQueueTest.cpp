// The host's queue: one dialog at a time, in order, only while the player is free, and never
// into another scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/ui/UISwitcher.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/dialogs/DialogFixture.h"
#include "tests/support/FakeAdvertising.h"

namespace pawvilla {
namespace {

// Reads what is on screen from the scene tree and not from the host, so the tests check what the
// player would see.
class DialogQueueTest : public DialogTest {
protected:
    // The message texts on screen now, bottom to top.
    std::vector<std::string> shownMessages() {
        std::vector<std::string> out;
        Node* root = InterfaceRoot::find();
        // Without an interface root no dialog can be on screen, so the list is empty.
        if (!root) return out;
        for (PopUpMessage* m : root->getComponentsInChildren<PopUpMessage>())
            if (!m->node().isDestroyingInHierarchy() && m->messageText) out.push_back(m->messageText->text());
        return out;
    }
    // Lets the appearance animation finish, then closes the message with its button.
    void closeWithOk() {
        run(0.5);
        tap("OkButton");
        // The tap only marks the message for removal or hides it; this frame completes the closing
        // and is the first in which the queue may move on.
        frame();
    }
};

TEST_F(DialogQueueTest, TwoHintsQueuedInOneFrameAppearOneAtATimeASecondApart) {
    open("Level");
    host().showMessage("first hint", "Hint", false);
    host().showMessage("second hint", "Hint", false);
    EXPECT_TRUE(shownMessages().empty()) << "queued, not shown at once";

    // The queue is served during a frame, one dialog at a time, so the first hint leaves it here
    // and the second stays.
    frame();
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"first hint"});
    EXPECT_EQ(host().queuedCount(), 1u);

    // However long the first stays open, the second waits for it.
    run(10);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"first hint"});

    closeWithOk();
    EXPECT_TRUE(shownMessages().empty());
    // With the closing frame's 0.05 s this makes 0.95 s, just short of the one-second spacing. The
    // next 0.15 s takes it to 1.1 s.
    run(0.9);
    EXPECT_TRUE(shownMessages().empty()) << "less than a second of free time since the first was closed";
    run(0.15);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"second hint"});
    EXPECT_EQ(host().queuedCount(), 0u);
}

TEST_F(DialogQueueTest, AQueuedDialogWaitsWhileThePlayerIsBusyAndCountsOnlyFreeTime) {
    struct Case {
        const char* name;
        std::function<void(bool busy)> setBusy;
    };
    // Declared before the subscription, whose probe refers to it, so it outlives the probe.
    bool itemWaiting = false;
    Subscription placing =
        DialogManager::setBusyProbe(DialogManager::BusyReason::PlacingItem, [&] { return itemWaiting; });
    const Case cases[] = {
        {"an item waits to be placed", [&](bool busy) { itemWaiting = busy; }},
        {"the tutorial is not finished", [](bool busy) { GameState::setTutorialFinished(!busy); }},
        {"the interface is switched off",
         [](bool busy) {
             if (UISwitcher* s = UISwitcher::instance()) s->disableUI = busy;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open("Level");
        // Only the last case switches the interface off, but each pass opens a new scene and so
        // needs a switcher of its own.
        engine->currentScene()->root().createChild("UISwitcher").addComponent<UISwitcher>();
        // A first dialog taken from the queue starts the one-second spacing.
        host().showMessage("before", "Hint", false);
        // The host survives the scene change, so a spacing begun in the previous pass may still be
        // running; 1.1 s outlasts it.
        run(1.1);
        ASSERT_EQ(shownMessages(), std::vector<std::string>{"before"});
        closeWithOk();

        c.setBusy(true);
        host().showMessage("while busy", "Hint", false);
        // Five times the spacing, so if busy time counted, the dialog would appear as soon as the
        // player was free.
        run(5);
        EXPECT_TRUE(shownMessages().empty());

        // Also puts the shared state back for the next pass. Only the closing frame's 0.05 s was
        // free so far, so 0.9 s more makes 0.95 s and the dialog still waits.
        c.setBusy(false);
        run(0.9);
        EXPECT_TRUE(shownMessages().empty()) << "busy time does not count";
        run(0.15);
        EXPECT_EQ(shownMessages(), std::vector<std::string>{"while busy"});
    }
}

TEST_F(DialogQueueTest, AQueuedDialogIsLostWhenThePlayerSwitchesScenes) {
    open("Level");
    // An unfinished tutorial holds the queue, so the message cannot be taken before the scene
    // changes.
    GameState::setTutorialFinished(false);
    // A queued dialog is already built, so its node can be watched before it is shown. The pointer
    // is not used after the scene change, which drops the queued dialog.
    Node* queued = &host().showMessage("never seen", "Hint", false)->node();
    bool closed = false;
    Subscription s = queued->getComponent<PopUpMessage>()->onDialogClosed.subscribe([&] { closed = true; });
    ASSERT_TRUE(host().queueContainsDialog(queued));

    DialogManager* first = &host();
    open("Shop");
    EXPECT_EQ(&host(), first) << "the host survives the scene change; the new scene's copy removed itself";
    EXPECT_EQ(host().queuedCount(), 0u);
    // Listeners hear of the closing even though the dialog was never on screen.
    EXPECT_TRUE(closed);

    // Lifts the hold, so an empty screen after three seconds means the message was dropped and not
    // merely kept waiting.
    GameState::setTutorialFinished(true);
    run(3);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(DialogQueueTest, ADialogQueuedWhileTheNextSceneIsBuiltIsKept) {
    // This scene has no host of its own. Its builder queues the message on the host that survives
    // from Level, so dropping the old scene's queue must not take the new message with it.
    engine->registerScene("Greeting", [](Scene& s) {
        s.root().createChild("Canvas").addComponent<InterfaceRoot>();
        if (DialogManager* h = DialogManager::instance()) h->showMessage("welcome", "Hint", false);
    });
    open("Level");
    open("Greeting");
    frame();
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"welcome"});
}

TEST_F(DialogQueueTest, AHiddenFrameNoLongerHoldsTheQueueButStaysTheCurrentDialog) {
    open("Level");
    PopUpMessage* first = host().showMessage("hide me", "Hint", false);
    host().showMessage("next", "Hint", false);
    // Set while the dialog is still queued; it takes effect when the OK button closes it.
    first->node().getComponent<HideDialogScript>()->destroyAfterClose = false;
    frame();
    Node* firstNode = &first->node();
    closeWithOk();

    ASSERT_FALSE(firstNode->activeSelf()) << "hidden, not destroyed";
    EXPECT_EQ(host().currentDialog.get(), firstNode);
    // Still the current dialog while it exists: the queue waits for it.
    run(3);
    EXPECT_TRUE(shownMessages().empty());
    // Destroying the hidden node frees the queue. 1.1 s covers a full spacing, whether or not the
    // hidden time counted towards it.
    firstNode->destroy();
    run(1.1);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"next"});
}

TEST_F(DialogQueueTest, AFrameHoldsTheQueueOnlyWhileItIsInTheSceneOrThePersistentObjects) {
    open("Level");
    Node& urgent = host().showMessage("urgent", "Hint", true)->node();
    host().showMessage("queued", "Hint", false);
    // Moves the open dialog out of the scene, so the queue must look among the persistent objects
    // too.
    engine->dontDestroyOnLoad(urgent);
    run(3);
    EXPECT_EQ(host().queuedCount(), 1u) << "a frame among the persistent objects is on screen";
    // Out of every tree (as a queued dialog is), it is on no screen.
    std::unique_ptr<Node> taken = urgent.detach();
    run(1.1);
    EXPECT_EQ(host().queuedCount(), 0u);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"queued"});
}

// The two ways of showing fail at different times: at once there is nothing to return, while a
// queued message is built first and dropped only when its turn comes.
TEST_F(DialogQueueTest, WithoutAnInterfaceRootNothingIsShown) {
    open("Loader");
    EXPECT_EQ(host().showMessage("at once", "Hint", true), nullptr);
    PopUpMessage* queued = host().showMessage("queued", "Hint", false);
    ASSERT_NE(queued, nullptr);
    run(3);
    EXPECT_EQ(host().queuedCount(), 0u) << "taken and dropped when its turn came";
    // Includes inactive objects, so a dropped message left hidden somewhere would be found.
    EXPECT_TRUE(engine->findObjectsOfType<PopUpMessage>(true).empty());
}

TEST_F(DialogQueueTest, ADialogDestroyedWhileQueuedIsSkipped) {
    open("Level");
    Node& doomed = host().showMessage("doomed", "Hint", false)->node();
    host().showMessage("survivor", "Hint", false);
    doomed.destroy();
    frame();
    EXPECT_TRUE(shownMessages().empty()) << "the skipped turn ends the frame";
    // The skipped dialog starts no spacing: the survivor appears in the very next frame and not a
    // second later.
    frame();
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"survivor"});
}

TEST_F(DialogQueueTest, ShownAtOnceBypassesTheQueueButHoldsItBack) {
    open("Level");
    host().showMessage("queued", "Hint", false);
    host().showMessage("urgent", "Hint", true);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"urgent"});
    run(3);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"urgent"});
    closeWithOk();
    // Two frames after the tap are enough. Only a dialog taken from the queue starts the
    // one-second spacing, and the urgent one never was in it.
    frame();
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"queued"}) << "nothing was taken before: no wait";
}

TEST_F(DialogQueueTest, StandardDialogs) {
    open("Level");
    tp.localization->set("General_16", "Not enough coins! Or watch a video.");
    tp.localization->set("General_16_NoVideo", "Not enough coins!");
    // With no advertising service there is no video to point at.
    PopUpMessage* money = host().showNotEnoughMoneyDialog(true);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->messageText->text(), "Not enough coins!");
    EXPECT_EQ(money->action(), "NoMoney");
    platform().ads = std::make_shared<FakeAdvertising>();
    PopUpMessage* withVideo = host().showNotEnoughMoneyDialog(true);
    ASSERT_NE(withVideo, nullptr);
    EXPECT_EQ(withVideo->messageText->text(), "Not enough coins! Or watch a video.");

    Node* rating = host().showPawvillaRatingDialog(false);
    ASSERT_NE(rating, nullptr);
    // Refused even though it asks to bypass the queue.
    EXPECT_EQ(host().showPawvillaRatingDialog(true), nullptr) << "one is already waiting";
    EXPECT_EQ(host().queuedCount(), 1u);

    ASSERT_NE(host().showMorningCatMessage(), nullptr);
    ASSERT_NE(host().showSaveGameHint(false), nullptr);
    // The rating, the morning message and the save hint make three. Both money messages were shown
    // at once and do not count.
    EXPECT_EQ(host().queuedCount(), 3u) << "the morning guest's message is always queued";
}

}  // namespace
}  // namespace pawvilla
