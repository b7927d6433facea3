// The emotion rules without a scene: the options of a cat, today's wish list, the choice of cat,
// the head table and the love cascade after a wish comes true.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/Random.h"
#include "game/emotions/EmotionRules.h"

namespace pawvilla {
namespace {

using namespace emotions;
using Strings = std::vector<std::string>;

TEST(EmotionRules, OptionsFollowSleepBestFoodHoursAndWishes) {
    struct Case {
        const char* what;
        bool sleeping, bestFood;
        double hours;
        Strings wishes;
        Strings expected;
    } cases[] = {
        {"asleep next to best food", true, true, 0, {}, {"Sleep", "Love"}},
        {"asleep, no best food, short day", true, false, 1, {}, {"Sleep"}},
        {"awake, no best food", false, false, 0, {}, {"Bowl4"}},
        {"awake, no best food, five hours", false, false, 5, {}, {"Bowl4", "Love"}},
        {"awake, just under five hours", false, false, 4.99, {}, {"Bowl4"}},
        {"awake with best food", false, true, 0, {}, {"Love"}},
        {"a wish", false, true, 0, {"S_Sofa"}, {"Love", "S_Sofa"}},
    };
    Random random(7);
    for (const Case& c : cases)
        EXPECT_EQ(emotionOptions(c.sleeping, c.bestFood, c.hours, kBowl4, c.wishes, random), c.expected)
            << c.what;
}

TEST(EmotionRules, HoursAreBetweenTheFirstAndLastReturnOfTheDay) {
    const DateTime nine = DateTime::fromYmd(2026, 5, 1, 9);
    EXPECT_EQ(hoursPlayedToday({}), 0);
    EXPECT_EQ(hoursPlayedToday({nine}), 0);
    EXPECT_DOUBLE_EQ(hoursPlayedToday({nine + TimeSpan::fromHours(5), nine, nine + TimeSpan::fromHours(2)}),
                     5);
}

TEST(EmotionRules, WishListPrefersItemsNotBoughtAndKeepsToItsSize) {
    Random random(3);
    const Strings fresh = buildWishList({"A", "B", "C"}, {"X", "Y"}, 2, random);
    ASSERT_EQ(fresh.size(), 2u);
    for (const auto& id : fresh) EXPECT_TRUE(id == "A" || id == "B" || id == "C") << id;

    const Strings filled = buildWishList({"A"}, {"X", "Y", "Z"}, 3, random);
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_EQ(std::count(filled.begin(), filled.end(), "A"), 1);
    EXPECT_EQ(std::set<std::string>(filled.begin(), filled.end()).size(), 3u);

    EXPECT_TRUE(buildWishList({"A"}, {"X"}, 0, random).empty());
    EXPECT_EQ(buildWishList({}, {"X"}, 2, random), Strings{"X"});
}

TEST(EmotionRules, CatsWithoutAnEmotionComeFirstThenTheFewestClouds) {
    const std::vector<SavedCatEmotion> saved = {{1, "Love", DateTime()}, {2, "Bowl4", DateTime()}};
    EXPECT_EQ(chooseCat({1, 2, 3}, saved, {{3, 9}}), 3);
    // Everyone has one: the fewest clouds.
    EXPECT_EQ(chooseCat({1, 2}, saved, {{1, 4}, {2, 1}}), 2);
    EXPECT_EQ(chooseCat({}, saved, {}), std::nullopt);
}

TEST(EmotionRules, HeadTableAndSleepingAnimations) {
    struct Case {
        const char* animation;
        float x, y;
    } cases[] = {{"default", -15, 70},           {"Animation_3", -21, 12},        {"Animation_107", -42, -27},
                 {"Animation_Pato_1", 100, 100}, {"Animation_Dipper_1", -50, 60}, {"Animation_999", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(headPosition(c.animation).x, c.x) << c.animation;
        EXPECT_FLOAT_EQ(headPosition(c.animation).y, c.y) << c.animation;
    }
    EXPECT_TRUE(isSleepingAnimation("Animation_Yvette_1"));
    EXPECT_TRUE(isSleepingAnimation("Animation_6"));
    EXPECT_FALSE(isSleepingAnimation("Animation_5"));
    ASSERT_TRUE(emotionFix("S_UFO2"));
    EXPECT_FLOAT_EQ(emotionFix("S_UFO2")->scaling, 1.38f);
    EXPECT_FALSE(emotionFix("S_Sofa"));
}

TEST(EmotionRules, LoveCascadePleasesOnlyThoseTheWishPleases) {
    const DateTime end = DateTime::fromYmd(2026, 5, 1, 12);
    auto saved = [&] {
        return std::vector<SavedCatEmotion>{{1, "S_Sofa", end}, {2, "Bowl3", end}, {3, "Sleep", end}};
    };
    const std::vector<VisitingCat> cats = {{1, false}, {2, false}, {3, true}, {1001, false}};
    struct Case {
        const char* goods;
        int boughtBefore, cap;
        std::vector<int32_t> loving;
        Strings after;  // emotions of cats 1, 2, 3
        int boughtAfter;
    } cases[] = {
        // A wished item: every ordinary cat loves it; the wisher is content; cap not reached.
        {"S_Sofa", 0, 2, {1, 2, 3}, {"Love", "Bowl3", "Sleep"}, 1},
        // The cap reached: every cat that showed love is content.
        {"S_Sofa", 0, 1, {1, 2, 3}, {"Love", "Love", "Love"}, 1},
        // Nobody wished for it.
        {"S_Lamp", 0, 1, {}, {"S_Sofa", "Bowl3", "Sleep"}, 0},
        // The best food: every awake ordinary cat, wished or not; the counter stays.
        {"Bowl4", 0, 1, {1, 2}, {"S_Sofa", "Bowl3", "Sleep"}, 0},
        // The second best food pleases only those who wished for it.
        {"Bowl3", 0, 1, {2}, {"S_Sofa", "Love", "Sleep"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        auto list = saved();
        int bought = c.boughtBefore;
        EXPECT_EQ(loveCascade(list, cats, c.goods, bought, c.cap), c.loving);
        EXPECT_EQ((Strings{list[0].catEmotion, list[1].catEmotion, list[2].catEmotion}), c.after);
        EXPECT_EQ(bought, c.boughtAfter);
    }
    // No ordinary cat visiting: nothing, even for the best food.
    std::vector<SavedCatEmotion> none;
    int bought = 0;
    EXPECT_TRUE(loveCascade(none, {{1001, false}}, kBowl4, bought, 1).empty());
}

}  // namespace
}  // namespace pawvilla
