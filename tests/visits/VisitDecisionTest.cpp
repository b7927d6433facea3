// The visit decision on a real level: its gates, its score and threshold, the cell and the
// animation, the food it takes and what it records and seats.
#include <gtest/gtest.h>

#include <cmath>

#include "game/data/CatVisit.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "game/visits/HatPicker.h"
#include "game/visits/UniqueCatCondition.h"
#include "game/visits/VisitDecision.h"
#include "game/visits/VisitSeating.h"
#include "tests/support/LogCapture.h"
#include "tests/visits/VisitLevelFixture.h"

namespace pawvilla {
namespace {

// The next score the decision would draw, without drawing it.
int nextScore() {
    // Copying the generator copies its state, so this draw moves only the copy and the next draw
    // from the shared one gives the same number. The range has to match the one the decision uses,
    // and nothing else may draw in between.
    Random peek = Random::shared();
    return peek.range(0, 100);
}

// Each test starts with an open level of four furnished places and a bowl holding 100. The helpers
// call the decision directly and read the result back from the stored visits.
class Decision : public VisitLevelTest {
protected:
    // Furniture and food go into the store before openLevel, because the scene builds its items
    // from the save as it loads.
    void SetUp() override {
        // The generator stays idle until the tutorial ends: these tests make every decision.
        veteranPlayer();
        // This has to follow veteranPlayer, which sets the same flag to true.
        GameState::setTutorialFinished(false);
        furnish({{"TSH_g0_s1", "S_Basket1"},
                 {"TSH_g0_s2", "S_ScratchPost1"},
                 {"TSH_g0_l1", "L_Sofa1"},
                 {"TSH_g0_s3", "S_Crate1"}});
        setBowl(kStartFood, "Bowl4", 100);
        openLevel();
        // A fatal failure in SetUp keeps the test body from running, so visit() does not go on to
        // dereference a missing item.
        ASSERT_NE(itemAt("TSH_g0_s1"), nullptr);
    }

    // Every unforced decision passes the score.
    void everyoneComes() { serve({{"VisitThreshold", "-1000"}}); }

    // The place must hold an item with cells, since the pointer is dereferenced unchecked. The
    // minimum date stands for the fake clock's present time. A forced visit skips the score but
    // not every gate.
    bool visit(int catId, const std::string& place, bool force = false, DateTime at = DateTime::minValue(),
               int present = 0) {
        return tryToVisit(cat(catId), *itemAt(place), present, at.isMin() ? now() : at, force, nullptr, true);
    }

    // Reading the visits at the present time also closes and pays the ones that have ended, so
    // this lookup can add gifts. It returns a copy, or nothing when the cat has no running visit.
    std::optional<CatVisit> visitOf(int catId) {
        for (const CatVisit& v : GameState::getAllCatVisits(now()))
            if (v.cat_id == catId) return v;
        return std::nullopt;
    }
};

// --- the score ---

TEST(DecisionTerms, SociabilityAndFoodAndItemKindWithTheDefaults) {
    // "MaxVisitors" 8 leaves room for 7 more; a cat of sociability 50 likes 3.5 company.
    EXPECT_NEAR(sociabilityTerm(10, 8, 50, 2), 10.0f * (7 - 1.5f) / 7, 1e-5);
    // Two cats present are 1.5 away from the liked 3.5, so 10 * (7 - 1.5) / 7 = 7.857.
    EXPECT_NEAR(sociabilityTerm(10, 8, 50, 2), 7.857f, 1e-3);
    // An empty house is 3.5 away from the liked company: 10 * (7 - 3.5) / 7 = 5.
    EXPECT_FLOAT_EQ(sociabilityTerm(10, 8, 50, 0), 5.0f);
    // Sociability 100 likes all 7 others, so the distance is 0 and the full coefficient remains.
    EXPECT_FLOAT_EQ(sociabilityTerm(10, 8, 100, 7), 10.0f);
    // Sociability 0 likes no company; 8 present is further away than the 7 places, 10 * (7 - 8) /
    // 7, and the term turns negative.
    EXPECT_LT(sociabilityTerm(10, 8, 0, 8), 0.0f);
    // A house for one: minus infinity or no number at all, never a score that could pass.
    EXPECT_FALSE(sociabilityTerm(10, 1, 50, 2) > -1e30f);
    // With no room for others the division is 0 / 0. A comparison with NaN is false, so asking
    // that the term is not greater covers both NaN and minus infinity.
    EXPECT_FALSE(sociabilityTerm(10, 1, 50, 0) > -1e30f);

    // The last two arguments are the food left and the full amount. A choleric cat gets nothing
    // from a full bowl and the whole coefficient from an empty one, the reverse of the cases
    // below.
    EXPECT_FLOAT_EQ(foodTerm(5, Temperament::Choleric, 100, 100), 0.0f);
    EXPECT_FLOAT_EQ(foodTerm(5, Temperament::Choleric, 0, 100), 5.0f);
    EXPECT_FLOAT_EQ(foodTerm(5, Temperament::Sanguine, 100, 100), 5.0f);
    // 5 * 30 / 100 = 1.5, in proportion to what is left.
    EXPECT_FLOAT_EQ(foodTerm(5, Temperament::Melancholic, 30, 100), 1.5f);
    EXPECT_FLOAT_EQ(foodTerm(5, Temperament::Phlegmatic, 0, 100), 0.0f);

    // Rows follow the numeric order of Temperament and columns that of ActivityType. Both are cast
    // from the loop indexes, so reordering either enum breaks this table.
    const int expected[4][3] = {{-1, 1, -1}, {1, 1, 1}, {1, 0, 1}, {1, -1, 0}};
    for (int t = 0; t < 4; ++t)
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(goodsLikeTerm(Temperament(t), ActivityType(a)), expected[t][a]) << t << "," << a;
}

// The comparison is strict. Both halves use the same seed and so the same draw; only the threshold
// moves, from exactly the score to half a point below it.
TEST_F(Decision, AScoreEqualToTheThresholdDoesNotCome) {
    // Without preferences the score is the random draw alone.
    auto threshold = [&](double t) {
        // With the three preference coefficients at zero each term vanishes, whatever the cat, the
        // bowl and the item are.
        serve({{"SociabilityEffect", "0"},
               {"FoodEffectCoefficient", "0"},
               {"GoodsLikeCoefficient", "0"},
               {"VisitThreshold", std::to_string(t)}});
    };
    Random::shared().seed(77);
    // Peek after seeding and before visit(), or the threshold would be set from a different draw.
    const int score = nextScore();
    threshold(score);
    EXPECT_FALSE(visit(1, "TSH_g0_s1"));
    EXPECT_FALSE(visitOf(1));
    EXPECT_FLOAT_EQ(food(kStartFood), 100.0f) << "a refused score takes no food";

    // The refused decision used up its draw, so the generator is seeded again to repeat it.
    Random::shared().seed(77);
    threshold(score - 0.5);
    EXPECT_TRUE(visit(1, "TSH_g0_s1"));
    EXPECT_TRUE(visitOf(1));
}

TEST_F(Decision, TheScoreAndTheChoicesAreLogged) {
    everyoneComes();
    // The capture has to exist before the visit, as it is the decision itself that writes the
    // lines.
    LogCapture log;
    ASSERT_TRUE(visit(1, "TSH_g0_s1"));
    // The pattern ends with the space after the item id, so what follows on that line is not
    // pinned.
    EXPECT_TRUE(log.contains("TryToVisit: " + now().toIsoString() + " 1 S_Basket1 "));
    EXPECT_TRUE(log.contains("Selected cell S_Basket1_cell0"));
    EXPECT_TRUE(log.contains("Visit start time: "));
}

TEST_F(Decision, OnlyForcedVisitsInAHouseForOneCat) {
    // Even -1000 lets nobody in: with room for one cat the sociability term is NaN or minus
    // infinity, which makes the whole score fail the comparison. Force passes because it does not
    // depend on the score.
    serve({{"MaxVisitors", "1"}, {"VisitThreshold", "-1000"}});
    EXPECT_FALSE(visit(1, "TSH_g0_s1"));
    EXPECT_TRUE(visit(1, "TSH_g0_s1", true));
}

// --- gates ---

TEST_F(Decision, DelaysAfterTheFirstLaunchHoldEvenForcedVisits) {
    everyoneComes();
    // Force rules out the score as the reason for a refusal. At 23 hours the cat is held back;
    // exactly 24 hours is already enough.
    GameState::setFirstLaunchDate(now().addHours(-23));
    EXPECT_FALSE(visit(7, "TSH_g0_s1", true)) << "Luna comes from the second day";
    GameState::setFirstLaunchDate(now().addHours(-24));
    EXPECT_TRUE(visit(7, "TSH_g0_s1", true));

    // Cat 6 waits for a session number, not a date: session 2 is too early and session 3 is
    // accepted.
    GameState::setSessionNumber(2);
    EXPECT_FALSE(visit(6, "TSH_g0_l1", true)) << "Mochi comes from the third session";
    GameState::setSessionNumber(3);
    EXPECT_TRUE(visit(6, "TSH_g0_l1", true));
}

TEST_F(Decision, TheDailyLimitHoldsUnforcedVisitsForTheCalendarDay) {
    serve({{"VisitThreshold", "-1000"}, {"VisitLimitation", "1"}});
    ASSERT_TRUE(visit(1, "TSH_g0_s1"));
    // The limit belongs to the cat, not the place, so another item does not help. Force lifts it,
    // unlike the first launch delays.
    EXPECT_FALSE(visit(1, "TSH_g0_l1"));
    EXPECT_TRUE(visit(1, "TSH_g0_l1", true));
    // Five past midnight is only about twelve hours after the first visit, which shows that the
    // count follows the date and not a span of 24 hours.
    tp.clock->setNow(local(2026, 3, 11, 0, 5));
    EXPECT_TRUE(visit(1, "TSH_g0_s3"));
}

// A guest rule that answers as told and counts what it was asked.
struct ScriptedRule : IUniqueCatCondition {
    // The factory creates the rule inside the decision, where the test holds no instance, so
    // answers and counts are static. They outlive a test and must be set again before use.
    static inline bool allow = true;
    static inline int created = 0;
    static inline int asked = 0;
    static inline int afterwards = 0;
    // These two are only compared as addresses. The rule belongs to the unique_ptr given out by
    // the factory, so they must not be dereferenced.
    static inline const IUniqueCatCondition* lastAsked = nullptr;
    static inline const IUniqueCatCondition* lastAfter = nullptr;
    // Counting constructions lets a test show that a decision made no rule at all.
    ScriptedRule() { ++created; }
    bool isItPossibleToVisit(const DateTime&, const Cat&, ItemWithCells&) override {
        ++asked;
        lastAsked = this;
        return allow;
    }
    void afterAppearanceAction() override {
        ++afterwards;
        lastAfter = this;
    }
};

TEST_F(Decision, SpecialGuestsKeepTheirLimitsAndRulesUnlessForced) {
    everyoneComes();
    ScriptedRule::allow = false;
    ScriptedRule::created = ScriptedRule::asked = ScriptedRule::afterwards = 0;
    // The fixture drops this registration when the test ends, so the scripted rule does not reach
    // other tests.
    UniqueCatConditions::registerCondition("AlfyCondition", [] { return std::make_unique<ScriptedRule>(); });

    EXPECT_FALSE(visit(1000, "TSH_g0_s1"));
    // One question asked shows that the guest got past the shared limits and was refused by its
    // own rule.
    EXPECT_EQ(ScriptedRule::asked, 1);
    ScriptedRule::allow = true;
    ASSERT_TRUE(visit(1000, "TSH_g0_s1"));
    // A count of one after two decisions shows that the refused one did not run the follow-up
    // action.
    EXPECT_EQ(ScriptedRule::afterwards, 1);
    EXPECT_EQ(ScriptedRule::lastAfter, ScriptedRule::lastAsked) << "one rule object per decision";

    // Two guest visits today: the day's quota is used up, whatever the guest's own rule says.
    GameState::addCatVisit(1003, now());
    // Comparing with this count tells a refusal by the shared quota from one by the rule, because
    // the rule is created only once the quota has passed.
    const int before = ScriptedRule::created;
    EXPECT_FALSE(visit(1000, "TSH_g0_l1"));
    EXPECT_EQ(ScriptedRule::created, before) << "the shared limits come first";
    EXPECT_TRUE(visit(1000, "TSH_g0_l1", true));
    EXPECT_EQ(ScriptedRule::created, before) << "a forced guest has no rule";

    // Guests wait an hour after the first launch.
    const DateTime tomorrow = now().addDays(1);
    // The next day has a fresh quota, which leaves the hour as the only gate. It is measured from
    // the time passed in, not from the clock: 59 minutes is too short, 61 is enough.
    GameState::setFirstLaunchDate(tomorrow.addMinutes(-59));
    EXPECT_FALSE(visit(1015, "TSH_g0_s3", false, tomorrow));
    GameState::setFirstLaunchDate(tomorrow.addMinutes(-61));
    EXPECT_TRUE(visit(1015, "TSH_g0_s3", false, tomorrow));
}

// --- cells, food, duration ---

TEST_F(Decision, AVisitOfTypicalLengthEatsItsShareAndANearlyEmptyBowlStillFeedsOne) {
    // Without deviation the visit lasts exactly the typical 60 minutes and eats one fifteenth of
    // 100, leaving about 93.33.
    serve({{"VisitThreshold", "-1000"}, {"VisitDurationDeviation", "0"}});
    ASSERT_TRUE(visit(1, "TSH_g0_s1"));
    EXPECT_NEAR(food(kStartFood), 100.0f - 100.0f / 15.0f, 1e-3);
    EXPECT_EQ(visitOf(1)->visit_time_minutes, 60);

    // Half a unit is far below the usual share of 6.67. The visit still happens and the bowl stops
    // at exactly zero instead of going negative.
    GameState::setAvailableFood(kStartFood, 0.5f);
    ASSERT_TRUE(visit(2, "TSH_g0_l1"));
    EXPECT_EQ(food(kStartFood), 0.0f);
    // An empty bowl feeds nobody; a forced visit comes all the same.
    EXPECT_FALSE(visit(3, "TSH_g0_l1"));
    EXPECT_TRUE(visit(3, "TSH_g0_l1", true));
    EXPECT_EQ(food(kStartFood), 0.0f);
}

TEST_F(Decision, DurationsSpreadAroundTheTypicalVisitAndFoodFollowsThem) {
    everyoneComes();
    for (int id : {1, 2, 3}) {
        // Refilling before each visit lets the food eaten be measured from 100 every time.
        GameState::setAvailableFood(kStartFood, 100);
        ASSERT_TRUE(visit(id, "TSH_g0_l1", true));
        const CatVisit v = *visitOf(id);
        EXPECT_GE(v.visit_time_minutes, 41);
        EXPECT_LE(v.visit_time_minutes, 78);
        const float eaten = 100 - food(kStartFood);
        // Food follows the exact length, while the record keeps whole minutes, so the amount lies
        // between the recorded minute and the next. For 50 recorded minutes that is 5.56 to 5.67.
        EXPECT_GE(eaten, 100.0f / 15 / 60 * float(v.visit_time_minutes) - 1e-3f);
        EXPECT_LE(eaten, 100.0f / 15 / 60 * float(v.visit_time_minutes + 1));
    }
}

TEST_F(Decision, AForcedVisitTakesAWholeSmallItemAndSendsItsCatAway) {
    everyoneComes();
    ItemWithCells& post = *itemAt("TSH_g0_s2");
    ASSERT_FALSE(post.largeItem);
    // Two cells matter here: one seated cat must leave none of them free, which a single cell
    // could not show.
    ASSERT_EQ(post.getAllCellsIds().size(), 2u);
    ASSERT_TRUE(visit(1, "TSH_g0_s2"));
    EXPECT_TRUE(post.getNotOccupiedCells().empty());
    EXPECT_FALSE(visit(2, "TSH_g0_s2"));

    // The clock moves without a frame, so nothing but the forced visit below ends the first one.
    tp.clock->advanceMinutes(20);
    serve({{"VisitThreshold", "-1000"}, {"PaymentDeviation", "0"}, {"ProbabilityToGetGold", "0"}});
    ASSERT_TRUE(visit(2, "TSH_g0_s2", true));
    EXPECT_FALSE(visitOf(1)) << "the cat that sat there has gone";
    ASSERT_TRUE(visitOf(2));
    const auto gifts = GameState::getGifts();
    ASSERT_EQ(gifts.size(), 1u);
    // One silver covers 12.857 minutes: 20 / 12.857 = 1.56, rounded up to 2.
    EXPECT_EQ(gifts[0], Gift(1, 2, 0)) << "twenty minutes paid";
    int seated = 0;
    // Each seated cell adds one, so the newcomer must hold a single cell and the evicted cat none.
    for (const auto& [id, c] : post.getCatCells()) seated += c->isCatPresented();
    EXPECT_EQ(seated, 1);
}

TEST_F(Decision, TheAnimationIsOneTheCellAllowsAndTheCatCanPlay) {
    everyoneComes();
    ASSERT_TRUE(visit(1, "TSH_g0_s1"));
    const CatVisit v = *visitOf(1);
    EXPECT_EQ(v.space_id, "S_Basket1_cell0");
    CellForCat* seat = cell("S_Basket1_cell0");
    ASSERT_NE(seat, nullptr);
    // The chosen animation has to satisfy two lists, the states of the cell and the catalogue for
    // the cat's visual type.
    EXPECT_TRUE(seat->stateFor(v.animation).has_value());
    const auto* catalogue = CatRoster::animationsFor(cat(1).visual_type);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_NE(std::find(catalogue->begin(), catalogue->end(), v.animation), catalogue->end());
    EXPECT_TRUE(seat->isCatPresented());
    EXPECT_EQ(seat->cat()->id, 1);

    // The tutorial's single allowed animation, and the gift's black list.
    const std::vector<std::string> only = {"Animation_103"};
    // Force does not widen the list of allowed animations, so the visit is refused.
    EXPECT_FALSE(tryToVisit(cat(2), *itemAt("TSH_g0_l1"), 0, now(), true, &only, false));
}

// --- what is recorded ---

TEST_F(Decision, TheImitatingGuestRecordsTheLookItBorrows) {
    everyoneComes();
    struct Borrow : ImitatingCondition {
        bool isItPossibleToVisit(const DateTime&, const Cat&, ItemWithCells&) override { return true; }
        void afterAppearanceAction() override {}
        int32_t getCatId(const DateTime&) override { return 3; }
        std::string getAnimation() const override { return "Animation_9"; }
    };
    UniqueCatConditions::registerCondition("StanCondition", [] { return std::make_unique<Borrow>(); });
    // The visit is unforced because only then is the registered rule created and asked for the
    // look.
    ASSERT_TRUE(visit(kImitatingGuestId, "TSH_g0_l1"));
    CatVisit v = *visitOf(kImitatingGuestId);
    EXPECT_EQ(v.imitationCatId, 3);
    EXPECT_EQ(v.imitationAnimation, "Animation_9");
    EXPECT_FALSE(v.caught);
    // Both borrowed values are set and the guest is not caught, the combination that hides the
    // real cat.
    EXPECT_FALSE(v.showRealCat());

    // Forced, the guest has no rule and so borrows nothing.
    ASSERT_TRUE(visit(kImitatingGuestId, "TSH_g0_s3", true));
    v = *visitOf(kImitatingGuestId);
    EXPECT_EQ(v.imitationCatId, 0);
    EXPECT_TRUE(v.caught);
}

TEST_F(Decision, HolidayHatsOutsideHousesOnly) {
    serve({{"VisitThreshold", "-1000"}, {"ChristmasCats", "true"}});
    // With a single hat the random pick is certain. The record keeps the last part of the path,
    // not the whole path.
    HatPicker::setHats({"Images/Cats/Hats/SantaHat"});
    ASSERT_TRUE(visit(1, "TSH_g0_s1"));  // a basket: a bed
    EXPECT_EQ(visitOf(1)->hat, "SantaHat");
    ASSERT_TRUE(visit(2, "TSH_g0_s3"));  // a crate: a house
    EXPECT_EQ(visitOf(2)->hat, "");
    // The hat list stays filled, so the setting alone is what takes the hat away.
    serve({{"VisitThreshold", "-1000"}, {"ChristmasCats", "false"}});
    ASSERT_TRUE(visit(3, "TSH_g0_l1"));
    EXPECT_EQ(visitOf(3)->hat, "");
}

TEST_F(Decision, AVisitDecidedForThePastIsSeatedUnseenAndLeavesAtTheNextTimeUpdate) {
    everyoneComes();
    int shown = 0;
    auto s = VisitSeating::catShown().subscribe(
        [&](CellForCat&, const CatVisit&, const std::shared_ptr<const CatAnimation>&, bool) { ++shown; });
    // Visits last at most 78 minutes here, so one begun three hours ago was over long before the
    // present time.
    ASSERT_TRUE(visit(1, "TSH_g0_s1", true, now().addHours(-3)));
    CellForCat* seat = cell("S_Basket1_cell0");
    EXPECT_TRUE(seat->isCatPresented());
    EXPECT_EQ(shown, 0);
    // Passing the present time to the item is what frees the cell; until then the seat counts as
    // taken although the visit has ended.
    VisitSeating::setCurrentTime(*itemAt("TSH_g0_s1"), now());
    EXPECT_FALSE(seat->isCatPresented());
    EXPECT_FALSE(visitOf(1));
    EXPECT_EQ(GameState::getGifts().size(), 1u) << "it ended long ago and paid in full";

    // A live arrival is shown, with its effect.
    bool effect = false;
    auto s2 = VisitSeating::catShown().subscribe([&](CellForCat&, const CatVisit&,
                                                     const std::shared_ptr<const CatAnimation>&,
                                                     bool e) { effect = e; });
    // The first subscription is still counting, so the total of one confirms that the past visit
    // raised no event.
    ASSERT_TRUE(visit(2, "TSH_g0_l1"));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(effect);
}

}  // namespace
}  // namespace pawvilla
