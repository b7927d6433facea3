// The balances on screen: they count toward the wallet, float the difference of each change,
// and carry a count that is still running on to the next screen.
#include <gtest/gtest.h>

#include <climits>

#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/gifts/FloatingText.h"
#include "game/gifts/MoneyIndicator.h"
#include "tests/gifts/GiftsFixture.h"

namespace pawvilla {
namespace {

std::string shown(MoneyIndicator* m) {
    return m && m->text ? m->text->text() : "<none>";
}

TEST(MoneyIndicatorFormat, DifferencesCarryTheirSign) {
    // Zero has no sign. INT_MIN has no positive counterpart in int, so a formatter that negated
    // the value before printing it would overflow.
    const std::pair<int, const char*> cases[] = {
        {60, "+60"}, {1, "+1"}, {-30, "-30"}, {0, "0"}, {INT_MIN, "-2147483648"}, {INT_MAX, "+2147483647"},
    };
    for (const auto& [d, text] : cases) EXPECT_EQ(MoneyIndicator::formatDifference(d), text) << d;
}

TEST_F(GiftsTest, TheFirstIndicatorShowsTheBalanceAtOnce) {
    setBalances(250, 12);
    open("Shop");
    EXPECT_EQ(shown(indicator(false)), "250");
    EXPECT_EQ(shown(indicator(true)), "12");
    EXPECT_TRUE(floating(false).empty());
    EXPECT_TRUE(floating(true).empty());
    // The balance on screen is also kept in shared(), outside the scene, where the next screen's
    // indicator can find it.
    EXPECT_EQ(MoneyIndicator::shared().savedMoney, 250);
    EXPECT_EQ(MoneyIndicator::shared().savedGold, 12);
}

TEST_F(GiftsTest, ChangesCountToTheNewBalanceWithTheirDifferenceFloatingOnce) {
    struct Case {
        int change;
        const char* text;
    };
    for (const Case c : {Case{60, "+60"}, Case{-30, "-30"}}) {
        SCOPED_TRACE(c.text);
        // Both cases run in one fixture, so the context is reset and the balance stored again
        // before the scene opens.
        GameState::resetContext();
        setBalances(100, 5);
        open("Shop");
        if (c.change > 0)
            GameState::addMoney(c.change);
        else
            ASSERT_TRUE(GameState::spendMoney(-c.change));
        const int goal = 100 + c.change;
        // No frame has run since the change: the difference must appear with the change itself.
        EXPECT_EQ(floating(false), std::vector<std::string>{c.text});

        int previous = 100;
        double seconds = 0;
        // The two-second limit ends the loop if the count sticks short of the goal; the time check
        // below then fails.
        while (shown(indicator(false)) != std::to_string(goal) && seconds < 2) {
            frame();
            seconds += 0.05;
            const int now = std::stoi(shown(indicator(false)));
            // Moves toward the goal every frame and never past it.
            EXPECT_EQ(now - previous > 0, c.change > 0);
            // For the change of -30 the goal is 70; showing 69 would be 31 away from 100 and fail.
            EXPECT_LE(std::abs(now - 100), std::abs(c.change));
            previous = now;
            EXPECT_LE(floating(false).size(), 1u);
        }
        // About two thirds of a second with the screen's pace of 1.5.
        EXPECT_GT(seconds, 0.45);
        EXPECT_LT(seconds, 0.75);
        frame();
        // With no saved difference left, the next screen has no count to carry on.
        EXPECT_FALSE(MoneyIndicator::shared().savedMoneyDifference.has_value());
        EXPECT_EQ(MoneyIndicator::shared().savedMoney, goal);
        EXPECT_EQ(shown(indicator(true)), "5");
        EXPECT_TRUE(floating(true).empty());
    }
}

TEST_F(GiftsTest, ACountGoesOnOnTheNextScreenWithTheSameDifference) {
    setBalances(100, 0);
    open("Level");
    GameState::addMoney(60);
    // Four frames stop the count midway. The two ASSERTs make sure of that, as a finished count
    // would prove nothing about carrying on.
    run(0.2);
    const int left = std::stoi(shown(indicator(false)));
    ASSERT_GT(left, 100);
    ASSERT_LT(left, 160);

    open("Shop");
    const int first = std::stoi(shown(indicator(false)));
    // The value may already be above the one left behind, because open() runs two frames on
    // arrival.
    EXPECT_GE(first, left);
    EXPECT_LT(first, 160);
    EXPECT_EQ(floating(false), std::vector<std::string>{"+60"});
    // Long enough for both the rest of the count and the one-second life of the floating text.
    run(1.2);
    EXPECT_EQ(shown(indicator(false)), "160");
    EXPECT_TRUE(floating(false).empty());

    // Finished counts are not shown again, and the next change shows its own difference.
    open("Level");
    EXPECT_EQ(shown(indicator(false)), "160");
    EXPECT_TRUE(floating(false).empty());
    GameState::addMoney(5);
    EXPECT_EQ(floating(false), std::vector<std::string>{"+5"});
}

TEST_F(GiftsTest, CollectedCoinsCountUpOnTheLevelWeReturnTo) {
    setBalances(100, 2);
    // Silver 40 and 20 must return as a single +60, and the gold as +3, giving 160 and 5 at the
    // end.
    GameState::addGifts({Gift(1, 40, 0), Gift(2, 20, 0), Gift(1, 0, 3)});
    open("Level");
    ASSERT_EQ(tap("GiftsButton"), Engine::TapResult::Delivered);
    arrive();
    ASSERT_EQ(engine->currentSceneName(), SceneNames::gifts);
    // Waiting gifts do not touch the balance; it changes only once they are accepted.
    EXPECT_EQ(shown(indicator(false)), "100");

    ASSERT_EQ(tap("AcceptButton"), Engine::TapResult::Delivered);
    arrive();
    ASSERT_EQ(engine->currentSceneName(), "Level");
    EXPECT_EQ(floating(false), std::vector<std::string>{"+60"});
    EXPECT_EQ(floating(true), std::vector<std::string>{"+3"});
    EXPECT_LT(std::stoi(shown(indicator(false))), 160);
    run(1.5);
    EXPECT_EQ(shown(indicator(false)), "160");
    EXPECT_EQ(shown(indicator(true)), "5");
}

TEST_F(GiftsTest, AChangeDuringACountShowsItsOwnDifference) {
    setBalances(100, 0);
    open("Shop");
    GameState::addMoney(60);
    run(0.2);
    ASSERT_TRUE(GameState::spendMoney(10));
    // The first text is 0.2 seconds old and lives for one, so both float together. The count then
    // heads for 100 + 60 - 10 = 150.
    EXPECT_EQ(floating(false), (std::vector<std::string>{"+60", "-10"}));
    run(1.5);
    EXPECT_EQ(shown(indicator(false)), "150");
}

TEST_F(GiftsTest, FloatingTextRisesFadesAndGoes) {
    setBalances(100, 0);
    open("Shop");
    GameState::addMoney(60);
    FloatingText* f = indicator(false)->node().getComponentInChildren<FloatingText>();
    ASSERT_NE(f, nullptr);
    // The Ref turns false once the object is destroyed, which the raw pointer could not tell.
    // Every use of f below comes while it still holds.
    Ref<FloatingText> alive(f);
    const float y0 = f->node().position().y;
    const float speed = f->liftingSpeed;
    ASSERT_GT(speed, 0);
    ASSERT_FLOAT_EQ(f->timeToHideSeconds, 1.0f);

    run(0.5);
    ASSERT_TRUE(alive);
    // Half a second should lift the text by half its speed and fade it by half. The tolerance of
    // 0.06 is slightly more than one 0.05 frame.
    EXPECT_NEAR(f->node().position().y - y0, speed * 0.5f, speed * 0.06f);
    EXPECT_NEAR(f->text->alpha(), 0.5f, 0.06f);
    // Brings the total to 1.05 seconds, one frame past the text's lifetime.
    run(0.55);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace pawvilla
