// Visits that must not lose the player coins or gifts: a replay that would cut paid visits
// short, gifts paid at the rate of the hour the player comes back, finished visits dropped when
// the player moves, the daily limit forgotten by the replay, and one unreadable record stopping
// every visit. One case a row, each on a fresh level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "game/level/CatGenerator.h"
#include "tests/visits/VisitLevelFixture.h"

namespace pawvilla {
namespace {

class NoLostCoins;

struct VisitCase {
    const char* name;
    std::function<void(NoLostCoins&)> run;
};

class NoLostCoins : public VisitLevelTest, public ::testing::WithParamInterface<VisitCase> {
public:
    using VisitLevelTest::cat;
    using VisitLevelTest::food;
    using VisitLevelTest::furnish;
    using VisitLevelTest::generator;
    using VisitLevelTest::now;
    using VisitLevelTest::openLevel;
    using VisitLevelTest::reported;
    using VisitLevelTest::serve;
    using VisitLevelTest::setBowl;
    using VisitLevelTest::tp;
    using VisitLevelTest::veteranPlayer;

    void holdZones() {
        GameState::setNextGenerationTime(0, now().addDays(1));
        GameState::setNextGenerationTime(1, now().addDays(1));
    }
    void awaySince(const DateTime& left) {
        GameState::setNextGenerationTime(0, left);
        GameState::setNextGenerationTime(1, left);
    }
    bool attempt(const DateTime& at) {
        return generator()->generateInSpaces(generator()->zoneSpaces(CatGenerator::kStartZone), at,
                                             GameState::getActiveCatsCount(at), false, false);
    }
    // Coins in the jar, both kinds together, and the number of rows.
    int jarCoins() const {
        int coins = 0;
        for (const Gift& g : GameState::getGifts()) coins += g.money + g.gold;
        return coins;
    }
    void plainPayments() {
        serve({{"PaymentDeviation", "0"}, {"ProbabilityToGetGold", "0"}, {"ProbabilityToGetTip", "0"}});
    }
    bool backupHolds(const std::string& text) const {
        for (const auto& [key, value] : tp.store->all())
            if (key.rfind("cat_visits_backup_", 0) == 0 && std::get<std::string>(value) == text) return true;
        return false;
    }
    std::string stored(const char* key) const { return tp.store->getString(key, ""); }
};

TEST_P(NoLostCoins, Case) {
    GetParam().run(*this);
}

const VisitCase kCases[] = {
    {"AReplayedMomentNeverSendsASeatedCatAway",
     [](NoLostCoins& t) {
         t.veteranPlayer();
         t.furnish({{"TSH_g0_s1", "S_Basket1"}});  // one cell
         t.setBowl("TSH_g0_food", "Bowl4", 100);
         t.holdZones();
         t.openLevel();
         // Both moments lie so far back that the attempts are forced.
         const DateTime first = t.now().addMinutes(-300);
         ASSERT_TRUE(t.attempt(first));
         const auto seated = GameState::getAllCatVisits(first.addMinutes(10));
         ASSERT_EQ(seated.size(), 1u);
         EXPECT_FALSE(t.attempt(first.addMinutes(10))) << "the only cell is taken";
         const auto after = GameState::getAllCatVisits(first.addMinutes(10));
         ASSERT_EQ(after.size(), 1u);
         EXPECT_EQ(after[0].cat_id, seated[0].cat_id);
         EXPECT_TRUE(GameState::getGifts().empty()) << "the seated cat was not cut short";
     }},
    {"AVisitPaysAtTheRateOfItsOwnEndWhenReadAtNight",
     [](NoLostCoins& t) {
         t.plainPayments();
         t.tp.clock->setNow(local(2026, 3, 10, 22, 0));
         // 60 minutes by day pay ceil(60 / 12.857) = 5; at the night rate it would be 2.
         ASSERT_TRUE(GameState::saveCatVisit(t.cat(1), "TSH_g0_s1_c0", t.now().addMinutes(60), t.now(),
                                             "Animation_1", 0, "", true, ""));
         t.tp.clock->setNow(local(2026, 3, 11, 3, 0));
         EXPECT_TRUE(GameState::getAllCatVisits(t.now()).empty());
         EXPECT_EQ(t.jarCoins(), 5);
     }},
    {"MovingToAnotherRoomPaysTheFinishedVisitsFirst",
     [](NoLostCoins& t) {
         t.plainPayments();
         const DateTime start = t.now();
         ASSERT_TRUE(GameState::saveCatVisit(t.cat(1), "a", start.addMinutes(60), start, "Animation_1", 0, "",
                                             true, ""));
         ASSERT_TRUE(GameState::saveCatVisit(t.cat(2), "b", start.addMinutes(120), start, "Animation_1", 0,
                                             "", true, ""));
         t.tp.clock->setNow(start.addMinutes(90));
         GameState::setLevel("OnsenScene");
         // The hour on "a" pays 5; the visit on "b", still going, ends unpaid.
         EXPECT_EQ(t.jarCoins(), 5);
         EXPECT_EQ(GameState::getGifts().size(), 1u);
         EXPECT_TRUE(GameState::getAllCatVisits(t.now()).empty());
     }},
    {"TheReplayKeepsEachCatsDailyLimitForTheDayItReplays",
     [](NoLostCoins& t) {
         t.tp.clock->setNow(local(2026, 3, 11, 12, 0));
         t.veteranPlayer();
         t.furnish({{"TSH_g0_l1", "L_Sofa1"}, {"TSH_g0_s1", "S_Basket1"}, {"TSH_g0_s2", "S_Crate1"}});
         t.setBowl("TSH_g0_food", "Bowl4", 100);
         t.serve({{"VisitLimitation", "1"}});
         // Every cat has had its one visit on the 10th already.
         for (const auto& c : GameState::getAllCats()) {
             GameState::saveCatLastVisitDate(c->id, local(2026, 3, 10, 8, 0));
             t.tp.store->setInt(Keys::todayCatVisits(c->id), 1);
         }
         t.awaySince(local(2026, 3, 10, 16, 0));
         t.openLevel();
         const auto arrivals = t.reported("c_cat_arrived");
         ASSERT_GT(arrivals.size(), 0u) << "the 11th is a new day";
         for (const auto& c : GameState::getAllCats()) {
             const int visits = GameState::getVisitsForCat(c->id);
             EXPECT_LE(visits, 1) << "cat " << c->id;
             if (visits > 0) {
                 EXPECT_GE(GameState::getFirstVisitDate(c->id), local(2026, 3, 11)) << c->id;
             }
         }
     }},
    {"OneUnreadableVisitRecordIsLeftOutAndCatsStillCome",
     [](NoLostCoins& t) {
         t.veteranPlayer();
         t.furnish({{"TSH_g0_l1", "L_Sofa1"}, {"TSH_g0_s1", "S_Basket1"}});
         t.setBowl("TSH_g0_food", "Bowl4", 100);
         CatVisitContainer doc{
             {CatVisit(t.now().addMinutes(30), 1, "x", 60, "Animation_1", 0, "", true, ""),
              CatVisit(t.now().addMinutes(30), 2, "y", 60, "Animation_1", 0, "", true, "")}};
         doc.visits[1].visit_end_time = "tomorrow";
         const std::string text = doc.toJson();
         t.tp.store->setString(Keys::catVisitList, text);

         // A read that ends nothing leaves the stored text as it is.
         const auto read = GameState::getAllCatVisits(t.now());
         ASSERT_EQ(read.size(), 1u);
         EXPECT_EQ(read[0].cat_id, 1);
         EXPECT_EQ(t.stored(Keys::catVisitList), text);

         // The generator replays three hours away and cats come; the stored text was kept aside
         // before the list was first written again.
         t.awaySince(t.now().addHours(-3));
         t.openLevel();
         EXPECT_GT(t.reported("c_cat_arrived").size(), 0u);
         EXPECT_TRUE(t.backupHolds(text));
         EXPECT_EQ(t.stored(Keys::catVisitList).find("tomorrow"), std::string::npos);
     }},
};

INSTANTIATE_TEST_SUITE_P(Visits, NoLostCoins, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<VisitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pawvilla
