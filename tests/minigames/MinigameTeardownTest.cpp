// Dialogs put up at once over a minigame, and the minigame's scene closing under them: the way
// back, and the game ending, with the dialog still appearing or already open.
#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/minigames/MinigameFixture.h"

namespace pawvilla {
namespace {

const char* const kMinigames[] = {"FishPuzzleScene", "TangramScene",        "ColorByNumberScene",
                                  "LockedBoxScene",  "SorbetMinigameScene", "PushPuzzleScene"};

class MinigameTeardown : public MinigameTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        furnishStartRoom();
        openScene(kHouse);
        GameState::showScene(GetParam(), true, false);
        frame();
        frame();
        ASSERT_EQ(scene(), GetParam());
    }
    DialogManager& host() {
        DialogManager* h = DialogManager::instance();
        EXPECT_TRUE(h);
        return *h;
    }
};

TEST_P(MinigameTeardown, AMessageShownAtOnceGoesWithTheSceneWhenThePlayerGoesBack) {
    for (const double openFor : {0.0, 0.1, 1.0}) {
        SCOPED_TRACE(openFor);
        int closed = 0;
        PopUpMessage* message = host().showMessage("Hello", "TeardownTest", true);
        ASSERT_TRUE(message);
        Subscription s = message->onDialogClosed.subscribe([&] { ++closed; });
        play(openFor);
        GameState::returnToPreviousScene();
        play(0.5);
        EXPECT_EQ(scene(), kHouse);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(engine->findObjectOfType<PopUpMessage>());
        // Back in the minigame for the next round.
        GameState::showScene(GetParam(), true, false);
        play(0.1);
        ASSERT_EQ(scene(), GetParam());
    }
}

TEST_P(MinigameTeardown, AConfirmationShownAtOnceAnswersNoOnceWhenTheSceneCloses) {
    int answers = 0;
    bool answer = true;
    ASSERT_TRUE(host().showConfirmationDialog(
        "Sure?", {}, [&](bool yes, const std::any&) { ++answers, answer = yes; }, "TeardownTest", true));
    play(0.05);
    GameState::returnToPreviousScene();
    play(0.5);
    EXPECT_EQ(scene(), kHouse);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answer);
}

TEST_P(MinigameTeardown, TheGameMayEndWithAMessageOpenOverTheMinigame) {
    int closed = 0;
    PopUpMessage* message = host().showMessage("Hello", "TeardownTest", true);
    ASSERT_TRUE(message);
    Subscription s = message->onDialogClosed.subscribe([&] { ++closed; });
    play(0.05);
    engine.reset();
    EXPECT_EQ(closed, 1);
}

TEST_P(MinigameTeardown, MessagesShownWhileTheSceneIsLeftGoWithIt) {
    // In the frame the way back is taken, and from the last words of dialogs that go with the
    // scene: none of them comes along into the room.
    auto showAnother = [] {
        if (DialogManager* h = DialogManager::instance()) h->showMessage("Last words", "TeardownTest", true);
    };
    GameState::returnToPreviousScene();
    ASSERT_TRUE(host().showMessage("Same frame", "TeardownTest", true));
    ASSERT_TRUE(host().showConfirmationDialog(
        "Sure?", {}, [&](bool, const std::any&) { showAnother(); }, "TeardownTest", true));
    PopUpMessage* closing = host().showMessage("Closing", "TeardownTest", true);
    ASSERT_TRUE(closing);
    Subscription s = closing->onDialogClosed.subscribe(showAnother);
    frame();
    play(0.5);
    EXPECT_EQ(scene(), kHouse);
    EXPECT_FALSE(engine->findObjectOfType<PopUpMessage>());
    EXPECT_FALSE(engine->findObjectOfType<ConfirmationDialog>());
}

INSTANTIATE_TEST_SUITE_P(EveryMinigame, MinigameTeardown, ::testing::ValuesIn(kMinigames),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace pawvilla
