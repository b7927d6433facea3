// The hotel rating: each part's formula at its boundaries, the total's floor and quarter steps,
// the popup threshold of half a star both ways, the rating last seen, and the feature switch.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/level/LevelHooks.h"
#include "game/level/PlacingScript.h"
#include "game/rating/RatingCalculator.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

using RC = RatingCalculator;

TEST(RatingFormulas, FoodServedAgainstTheBestInTheCatalogue) {
    struct Case {
        float inBowls;
        int best, served;
        float expected;
    } cases[] = {
        {0, 100, 100, 0},                          // nothing in the bowls at all
        {3, 100, 0, 0.25f},                        // only free food left
        {3, 100, 100, 1},                          // the best food is served
        {3, 100, 49, 0.5f},                        // below half the best price
        {3, 100, 50, 0.75f},                       // exactly half is no longer "below half"
        {3, 100, 99, 0.75f}, {0.1f, 0, 0, 0.25f},  // a catalogue of free food only
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RC::foodFormula(c.inBowls, c.best, c.served), c.expected)
            << c.inBowls << " " << c.best << " " << c.served;
}

TEST(RatingFormulas, InteriorObjectsVisitorsCapacityAtTheirBoundaries) {
    EXPECT_FLOAT_EQ(RC::interiorFormula(true, false), 0.25f);
    EXPECT_FLOAT_EQ(RC::interiorFormula(true, true), 0.5f);
    EXPECT_FLOAT_EQ(RC::interiorFormula(false, false), 0.75f);
    EXPECT_FLOAT_EQ(RC::interiorFormula(false, true), 1.0f);

    struct Objects {
        int items, large, kinds;
        float expected;
    } objects[] = {{0, 0, 0, 0},     {1, 0, 1, 0.25f}, {2, 1, 1, 0.5f},
                   {3, 1, 2, 0.75f}, {4, 2, 2, 1},     {9, 5, 3, 1}};
    for (const Objects& c : objects)
        EXPECT_FLOAT_EQ(RC::objectsFormula(c.items, c.large, c.kinds), c.expected)
            << c.large << "+" << c.kinds;

    struct Steps {
        int n;
        float expected;
    };
    const Steps visitors[] = {{0, 0},     {9, 0},      {10, 0.25f}, {19, 0.25f}, {20, 0.5f},
                              {29, 0.5f}, {30, 0.75f}, {49, 0.75f}, {50, 1},     {400, 1}};
    for (const Steps& c : visitors)
        EXPECT_FLOAT_EQ(RC::visitorsFormula(c.n), c.expected) << c.n << " visitors";
    const Steps cells[] = {{0, 0},     {1, 0.25f}, {2, 0.25f}, {3, 0.5f}, {6, 0.5f},
                           {7, 0.75f}, {9, 0.75f}, {10, 1},    {64, 1}};
    for (const Steps& c : cells) EXPECT_FLOAT_EQ(RC::capacityFormula(c.n), c.expected) << c.n << " cells";
}

TEST(RatingFormulas, TotalIsAtLeastHalfAStarOnQuarterSteps) {
    EXPECT_FLOAT_EQ(RC::totalFormula(0, 0.25f, 0, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(RC::totalFormula(0.25f, 0.25f, 0.25f, 0, 0.25f), 1.0f);  // a new player's house
    EXPECT_FLOAT_EQ(RC::totalFormula(1, 1, 1, 1, 1), 5.0f);
    // Sums of floats that drift off the quarter land on it again.
    EXPECT_FLOAT_EQ(RC::totalFormula(0.75f, 0.7500001f, 0.2499999f, 0.25f, 0.5f), 2.5f);

    struct Pic {
        float f;
        int picture;
    } pics[] = {{0, 0}, {0.1f, 2}, {0.25f, 2}, {0.26f, 4}, {0.5f, 4}, {0.75f, 6}, {0.8f, 8}, {1, 8}};
    for (const Pic& c : pics) EXPECT_EQ(RC::starPicture(c.f), c.picture) << c.f;
}

class RatingTest : public ::testing::Test {
protected:
    RatingTest() {
        GameState::resetContext();
        CloudSettings::reset();
        PlacingScript::resetRequests();
        resetLevelHooks();
        remote = std::make_shared<MemoryRemoteSettings>();
        tp.remoteSettings = remote;
        tp.install();
        remote->activateValues({{"HotelStarsEnabled", "true"}});
        levelHooks().tryToShowRating = [this] { ++tries; };
    }
    ~RatingTest() override {
        resetLevelHooks();
        PlacingScript::resetRequests();
        GameState::resetContext();
        CloudSettings::reset();
    }
    // Every part known, as if computed, summing to `total` (in quarters spread over the parts).
    void keep(float food, float interior, float objects, float visitors, float capacity) {
        RatingMemory& m = RC::memory();
        m.food = food;
        m.interior = interior;
        m.objects = objects;
        m.visitors = visitors;
        m.capacity = capacity;
    }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    int tries = 0;
};

TEST_F(RatingTest, HalfAStarEitherWayAsksForThePopup) {
    struct Case {
        float shown;
        float objects;  // the part that changed; the rest make 2.0
        bool asks;
    } cases[] = {
        {2.5f, 1.0f, true},    // 2.5 -> 3.0
        {2.5f, 0.75f, false},  // 2.5 -> 2.75
        {2.5f, 0.5f, false},   // unchanged
        {2.5f, 0.0f, true},    // 2.5 -> 2.0
        {2.5f, 0.25f, false},  // 2.5 -> 2.25
        {-1, 1.0f, false},     // never shown: nothing to compare with
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << ", objects " << c.objects);
        PlacingScript::resetRequests();
        tries = 0;
        keep(0.5f, 0.75f, c.objects, 0.25f, 0.5f);
        RC::setLastShownRating(c.shown);
        RC::checkLastShownRating();
        EXPECT_EQ(PlacingScript::requests().showRating, c.asks);
        // No level is open here: the request waits for the next one.
        EXPECT_EQ(tries, 0);
    }
}

TEST_F(RatingTest, KeptPartsAreUsedUntilARecomputeIsAsked) {
    keep(0.5f, 0.25f, 1, 1, 1);
    EXPECT_FLOAT_EQ(RC::getObjectsRating(false), 1);
    EXPECT_FLOAT_EQ(RC::getTotalRating(false), 3.75f);
    // Recomputed on an empty save: no items placed.
    EXPECT_FLOAT_EQ(RC::getObjectsRating(true), 0);
    EXPECT_FLOAT_EQ(RC::getTotalRating(false), 2.75f);
}

TEST_F(RatingTest, AnEmptyStartingRoomIsStillHalfAStar) {
    EXPECT_FLOAT_EQ(RC::getTotalRating(true), 0.5f);
    EXPECT_FLOAT_EQ(RC::getInteriorRating(false), 0.25f);
    EXPECT_FLOAT_EQ(RC::getFoodRating(false), 0);
    EXPECT_FLOAT_EQ(RC::getVisitorsRating(false), 0);
    EXPECT_FLOAT_EQ(RC::getCapacityRating(false), 0);
}

TEST_F(RatingTest, LastShownRatingIsStoredAndAnythingElseReadsAsNever) {
    EXPECT_FLOAT_EQ(RC::lastShownRating(), -1);
    RC::setLastShownRating(2.75f);
    EXPECT_FLOAT_EQ(tp.store->getFloat(Keys::lastShownRating, 0), 2.75f);
    // A new launch reads it back.
    GameState::resetContext();
    EXPECT_FLOAT_EQ(RC::lastShownRating(), 2.75f);

    GameState::resetContext();
    tp.store->setString(Keys::lastShownRating, "three stars");
    EXPECT_FLOAT_EQ(RC::lastShownRating(), -1);
}

TEST_F(RatingTest, SwitchedOffEverythingReadsZeroAndNothingIsAsked) {
    remote->activateValues({{"HotelStarsEnabled", "false"}});
    keep(1, 1, 1, 1, 1);
    RC::setLastShownRating(0.5f);
    EXPECT_FLOAT_EQ(RC::getTotalRating(true), 0);
    EXPECT_FLOAT_EQ(RC::getFoodRating(true), 0);
    // The kept parts are left as they were.
    EXPECT_FLOAT_EQ(RC::memory().food, 1);
    RC::checkLastShownRating();
    EXPECT_FALSE(PlacingScript::requests().showRating);
}

}  // namespace
}  // namespace pawvilla
