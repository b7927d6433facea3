// The visit generator on a real level: its attempts, the zones' routines, restarts, the replay
// of an absence, and two hours of play.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/data/CatVisit.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "game/data/PlaceGroup.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "game/level/CatGenerator.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/visits/VisitDecision.h"
#include "game/visits/VisitSeating.h"
#include "tests/visits/VisitLevelFixture.h"

namespace pawvilla {
namespace {

// Each test prepares the saved state first (furniture, bowls, next generation times, served
// settings) and only then opens the level, because opening it is what restores saved visits and
// replays the times that were missed. After that a test either makes attempts by hand through
// attempt(), with the zones held back, or lets play and clock jumps drive the zones' own routines.
// Results are read back from GameState, from the reported arrival and departure events, and from
// the signal that a cat was shown.
class Generator : public VisitLevelTest {
protected:
    // Both zones wait a day before their first attempt, so a test makes its own.
    void holdZones() {
        // Call it before openLevel(): with both times in the future, opening the level has nothing
        // to replay. A held zone still counts as running, it is merely waiting.
        GameState::setNextGenerationTime(0, now().addDays(1));
        GameState::setNextGenerationTime(1, now().addDays(1));
    }

    // Fills the start room with two small items and one large one, and gives it a bowl. The
    // extension gets neither items nor food, so any visits in these tests belong to the start
    // zone. Has to run before openLevel(), like the other preparations.
    void startRoom(float foodAmount = 100, const std::string& bowl = "Bowl4") {
        furnish({{"TSH_g0_s1", "S_Basket1"}, {"TSH_g0_l1", "L_Sofa1"}, {"TSH_g0_s2", "S_Crate1"}});
        setBowl(kStartFood, bowl, foodAmount);
    }

    // Makes one attempt on the start zone's places for the moment `at`, which may lie in the past.
    // It goes straight to the generator's attempt and so does not wait for the zone's next time.
    // The cats present are counted for that same moment, not for the current one.
    bool attempt(const DateTime& at, bool uniqueOnly = false) {
        return generator()->generateInSpaces(generator()->zoneSpaces(CatGenerator::kStartZone), at,
                                             GameState::getActiveCatsCount(at), uniqueOnly, false);
    }

    // Not a plain read: asking for the visits at a moment also settles those that are over by then
    // and turns them into gifts.
    int visitsNow() { return int(GameState::getAllCatVisits(now()).size()); }
};

// A threshold of 1000 is far above what a draw of up to 100 plus the small preference terms can
// reach, so an attempt that succeeds here must have been forced.
TEST_F(Generator, TheSecondVisitOfTheGameIsForced) {
    veteranPlayer();
    startRoom();
    holdZones();
    serve({{"VisitThreshold", "1000"}});
    openLevel();
    ASSERT_NE(generator(), nullptr);

    EXPECT_FALSE(attempt(now())) << "nobody beats the threshold";
    // One visit so far makes the next one the second. Its success moves the counter to 2, so the
    // attempt after it is judged by its score again and fails.
    GameState::setCounter(Keys::Counters::catVisitsTotal, 1);
    EXPECT_TRUE(attempt(now()));
    EXPECT_EQ(GameState::getCounter(Keys::Counters::catVisitsTotal), 2);
    EXPECT_FALSE(attempt(now()));
}

TEST_F(Generator, AttemptsForMomentsOlderThanTheLongestVisitAreForced) {
    veteranPlayer();
    startRoom();
    holdZones();
    serve({{"VisitThreshold", "1000"}});
    openLevel();
    // By day a visit lasts 60 minutes, 78 at the most.
    EXPECT_FALSE(attempt(now().addMinutes(-77)));
    // The limit itself is included: 60 minutes plus 30 % is 78, so a visit begun 78 minutes ago is
    // over by now however long it was drawn. At 77 minutes it might still be running, and the
    // score decides.
    EXPECT_TRUE(attempt(now().addMinutes(-78)));
}

// The threshold of -1000 lets every score pass, which leaves the guests' own limits as the only
// reason for a refusal. Each limit is probed one minute before it and exactly on it.
TEST_F(Generator, SpecialGuestsSleepInAndKeepApart) {
    veteranPlayer();
    startRoom();
    holdZones();
    serve({{"VisitThreshold", "-1000"}});
    openLevel();

    tp.clock->setNow(local(2026, 3, 11, 5, 59));
    EXPECT_FALSE(attempt(now(), true));
    tp.clock->setNow(local(2026, 3, 11, 6, 0));
    ASSERT_TRUE(attempt(now(), true));
    const auto visits = GameState::getAllCatVisits(now());
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(cat(visits[0].cat_id).type, CatType::Unique);

    // The next guest waits "UniqueCatsInterval" (480) minutes after the last one came.
    tp.clock->setNow(local(2026, 3, 11, 13, 59));
    // The last guest came at 6:00, so 13:59 is 479 minutes later and still too early, while 14:00
    // is exactly 480 and enough.
    EXPECT_FALSE(attempt(now(), true));
    tp.clock->setNow(local(2026, 3, 11, 14, 0));
    EXPECT_TRUE(attempt(now(), true));
}

TEST_F(Generator, TheGuestSeatTakesOnlyGuestsAndNeverInAForcedAttempt) {
    veteranPlayer();
    setBowl(kStartFood, "Bowl4", 100);
    holdZones();
    serve({{"VisitThreshold", "-1000"}});
    openLevel();
    ItemWithCells* seat = itemAt(kStartGuestSeat);
    ASSERT_NE(seat, nullptr);
    ASSERT_EQ(seat->id, "EmptyItem");

    // No guest may come today: nobody sits there.
    GameState::addCatVisit(1000, now());
    GameState::addCatVisit(1001, now());
    EXPECT_FALSE(attempt(now()));
    EXPECT_EQ(visitsNow(), 0);

    // Tomorrow a guest may.
    tp.clock->setNow(local(2026, 3, 11, 12, 0));
    ASSERT_TRUE(attempt(now()));
    for (const CatVisit& v : GameState::getAllCatVisits(now()))
        EXPECT_EQ(cat(v.cat_id).type, CatType::Unique);

    // A forced attempt (the game's second visit) passes the seat by.
    tp.clock->setNow(local(2026, 3, 12, 12, 0));
    GameState::setCounter(Keys::Counters::catVisitsTotal, 1);
    EXPECT_FALSE(attempt(now()));
}

// The visit is saved before the level opens, as if left over from an earlier session. Its ten
// seconds are stretched to thirty so that the player gets to see the cat.
TEST_F(Generator, ARestoredVisitWithTenSecondsLeftIsShownForThirty) {
    veteranPlayer();
    startRoom();
    holdZones();
    const DateTime end = now().addSeconds(10);
    GameState::saveCatVisits({CatVisit(end, 1, "S_Basket1_cell0", 60, "Animation_1", 0, "", true, "")});
    int shown = 0;
    // Subscribed before openLevel(), because the restored cat is shown while the level opens and a
    // later subscriber would miss it.
    auto s = VisitSeating::catShown().subscribe(
        [&](CellForCat&, const CatVisit&, const std::shared_ptr<const CatAnimation>&, bool effect) {
            ++shown;
            EXPECT_FALSE(effect) << "a restored cat is already there";
        });
    openLevel();
    CellForCat* basket = cell("S_Basket1_cell0");
    ASSERT_NE(basket, nullptr);
    ASSERT_TRUE(basket->isCatPresented());
    EXPECT_EQ(shown, 1);
    // 28 seconds is well past the saved end of 10 but inside the stretched 30. The next three
    // seconds bring the total to 31, and the cat must be gone.
    play(28);
    EXPECT_TRUE(basket->isCatPresented());
    play(3);
    EXPECT_FALSE(basket->isCatPresented());
    EXPECT_EQ(GameState::getGifts().size(), 1u) << "the visit ended and paid";
}

TEST_F(Generator, TheDelayNeverFallsBelowTheFloor) {
    veteranPlayer();
    startRoom();
    serve({{"FoodDelayEffect", "1000"}});
    const DateTime start = now().addMinutes(-30);
    GameState::setNextGenerationTime(0, start);
    GameState::setNextGenerationTime(1, now().addDays(1));
    openLevel();

    const DateTime next = GameState::getNextGenerationTime(0);
    const int64_t floorTicks = TimeSpan::fromSeconds(10.2).ticks;
    // Counted in whole ticks so that the remainder is exact. If some steps had taken a longer
    // delay, the total would hardly be a multiple of the floor. For scale, 1800 seconds hold 176
    // full delays of 10.2 seconds.
    const int64_t replayed = (next - start).ticks;
    EXPECT_EQ(replayed % floorTicks, 0) << "every step took the shortest delay";
    // The replay has to catch up with the present: the next time may trail now by less than one
    // shortest delay.
    EXPECT_GT(next, now().addSeconds(-10.2));
    const int64_t zoneSteps = replayed / floorTicks;  // attempts before now, the last one's delay included
    EXPECT_EQ(generator()->lastCatchUpSteps(), zoneSteps + 1) << "one more step for the other zone";
    EXPECT_TRUE(generator()->isZoneRunning(CatGenerator::kStartZone));
}

// At the densest timing the settings allow and with nobody let in, two months away hold far more
// generation times than one return replays: the replay stops at its cap and the zones go on
// from now instead of replaying the rest frame by frame.
TEST_F(Generator, TheReplayOfAVeryLongAbsenceStopsAtItsCapAndGoesOnFromNow) {
    veteranPlayer(90);
    startRoom();
    serve({{"FoodDelayEffect", "1440"}, {"MaxVisitors", "0"}});
    GameState::setNextGenerationTime(0, now().addDays(-60));
    GameState::setNextGenerationTime(1, now().addDays(-60));
    openLevel();

    EXPECT_EQ(generator()->lastCatchUpSteps(), CatGenerator::kMaxCatchUpSteps);
    EXPECT_GE(GameState::getNextGenerationTime(0), now().addSeconds(-1));
    EXPECT_TRUE(generator()->isZoneRunning(CatGenerator::kStartZone));
    EXPECT_EQ(food(kStartFood), 100.0f) << "nobody came";
}

TEST_F(Generator, AQuickRestartWakesOnlyTheZoneOfThePlaceAndAnEmptyBowlStopsIt) {
    veteranPlayer();
    expandLevel();
    furnish({{"TSH_g0_s1", "S_Basket1"}, {"TSH_g1_s1", "S_Crate1"}});
    setBowl(kStartFood, "Bowl4", 100);
    setBowl(kExtensionFood, "Bowl4", 100);
    holdZones();
    openLevel();
    EXPECT_TRUE(generator()->isZoneRunning(CatGenerator::kStartZone));
    EXPECT_TRUE(generator()->isZoneRunning(CatGenerator::kExtensionZone));

    // Starting from a place in the extension with `false` is the quick restart. It stops both
    // routines and then wakes only the zone that owns the place, with a first attempt 30 seconds
    // ahead.
    generator()->startGeneration("TSH_g1_s1", false);
    EXPECT_FALSE(generator()->isZoneRunning(CatGenerator::kStartZone));
    EXPECT_TRUE(generator()->isZoneRunning(CatGenerator::kExtensionZone));
    EXPECT_EQ(GameState::getNextGenerationTime(1), now().addSeconds(30));

    // The bowl runs dry: the zone's next time finds it empty and stops.
    GameState::setAvailableFood(kExtensionFood, 0);
    // Emptying the bowl does not stop the zone at once. The zone looks at its food when its next
    // time comes, so play has to pass the 30 seconds of the start delay.
    play(31);
    EXPECT_FALSE(generator()->isZoneRunning(CatGenerator::kExtensionZone));

    // A refill starts it again, after the start delay.
    GameState::setAvailableFoodPortions("Bowl4", 1);
    // The refill uses up a stored portion, which is why one is granted first. No call to the
    // generator is needed: filling the bowl is enough to start its zone.
    ASSERT_TRUE(GameState::refreshFood("Bowl4", kExtensionFood));
    EXPECT_TRUE(generator()->isZoneRunning(CatGenerator::kExtensionZone));
    EXPECT_EQ(GameState::getNextGenerationTime(1), now().addSeconds(30));
    EXPECT_FALSE(generator()->isZoneRunning(CatGenerator::kStartZone)) << "until the next full restart";
}

// The zones are not held here, so their routines run from the moment the level opens.
TEST_F(Generator, PausingStopsBothZonesAndResumingReplaysTheTimeAway) {
    veteranPlayer();
    startRoom();
    openLevel();
    EXPECT_TRUE(generator()->isZoneRunning(CatGenerator::kStartZone));
    engine->pause();
    EXPECT_FALSE(generator()->isZoneRunning(CatGenerator::kStartZone));
    const int64_t before = GameState::getCounter(Keys::Counters::catVisitsTotal);
    // The clock jumps while the engine is paused and no frame runs. The new visits can therefore
    // only come from the replay that resume() performs.
    tp.clock->advanceHours(3);
    engine->resume();
    EXPECT_TRUE(generator()->isZoneRunning(CatGenerator::kStartZone));
    EXPECT_GT(GameState::getCounter(Keys::Counters::catVisitsTotal), before) << "three hours replayed";
    EXPECT_GT(GameState::getNextGenerationTime(0), now());
}

TEST_F(Generator, NothingIsGeneratedBeforeTheTutorialEnds) {
    veteranPlayer();
    GameState::setTutorialFinished(false);
    startRoom();
    openLevel();
    // An hour of play without holding the zones: with food, items and a willing player state in
    // place, the tutorial flag is what keeps the generator idle.
    play(3600, 5);
    EXPECT_EQ(GameState::getCounter(Keys::Counters::catVisitsTotal), 0);
    EXPECT_FALSE(generator()->isZoneRunning(CatGenerator::kStartZone));
}

TEST_F(Generator, ReplacingAnItemSendsItsCatsAwayUnpaidAndTheSulkingGuestBecomesDue) {
    veteranPlayer();
    startRoom();
    holdZones();
    openLevel();
    ItemWithCells& sofa = *itemAt("TSH_g0_l1");
    for (int id : {1, 2}) ASSERT_TRUE(tryToVisit(cat(id), sofa, 0, now(), true, nullptr, true));
    ASSERT_EQ(sofa.getNotOccupiedCells().size(), 0u);
    ASSERT_TRUE(tryToVisit(cat(3), *itemAt("TSH_g0_s1"), 0, now(), true, nullptr, true));
    tp.clock->advanceMinutes(30);

    GameState::placeItem("L_Beanbag1", "TSH_g0_l1", PlacingScript::instance()->placeGroups());
    const auto visits = GameState::getAllCatVisits(now());
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].cat_id, 3);
    EXPECT_TRUE(GameState::getGifts().empty());
    EXPECT_TRUE(GameState::isHintShown(Keys::Hints::needToShowSmokey));
}

// --- the replay of an absence ---

TEST_F(Generator, TenHoursAwayBringAVisitForEveryMissedTimeUntilTheBowlIsEmpty) {
    // Back in the evening after a day away: every missed moment lies in the daytime.
    tp.clock->setNow(local(2026, 3, 10, 20, 0));
    veteranPlayer();
    furnish({{"TSH_g0_l1", "L_Sofa1"},
             {"TSH_g0_s1", "S_Basket1"},
             {"TSH_g0_s2", "S_Crate1"},
             {"TSH_g0_s3", "S_Teacup1"}});
    setBowl(kStartFood, "Bowl4", 100);
    // Only the replay's forced attempts can bring anyone.
    serve({{"VisitThreshold", "1000"}});
    const DateTime left = now().addHours(-10);
    GameState::setNextGenerationTime(0, left);
    GameState::setNextGenerationTime(1, left);
    openLevel();

    const int arrivals = int(reported("c_cat_arrived").size());
    EXPECT_GE(arrivals, 12);
    EXPECT_EQ(GameState::getCounter(Keys::Counters::catVisitsTotal), arrivals);
    // Every step of the start room brought a cat, until the step that found the bowl empty; the
    // extension has neither items nor food and stopped at its first step.
    EXPECT_EQ(generator()->lastCatchUpSteps(), arrivals + 2);
    EXPECT_EQ(food(kStartFood), 0.0f);
    EXPECT_FALSE(generator()->isZoneRunning(CatGenerator::kStartZone));
    // The replay went no further than the food: the last visits started hours ago.
    EXPECT_LT(GameState::getNextGenerationTime(0), now().addHours(-2));

    // Every visit that ended meanwhile paid, once.
    const auto left_ = reported("c_cat_left");
    EXPECT_GE(int(left_.size()), arrivals - 3);
    int paidSilver = 0, paidGold = 0;
    for (const auto& e : left_) {
        paidSilver += std::stoi(e.params.at("silver"));
        paidGold += std::stoi(e.params.at("gold"));
        const int minutes = std::stoi(e.params.at("duration"));
        EXPECT_GE(minutes, 41);
        EXPECT_LE(minutes, 78);
    }
    int jarSilver = 0, jarGold = 0;
    for (const Gift& g : GameState::getGifts()) {
        jarSilver += g.money;
        jarGold += g.gold;
    }
    EXPECT_EQ(jarSilver, paidSilver);
    EXPECT_EQ(jarGold, paidGold);
    EXPECT_GT(jarSilver + jarGold, 0);
    for (const CatVisit& v : GameState::getAllCatVisits(now())) EXPECT_GT(v.getVisitEndTime(), now());
}

// --- two hours of play ---

TEST_F(Generator, TwoHoursOfPlayFollowTheRules) {
    veteranPlayer();
    expandLevel();
    furnish({{"TSH_g0_l1", "L_Sofa1"},
             {"TSH_g0_s1", "S_Basket1"},
             {"TSH_g0_s2", "S_ScratchPost1"},
             {"TSH_g1_l1", "L_CatTree1"},
             {"TSH_g1_s1", "S_Crate1"}});
    setBowl(kStartFood, "Bowl4", 100);
    setBowl(kExtensionFood, "Bowl3", 100);
    serve({{"ProbabilityToGetTip", "0"}});

    struct Arrival {
        DateTime at;
        CatVisit visit;
        std::string place;
    };
    std::vector<Arrival> arrivals;
    auto s = VisitSeating::catShown().subscribe(
        [&](CellForCat& c, const CatVisit& v, const std::shared_ptr<const CatAnimation>&, bool effect) {
            EXPECT_TRUE(effect) << "every arrival in play is a live one";
            ItemWithCells* item = c.node().getComponentInParent<ItemWithCells>();
            arrivals.push_back({now(), v, item ? item->getSpaceId() : ""});
        });
    const DateTime start = now();
    openLevel();
    play(2 * 3600, 2.0f);

    ASSERT_GE(arrivals.size(), 6u);
    EXPECT_EQ(int64_t(arrivals.size()), GameState::getCounter(Keys::Counters::catVisitsTotal));

    // Food: each zone's bowl gave each visit to its items 100 / 15 / 60 per planned minute.
    std::map<std::string, std::pair<float, float>> eaten;  // food place: least, most
    std::set<std::string> startRoomPlaces = {"TSH_g0_l1", "TSH_g0_s1", "TSH_g0_s2"};
    for (const Arrival& a : arrivals) {
        const std::string bowlPlace = startRoomPlaces.count(a.place) ? kStartFood : kExtensionFood;
        eaten[bowlPlace].first += 100.0f / 15 / 60 * float(a.visit.visit_time_minutes);
        eaten[bowlPlace].second += 100.0f / 15 / 60 * float(a.visit.visit_time_minutes + 1);
        // Visits last 60 minutes by day, give or take 30 %.
        EXPECT_GE(a.visit.visit_time_minutes, 41);
        EXPECT_LE(a.visit.visit_time_minutes, 78);
        EXPECT_GE(a.at, start);
    }
    for (const auto& [place, range] : eaten) {
        const float spent = 100 - food(place);
        EXPECT_GE(spent, range.first - 1e-3f) << place;
        EXPECT_LE(spent, range.second + 1e-3f) << place;
    }

    // No cell ever held two cats, and no cat sat in two places at once.
    for (size_t i = 0; i < arrivals.size(); ++i)
        for (size_t j = i + 1; j < arrivals.size(); ++j) {
            const CatVisit& earlier = arrivals[i].visit;
            const CatVisit& later = arrivals[j].visit;
            if (later.space_id == earlier.space_id || later.cat_id == earlier.cat_id) {
                EXPECT_GE(arrivals[j].at, earlier.getVisitEndTime()) << later.space_id << " " << later.cat_id;
            }
        }

    // Gifts: every finished visit paid for its length, in one currency, 4..7 coins an hour.
    int jarSilver = 0, jarGold = 0;
    for (const Gift& g : GameState::getGifts()) {
        jarSilver += g.money;
        jarGold += g.gold;
        EXPECT_TRUE(g.money == 0 || g.gold == 0);
    }
    int paidSilver = 0, paidGold = 0;
    for (const auto& e : reported("c_cat_left")) {
        const int minutes = std::stoi(e.params.at("duration"));
        const int coins = std::stoi(e.params.at("silver")) + std::stoi(e.params.at("gold"));
        const float base = float(minutes) / (60.0f / (280.0f / 4 / 15));
        if (std::stoi(e.params.at("cat_id")) != kSulkingGuestId) {
            EXPECT_GE(coins, int(std::ceil(base * 0.7f - 1e-4f))) << minutes;
            EXPECT_LE(coins, int(std::ceil(base * 1.3f + 1e-4f))) << minutes;
        }
        paidSilver += std::stoi(e.params.at("silver"));
        paidGold += std::stoi(e.params.at("gold"));
    }
    EXPECT_GT(reported("c_cat_left").size(), 0u);
    EXPECT_EQ(jarSilver, paidSilver);
    EXPECT_EQ(jarGold, paidGold);

    // The zones keep going: their next times lie ahead, within one longest delay.
    for (int zone : {0, 1}) {
        EXPECT_GT(GameState::getNextGenerationTime(zone), now().addSeconds(-2));
        EXPECT_LT(GameState::getNextGenerationTime(zone), now().addMinutes(26.1));
    }
}

}  // namespace
}  // namespace pawvilla
