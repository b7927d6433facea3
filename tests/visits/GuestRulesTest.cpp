// The special guests' own rules, found by name as the visit decision finds them, and the sulking
// guest's routine on a real level.
#include <gtest/gtest.h>

#include <functional>

#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/goods/ItemWithCells.h"
#include "game/guests/GuestConditions.h"
#include "game/guests/SmokeyAppearance.h"
#include "game/items/CellForCat.h"
#include "game/visits/UniqueCatCondition.h"
#include "game/visits/VisitDecision.h"
#include "tests/visits/VisitLevelFixture.h"

namespace pawvilla {
namespace {

// A real level with one basket and a full bowl on which no cat arrives by itself, so a test's own
// calls are the only source of visits.
class GuestRules : public VisitLevelTest {
protected:
    void SetUp() override {
        veteranPlayer();
        GameState::setTutorialFinished(false);  // no generator: the tests make every decision
        furnish({{"TSH_g0_s1", "S_Basket1"}});
        setBowl(kStartFood, "Bowl4", 100);
        openLevel();
        ASSERT_NE(itemAt("TSH_g0_s1"), nullptr);
        // The rules and the tests share this one object: a flag set by a test after registration
        // is seen by rules created later, and a flag cleared by a rule is seen by the test.
        flags = std::make_shared<GuestFlags>();
        registerGuestConditions(flags);
    }

    // Asks a newly made rule about the basket. The moment of the attempt is passed separately from
    // the clock, so a replayed attempt in the past can be tried. A cat without a rule throws,
    // since returning false would look like a refusal.
    bool allows(int catId, const DateTime& at) {
        auto rule = UniqueCatConditions::createFor(cat(catId));
        if (!rule) throw std::runtime_error("no rule for " + cat(catId).name);
        return rule->isItPossibleToVisit(at, cat(catId), *itemAt("TSH_g0_s1"));
    }

    // Adds a visit to the saved list only; the space name is made up per cat, so two seated cats
    // never share one. The list is read first and written back whole, which keeps the visits
    // already there.
    void seat(int catId, const DateTime& until) {
        std::vector<CatVisit> visits = GameState::getAllCatVisits(now());
        visits.emplace_back(until, catId, "cell_" + std::to_string(catId), 30, "Animation_1", 0, "", false,
                            "");
        GameState::saveCatVisits(std::move(visits));
    }

    std::shared_ptr<GuestFlags> flags;
};

constexpr int kCaptain = 1003, kJojo = 1004, kCataClaus = 1005, kCatch = 1006, kSmokey = 1007, kYvette = 1008,
              kSorbet = 1010, kStan = 1011, kMana = 1012, kMorningCat = 1013, kFelicia = 1017;

// Every row runs on the same level, so the loop wipes the state before each one. Rows come mostly
// in pairs on either side of a limit, so that a shifted limit fails one of them.
TEST_F(GuestRules, EachRuleAllowsAndRefusesByItsOwnMeasure) {
    const DateTime noon = now();
    const DateTime morning = noon.date().addHours(8);
    struct Case {
        const char* what;
        int cat;
        // Runs after the state is wiped and the clock is set, so now() inside it means this row's
        // clock.
        std::function<void()> given;
        std::function<DateTime()> at;  // the attempt's moment
        // The present time. It differs from the attempt's moment in the rows where an absence is
        // replayed or a seated cat's visit runs out first.
        std::function<DateTime()> clock;
        bool allowed;
    };
    auto at = [](DateTime t) { return [t] { return t; }; };
    auto lastVisit = [](int id, DateTime t) { return [id, t]() { GameState::saveCatLastVisitDate(id, t); }; };
    // The basket stays in the list because every attempt is made on the item at that spot.
    auto placed = [this](std::string item) {
        return [this, item] { furnish({{"TSH_g0_s1", "S_Basket1"}, {"TSH_g0_s2", item}}); };
    };
    // Each number is a count of days before today, with the refill at 9:00 on that day. A repeated
    // number gives several refills on one day, which lets a row tell days apart from refills.
    auto refillsOn = [this](std::vector<int> daysBefore) {
        return [this, daysBefore] {
            std::vector<DateTime> refills;
            for (int d : daysBefore) refills.push_back(now().date().addDays(-d).addHours(9));
            GameState::setRefillDateTimes(refills);
        };
    };
    auto nothing = [] {};
    // Captain's replayed row has a last visit 7 days before the clock but only 6 before the
    // attempt, and is refused: the gap is measured to the attempt. Mana needs six different
    // earlier days, so {1, 2, 3, 5, 6, 8} passes while six refills on one day do not. MorningCat's
    // replayed attempts at 07:31 and 07:29 are both in the morning; only the distance from the
    // 08:00 clock separates them.
    const std::vector<Case> cases = {
        {"Captain never seen", kCaptain, nothing, at(noon), at(noon), true},
        {"Captain 6 days after", kCaptain, lastVisit(kCaptain, noon.addDays(-6)), at(noon), at(noon), false},
        {"Captain 7 days after", kCaptain, lastVisit(kCaptain, noon.addDays(-7)), at(noon), at(noon), true},
        {"Captain replayed moment 6 days after", kCaptain, lastVisit(kCaptain, noon.addDays(-7)),
         at(noon.addDays(-1)), at(noon), false},
        {"Jojo without the hot-spring room", kJojo, nothing, at(noon), at(noon), false},
        {"Jojo 2 days after the room", kJojo,
         [this] { GameState::setLevelActivationTime("OnsenScene", now().addDays(-2)); }, at(noon), at(noon),
         true},
        {"Jojo 1 day after the room", kJojo,
         [this] { GameState::setLevelActivationTime("OnsenScene", now().addDays(-1)); }, at(noon), at(noon),
         false},
        {"Jojo 1 day after his visit", kJojo,
         [this] {
             // The room has been open for 5 days, long enough on its own, so the refusal can only
             // come from yesterday's visit.
             GameState::setLevelActivationTime("OnsenScene", now().addDays(-5));
             GameState::saveCatLastVisitDate(kJojo, now().addDays(-1));
         },
         at(noon), at(noon), false},
        {"CataClaus switched off", kCataClaus,
         [this] {
             serve({{"CataClausState", "0"}});
         },
         at(noon), at(noon), false},
        {"CataClaus switched on", kCataClaus,
         [this] {
             serve({{"CataClausState", "1"}});
         },
         at(noon), at(noon), true},
        {"Yvette without the paper bag", kYvette, nothing, at(noon), at(noon), false},
        {"Yvette with the paper bag", kYvette, placed("S_PaperBag1"), at(noon), at(noon), true},
        {"Catch with the paper bag only", kCatch, placed("S_PaperBag1"), at(noon), at(noon), false},
        {"Catch with the glove", kCatch, placed("S_BaseballGlove1"), at(noon), at(noon), true},
        {"Felicia with the UFO", kFelicia, placed("S_UFO2"), at(noon), at(noon), true},
        {"Sorbet with the banana bed", kSorbet, placed("S_BananaBed1"), at(noon), at(noon), true},
        {"Mana with refills on 6 of the 8 days before", kMana, refillsOn({1, 2, 3, 5, 6, 8}), at(noon),
         at(noon), true},
        {"Mana with refills on 5 of the 8 days before", kMana, refillsOn({1, 2, 3, 5, 6}), at(noon), at(noon),
         false},
        {"Mana with refills only today", kMana, refillsOn({0, 0, 0, 0, 0, 0, 0}), at(noon), at(noon), false},
        {"Mana with 6 refills on one day", kMana, refillsOn({2, 2, 2, 2, 2, 2}), at(noon), at(noon), false},
        {"MorningCat at 12:00", kMorningCat, nothing, at(noon), at(noon), false},
        {"MorningCat at 08:00", kMorningCat, nothing, at(morning), at(morning), true},
        {"MorningCat at 11:59", kMorningCat, nothing, at(morning.addMinutes(239)),
         at(morning.addMinutes(239)), true},
        {"MorningCat at 05:59", kMorningCat, nothing, at(morning.addMinutes(-121)),
         at(morning.addMinutes(-121)), false},
        {"MorningCat replayed 29 minutes back", kMorningCat, nothing, at(morning.addMinutes(-29)),
         at(morning), true},
        {"MorningCat replayed 31 minutes back", kMorningCat, nothing, at(morning.addMinutes(-31)),
         at(morning), false},
        {"Smokey without the permission", kSmokey, nothing, at(noon), at(noon), false},
        {"Smokey with the permission", kSmokey, [this] { flags->allowSmokeyVisit = true; }, at(noon),
         at(noon), true},
        {"Stan without familiar cats", kStan, nothing, at(noon), at(noon), false},
        {"Stan with a familiar cat away", kStan, [] { GameState::setVisitsForCat(1, 2); }, at(noon), at(noon),
         true},
        {"Stan with every familiar cat seated", kStan,
         [this] {
             // A visit count above zero makes a cat familiar. Both familiar cats are seated past
             // the attempt, which leaves no one for Stan to imitate.
             GameState::setVisitsForCat(1, 2);
             GameState::setVisitsForCat(2, 1);
             seat(1, now().addHours(1));
             seat(2, now().addHours(1));
         },
         at(noon), at(noon), false},
        {"Stan: a seated cat whose visit is over by the attempt", kStan,
         [this] {
             // The cat sits until 13:00 by the list and the attempt is at 14:00, so she counts as
             // away although the clock still says noon.
             GameState::setVisitsForCat(1, 2);
             seat(1, now().addHours(1));
         },
         at(noon.addHours(2)), at(noon), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row left: saved state, visits, served settings and flags. The
        // flags are reset in place, because a new object would not be the one the registered rules
        // hold.
        GameState::resetState();
        GameState::saveCatVisits({});
        remote->activateValues({});
        *flags = GuestFlags{};
        // The clock must be set before the row's preparation, which counts days and hours back
        // from now().
        tp.clock->setNow(c.clock());
        tp.store->setString(Keys::activeLevel, kHouse);
        c.given();
        EXPECT_EQ(allows(c.cat, c.at()), c.allowed);
    }
}

// The check has to run first: it collects the familiar cats that the look and the pose are then
// taken from. The rule is built directly here so that its list can be inspected.
TEST_F(GuestRules, StanBorrowsTheLookOfAFamiliarCatThatOffersAPose) {
    GameState::setVisitsForCat(5, 3);
    StanCondition rule;
    ASSERT_TRUE(rule.isItPossibleToVisit(now(), cat(kStan), *itemAt("TSH_g0_s1")));
    EXPECT_EQ(rule.cats, std::vector<int32_t>{5});
    EXPECT_EQ(rule.getCatId(now()), 5);
    const std::string pose = rule.getAnimation();
    EXPECT_TRUE(pose == "Animation_1" || pose == "Animation_9") << pose;

    // The sulking guest's picture set offers neither pose: Stan comes as himself.
    GameState::setVisitsForCat(5, 0);
    // Cat 5 is back at zero visits, so Smokey is the only familiar cat left to choose.
    GameState::setVisitsForCat(kSmokey, 1);
    StanCondition alone;
    ASSERT_TRUE(alone.isItPossibleToVisit(now(), cat(kStan), *itemAt("TSH_g0_s1")));
    // An id of 0 with an empty pose means that no look is borrowed; the visit itself is still
    // allowed.
    EXPECT_EQ(alone.getCatId(now()), 0);
    EXPECT_EQ(alone.getAnimation(), "");
}

// Each call makes a new rule, so the second refusal shows that the permission is spent in the
// shared flags and not remembered by one rule object.
TEST_F(GuestRules, SmokeysPermissionIsUsedUpByTheFirstCheck) {
    flags->allowSmokeyVisit = true;
    EXPECT_TRUE(allows(kSmokey, now()));
    EXPECT_FALSE(flags->allowSmokeyVisit);
    EXPECT_FALSE(allows(kSmokey, now()));
}

// A rule can carry results of its own decision, as Stan's does with his list of cats, so a shared
// instance would leak one decision into the next. Both rules are kept alive while their addresses
// are compared.
TEST_F(GuestRules, EveryRuleIsMadeFreshForEachDecision) {
    auto first = UniqueCatConditions::createFor(cat(kStan));
    auto second = UniqueCatConditions::createFor(cat(kStan));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    for (const char* name : {"Alfy", "Pato", "Roxy"}) {
        auto rule = UniqueCatConditions::create(std::string(name) + "Condition");
        ASSERT_NE(rule, nullptr) << name;
        EXPECT_TRUE(rule->isItPossibleToVisit(now(), cat(1000), *itemAt("TSH_g0_s1"))) << name;
    }
}

// --- the sulking guest ---

class Sulking : public GuestRules {
protected:
    // Reading the list at now() also ends visits that are over, so an empty result means he is not
    // here at present.
    std::optional<CatVisit> smokeysVisit() {
        for (const CatVisit& v : GameState::getAllCatVisits(now()))
            if (v.cat_id == kSmokey) return v;
        return std::nullopt;
    }
    // Items without a space id are left out, so the update sees only what occupies a spot in the
    // room.
    std::vector<ItemWithCells*> items() {
        std::vector<ItemWithCells*> out;
        for (ItemWithCells* i : engine->findObjectsOfType<ItemWithCells>(false))
            if (!i->getSpaceId().empty()) out.push_back(i);
        return out;
    }
    bool hasEmptyItem() {
        for (ItemWithCells* i : items())
            if (i->id == "EmptyItem") return true;
        return false;
    }
};

// The last change was 2 hours ago and he stays until 24 hours after it, so 22 hours remain. The
// visit's length is also 22 hours, 1320 minutes, which means it starts now and not at the change.
TEST_F(Sulking, ThreeRoomChangesWithinThreeDaysBringHimOntoTheEmptySpotUntilADayAfterTheLast) {
    // The rest of the test depends on a free spot, since that is where he must sit.
    ASSERT_TRUE(hasEmptyItem());
    const DateTime t = now();
    GameState::setChangeLevelsTimes({t.addDays(-2.5), t.addDays(-1), t.addHours(-2)});
    SmokeyAppearance::updateSmokeyState(*flags, items(), t);
    auto visit = smokeysVisit();
    ASSERT_TRUE(visit);
    std::string onItem;
    // The visit stores only a cell's id, so the item is found by asking each one whether it owns
    // that cell.
    for (ItemWithCells* i : items())
        if (i->getCell(visit->space_id)) onItem = i->id;
    EXPECT_EQ(onItem, "EmptyItem");
    EXPECT_NEAR((visit->getVisitEndTime() - t).totalHours(), 22.0, 1e-6);
    EXPECT_EQ(visit->visit_time_minutes, 22 * 60);
    // A permission left over here would let a later ordinary attempt bring him a second time.
    EXPECT_FALSE(flags->allowSmokeyVisit);
    // He is shown on his cell for as long as that.
    CellForCat* seat = cell(visit->space_id);
    ASSERT_NE(seat, nullptr);
    EXPECT_TRUE(seat->isCatPresented());
    EXPECT_NEAR((seat->leavingTime() - t).totalHours(), 22.0, 1e-3);

    // Opening the level again an hour later changes nothing.
    tp.clock->setNow(t.addHours(1));
    // The end is counted from the last room change and not from the moment of the update, so
    // repeating the update must not push it later.
    SmokeyAppearance::updateSmokeyState(*flags, items(), now());
    EXPECT_EQ(smokeysVisit()->getVisitEndTime(), visit->getVisitEndTime());
}

// Each row breaks one condition and keeps the others: too few changes, a span of about 3.1 days,
// or a last change exactly 24 hours old, which is already too late.
TEST_F(Sulking, NoReasonToSulkBringsNobody) {
    const DateTime t = now();
    struct Case {
        const char* what;
        std::vector<DateTime> changes;
    };
    const std::vector<Case> cases = {
        {"two changes", {t.addHours(-3), t.addHours(-2)}},
        {"three changes over more than 3 days", {t.addDays(-3.2), t.addDays(-1), t.addHours(-2)}},
        {"the last one a day ago", {t.addDays(-2.5), t.addDays(-2), t.addHours(-24)}},
    };
    // The rows share one level without a reset, so a visit wrongly made by one row would also show
    // in the rows after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState::setChangeLevelsTimes(c.changes);
        SmokeyAppearance::updateSmokeyState(*flags, items(), t);
        EXPECT_FALSE(smokeysVisit());
    }
}

// The hint serves as a one-time request: it is set when cats are sent away, and the update clears
// it once he has come. With no room changes to count from, the day runs from now.
TEST_F(Sulking, CatsSentAwayMakeHimSulkFromNowAndHisVisitIsStretched) {
    GameState::onHintShown(Keys::Hints::needToShowSmokey);
    const DateTime t = now();
    SmokeyAppearance::updateSmokeyState(*flags, items(), t);
    auto visit = smokeysVisit();
    ASSERT_TRUE(visit);
    EXPECT_FALSE(GameState::isHintShown(Keys::Hints::needToShowSmokey));
    EXPECT_NEAR((visit->getVisitEndTime() - t).totalHours(), 24.0, 1e-6);

    // Three room changes later: the end moves to a day after the last, the start stays.
    const DateTime start = visit->getVisitEndTime().addMinutes(-visit->visit_time_minutes);
    tp.clock->setNow(t.addHours(3));
    GameState::setChangeLevelsTimes({t, t.addHours(1), t.addHours(2)});
    SmokeyAppearance::updateSmokeyState(*flags, items(), now());
    auto moved = smokeysVisit();
    ASSERT_TRUE(moved);
    // The last change is at t + 2 h, and a day later is t + 26 h. For the start to stay at t, the
    // stored length has to grow along with the end, from 1440 to 1560 minutes.
    EXPECT_EQ(moved->getVisitEndTime(), t.addHours(26));
    EXPECT_EQ(moved->getVisitEndTime().addMinutes(-moved->visit_time_minutes), start);
}

}  // namespace
}  // namespace pawvilla
