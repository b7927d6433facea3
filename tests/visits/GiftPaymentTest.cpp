// What one visit pays: silver in proportion to its length with spread and tips, or rarely gold.
#include <gtest/gtest.h>

#include <set>

#include "game/data/CatVisit.h"
#include "game/data/Gift.h"
#include "tests/visits/VisitFixture.h"

namespace pawvilla {
namespace {

using Payment = VisitTest;

// Tallies of many random draws. The sets hold each distinct amount once, so a test compares the
// whole range of outcomes at a time, while the counters hold how often gold or nothing came up.
struct Draws {
    std::set<int> silver;
    std::set<int> gold;
    int goldCount = 0;
    int emptyCount = 0;
};

// Repeats one payment with the same cat, length and moment, so whatever differs between draws
// comes from chance. A set comparison needs enough draws for every possible amount to turn up at
// least once.
Draws draw(int catId, int minutes, const DateTime& at, int times) {
    Draws d;
    for (int i = 0; i < times; ++i) {
        const Gift g = GameState::getGift(catId, minutes, at);
        EXPECT_EQ(g.cat_id, catId);
        EXPECT_TRUE(g.money == 0 || g.gold == 0) << "a gift pays one currency";
        if (g.money > 0) d.silver.insert(g.money);
        if (g.gold > 0) {
            d.gold.insert(g.gold);
            ++d.goldCount;
        }
        if (g.isGiftEmpty()) ++d.emptyCount;
    }
    return d;
}

// With 5000 draws about 500 gold gifts are expected, and the 0.02 margin accepts roughly 400 to
// 600. One standard deviation is about 21 gifts, so chance alone hardly ever fails this.
TEST_F(Payment, AnHourByDayPaysFourToSevenCoinsInGoldOneTimeInTen) {
    const Draws d = draw(1, 60, local(2026, 3, 10, 14, 0), 5000);
    EXPECT_EQ(d.silver, (std::set<int>{4, 5, 6, 7}));
    EXPECT_EQ(d.gold, (std::set<int>{4, 5, 6, 7}));
    EXPECT_NEAR(d.goldCount / 5000.0, 0.1, 0.02);
    EXPECT_EQ(d.emptyCount, 0);
}

TEST_F(Payment, AmountsFollowLengthTimeOfDayAndTips) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> settings;
        int minutes;
        DateTime at;
        std::set<int> silver;
    };
    // Spread, gold and tips are switched off here, which leaves one possible amount for a given
    // length and hour. Each row then changes a single influence.
    const std::map<std::string, std::string> plain = {
        {"PaymentDeviation", "0"}, {"ProbabilityToGetGold", "0"}, {"ProbabilityToGetTip", "0"}};
    auto with = [&](std::map<std::string, std::string> more) {
        auto s = plain;
        for (auto& [k, v] : more) s[k] = v;
        return s;
    };
    const DateTime day = local(2026, 3, 10, 14, 0);
    const DateTime night = local(2026, 3, 10, 3, 0);
    // The night row works out as 60 / 42.86 = 1.4, up to 2. The tipped row adds 1, 2 or 3 to the
    // daytime 5, hence 6 to 8.
    const std::vector<Case> cases = {
        {"60 minutes by day: 60 / 12.857 = 4.67, up to 5", plain, 60, day, {5}},
        {"20 minutes by day: 1.56, up to 2", plain, 20, day, {2}},
        {"a night tick is 42.86 minutes", plain, 60, night, {2}},
        {"no tip while the chance is 0, whatever the largest tip", with({{"MaxTip", "3"}}), 60, day, {5}},
        {"every payment tipped 1 to 3",
         with({{"ProbabilityToGetTip", "100"}, {"MaxTip", "3"}}),
         60,
         day,
         {6, 7, 8}},
        {"a largest tip below 1 adds nothing",
         with({{"ProbabilityToGetTip", "100"}, {"MaxTip", "0"}}),
         60,
         day,
         {5}},
    };
    for (const Case& c : cases) {
        serve(c.settings);
        const Draws d = draw(3, c.minutes, c.at, 600);
        EXPECT_EQ(d.silver, c.silver) << c.what;
        EXPECT_TRUE(d.gold.empty()) << c.what;
    }
}

// The gold chance is a fraction where 1 means every time, unlike the tip chance, which the other
// tests write as 100.
TEST_F(Payment, GoldProbabilityOneAlwaysPaysGold) {
    serve({{"ProbabilityToGetGold", "1"}});
    const Draws d = draw(3, 60, local(2026, 3, 10, 14, 0), 300);
    EXPECT_TRUE(d.silver.empty());
    EXPECT_EQ(d.goldCount, 300);
}

// Tips are made certain on purpose: a tip added to a payment of zero would make the gift non-empty
// and fail the count.
TEST_F(Payment, NothingIsPaidForNoTimeForNegativeTimeOrByTheSulkingGuest) {
    serve({{"ProbabilityToGetTip", "100"}, {"MaxTip", "3"}});
    const DateTime day = local(2026, 3, 10, 14, 0);
    EXPECT_EQ(draw(3, 0, day, 200).emptyCount, 200);
    EXPECT_EQ(draw(3, -30, day, 200).emptyCount, 200);
    EXPECT_EQ(draw(1007, 120, day, 200).emptyCount, 200);
}

// Both visits have the same length and end, so only the cat can explain the missing row. The read
// falls exactly on the end time, which already counts as finished.
TEST_F(Payment, TheSulkingGuestsVisitLeavesNoRowInTheJar) {
    const DateTime start = now();
    GameState::saveCatVisit(cat(1007), "empty_item", start.addMinutes(60), start, "Animation_1", 0, "", true,
                            "");
    GameState::saveCatVisit(cat(1), "basket", start.addMinutes(60), start, "Animation_1", 0, "", true, "");
    GameState::getAllCatVisits(start.addMinutes(60));
    const auto gifts = GameState::getGifts();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].cat_id, 1);
}

}  // namespace
}  // namespace pawvilla
