// The sorbet mixer: fruits into the trays, what a mix makes or clears, the win and the bowl.
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/level/PlacingScript.h"
#include "game/minigames/sorbet/Mixer.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/minigames/MinigameFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

constexpr char kBowlGift[] = "Bowl5";

TEST(SorbetColours, TwoDifferentPrimariesMakeTheirSecondary) {
    using V = VegetableColor;
    EXPECT_EQ(mixOf(V::Red, V::Yellow), MixedColor::Orange);
    EXPECT_EQ(mixOf(V::Yellow, V::Red), MixedColor::Orange);
    EXPECT_EQ(mixOf(V::Red, V::Blue), MixedColor::Purple);
    EXPECT_EQ(mixOf(V::Blue, V::Yellow), MixedColor::Green);
    // The same primary twice gives no result at all, which the mixer has to treat as a failed mix.
    EXPECT_FALSE(mixOf(V::Red, V::Red));
}

class SorbetMixer : public MinigameTest {
protected:
    void SetUp() override {
        furnishStartRoom();
        // The gift is marked as brought before the scene opens, so a win has a waiting gift to
        // hand over and the way back has a status to keep.
        GameState::setGiftStatus(kBowlGift, GameState::GiftStatus::Brought);
        openScene(kHouse);
        GameState::showScene("SorbetMinigameScene", true, false);
        frame();
        frame();
        ASSERT_EQ(scene(), "SorbetMinigameScene");
        ASSERT_TRUE(game());
    }
    Mixer* game() const { return engine->findObjectOfType<Mixer>(); }
    void tap(const std::string& name) {
        ASSERT_EQ(engine->tapNode(name), Engine::TapResult::Delivered) << name;
        frame();
    }
    // Both trays filled by dragging fruits onto them, then mixed to the end.
    void mix(const char* left, const char* right) {
        // The left fruit is dragged and the right one tapped, so one mix goes through both ways of
        // filling a tray. The left name must not be null; a null right leaves that tray as it is.
        ASSERT_EQ(engine->dragNodeTo(std::string("Fruit") + left, "LeftTray"), Engine::TapResult::Delivered);
        play(1);
        if (right) {
            tap(std::string("Fruit") + right);
            tap("RightTray");
            play(1);
        }
        tap("MixButton");
        // The trays were given a second each to settle. These five seconds must outlast the
        // mixing, or the assertion below fails and the next mix would start too early.
        play(5);
        ASSERT_FALSE(game()->isMixing());
    }
    bool lit(MixedColor c) const { return game()->isLit(c); }
};

TEST_F(SorbetMixer, AFruitGoesIntoTheTrayItIsDroppedOnOrIsGone) {
    // One frame after the drop the fruit is still on its way: it counts as carried and the tray is
    // highlighted, but only the second that follows makes it the tray's own.
    ASSERT_EQ(engine->dragNodeTo("FruitLemon", "LeftTray"), Engine::TapResult::Delivered);
    frame();
    EXPECT_TRUE(game()->container->activeVegetable) << "carried";
    EXPECT_EQ(game()->left->highlight->alpha(), 1.0f);
    play(1);
    ASSERT_TRUE(game()->left->selectedVegetable);
    EXPECT_EQ(game()->left->selectedVegetable->color, VegetableColor::Yellow);
    EXPECT_TRUE(game()->left->settled());
    EXPECT_EQ(game()->left->highlight->alpha(), 0.0f);
    EXPECT_FALSE(game()->container->activeVegetable);
    // Dropped beside the trays (on the mixer), it is gone; the tray keeps its fruit.
    ASSERT_EQ(engine->dragNodeTo("FruitStrawberry", "MixerBody"), Engine::TapResult::Delivered);
    play(1);
    EXPECT_FALSE(game()->container->activeVegetable);
    EXPECT_FALSE(engine->find("CarriedStrawberry"));
    // A tap takes one and a tap on a tray puts it in, instead of the one there.
    tap("FruitBlueberry");
    tap("LeftTray");
    play(1);
    EXPECT_EQ(game()->left->selectedVegetable->color, VegetableColor::Blue);
    // The replaced lemon's node has to be gone from the scene too, not merely forgotten by the
    // tray.
    EXPECT_FALSE(engine->find("CarriedLemon"));
}

TEST_F(SorbetMixer, AMixThatMakesNothingNewClearsEveryColourMade) {
    struct Case {
        const char* left;
        const char* right;
    };
    mix("Strawberry", "Lemon");
    EXPECT_TRUE(lit(MixedColor::Orange));
    mix("Blueberry", "Lemon");
    EXPECT_TRUE(lit(MixedColor::Green));
    EXPECT_FALSE(shown("MixButton/Error"));
    // The four ways to fail: one primary twice, a colour already made (lemon and strawberry give
    // orange again, in the other order), a single fruit, and empty trays.
    for (const Case& c : {Case{"Strawberry", "Strawberry"}, Case{"Lemon", "Strawberry"},
                          Case{"Blueberry", nullptr}, Case{nullptr, nullptr}}) {
        SCOPED_TRACE(std::string(c.left ? c.left : "-") + "+" + (c.right ? c.right : "-"));
        // Start from orange and green again.
        if (!lit(MixedColor::Orange)) mix("Strawberry", "Lemon");
        // A clearing round puts out both colours, so both are mixed again. The checks matter,
        // because mixing a colour that is still lit would itself clear everything, as the first
        // round would show.
        if (!lit(MixedColor::Green)) mix("Blueberry", "Lemon");
        // The trays are filled here and not through mix, which runs on for five seconds and would
        // pass over the shaking and the error look.
        if (c.left) {
            ASSERT_EQ(engine->dragNodeTo(std::string("Fruit") + c.left, "LeftTray"),
                      Engine::TapResult::Delivered);
            play(1);
        }
        if (c.right) {
            tap(std::string("Fruit") + c.right);
            tap("RightTray");
            play(1);
        }
        tap("MixButton");
        // The fruits go and the mixer shakes, then the error look.
        play(0.8);
        // At 0.8 seconds the tray is empty and the mixer is off its place; at 3.8 the error shows
        // and the colours are out; at 5.0 the button works again and the mixer is back exactly
        // where it started.
        EXPECT_FALSE(game()->left->selectedVegetable);
        EXPECT_NE(game()->mixerBody->position(), game()->startPosition);
        play(3);
        EXPECT_TRUE(shown("MixButton/Error"));
        EXPECT_FALSE(lit(MixedColor::Orange));
        EXPECT_FALSE(lit(MixedColor::Green));
        play(1.2);
        EXPECT_FALSE(shown("MixButton/Error"));
        EXPECT_TRUE(game()->mixButton->takesInput());
        EXPECT_EQ(game()->mixerBody->position(), game()->startPosition);
    }
}

TEST_F(SorbetMixer, AllThreeColoursGiveTheRainbowAndTheBowlToSetOut) {
    // Portions are compared with this count, so whatever the player has at the start does not
    // matter.
    const int before = GameState::getAvailableFoodPortions(kBowlGift);
    // Red with yellow gives orange, red with blue purple, and yellow with blue green. Two colours
    // must not win, so the check stands between the second mix and the third.
    mix("Strawberry", "Lemon");
    mix("Strawberry", "Blueberry");
    EXPECT_FALSE(game()->isWon());
    mix("Lemon", "Blueberry");
    EXPECT_TRUE(game()->isWon());
    EXPECT_TRUE(shown("Bowl"));
    play(5);
    EXPECT_EQ(GameState::getGiftStatus(kBowlGift), GameState::GiftStatus::Received);
    EXPECT_FALSE(engine->find("Rainbow")) << "the rainbow removed itself";
    ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
    frame();
    EXPECT_EQ(GameState::getAvailableFoodPortions(kBowlGift), before + 1);
    play(1.5);
    EXPECT_EQ(scene(), kHouse);
    EXPECT_TRUE(shown("FoodDialog") || PlacingScript::requests().bowlId.empty());
}

TEST_F(SorbetMixer, AGiftThatIsNoBowlIsRefusedAndStaysBrought) {
    // The capture has to exist before the last mix, since the refusal is logged during the end
    // sequence.
    LogCapture log;
    // The gift is changed on the running mixer, so the scene opens as usual and the wrong gift is
    // met only when the game is won.
    game()->giftItem = "FishItem";
    GameState::setGiftStatus("FishItem", GameState::GiftStatus::Brought);
    mix("Strawberry", "Lemon");
    mix("Strawberry", "Blueberry");
    mix("Lemon", "Blueberry");
    play(6);
    EXPECT_EQ(GameState::getGiftStatus("FishItem"), GameState::GiftStatus::Brought);
    EXPECT_TRUE(log.contains("not a bowl"));
    EXPECT_TRUE(engine->findObjectOfType<PopUpMessage>()) << "the player is told";
    EXPECT_EQ(scene(), "SorbetMinigameScene");
}

TEST_F(SorbetMixer, EveryControlIsBigEnoughAndBackKeepsTheGiftBrought) {
    // Each control must cover at least 88 by 88 in world units, measured on its node's own
    // rectangle.
    for (const char* name : {"FruitStrawberry", "FruitBlueberry", "FruitLemon", "LeftTray", "RightTray",
                             "MixButton", "BackButton"}) {
        const Rect r = find(name)->worldRect();
        EXPECT_GE(r.size.x, 88.0f) << name;
        EXPECT_GE(r.size.y, 88.0f) << name;
    }
    tap("BackButton");
    play(1);
    EXPECT_EQ(scene(), kHouse);
    EXPECT_EQ(GameState::getGiftStatus(kBowlGift), GameState::GiftStatus::Brought);
}

}  // namespace
}  // namespace pawvilla
