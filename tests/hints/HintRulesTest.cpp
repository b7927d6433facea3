// Each hint of the level's list at moments it fits and moments it does not: its fire time (due
// now, later, or never) and its condition at the time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/Node.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/hints/Hints.h"
#include "game/hints/HintsHooks.h"
#include "tests/hints/HintsFixture.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

// Asks single hints when they would fire and whether they fit, without opening the house. Each
// test hands check<H> tables of moments; for each row it puts the player back to a common start,
// sets the clock, applies the row's setup and builds a new hint, then compares the fire time,
// sorted into now, later or never, and the condition. The rows of a test share one fixture, so
// whatever resetWorld doesn't put back carries over to the following rows and tables, and their
// order counts.
enum class Due { Now, Later, Never };

class HintRules : public HintsTest {
public:
    template <class H>
    H& make() {
        Node& n = holder_.createChild("Hint");
        return n.addComponent<H>();
    }
    Due due(IHint& h) {
        const DateTime t = h.getNextFireDT(hints::minutesSinceFirstLaunch(now()));
        // Never is told apart first, as the maximum date would otherwise pass for a very late
        // Later. A fire time equal to now counts as Now.
        if (t == DateTime::maxValue()) return Due::Never;
        return t <= now() ? Due::Now : Due::Later;
    }
    bool fits(IHint& h) { return h.currentCondition(hints::minutesSinceFirstLaunch(now())); }
    // Every case starts from a player in the first room with silver to spend.
    void resetWorld() {
        // The settings, rooms, shown hints and silver below are what rows change and later rows
        // expect back. Counters, gift statuses, saved visits, bought items and hooks are left as
        // they are, so a row that changes one of them affects those after it.
        serve({{"InteriorAllInteriorsAvailability", "false"},
               {"InteriorDiscount", "1"},
               {"CataClausState", "0"},
               {"AskIDFAAfterAds", "false"}});
        GameState::setExpandedLevels({});
        GameState::setBoughtLevels({"TwoStoriedHouseScene"});
        for (const char* key : {Keys::Hints::interiorAll1, Keys::Hints::newInteriors})
            GameState::forgetHint(key);
        tp.store->setInt(Keys::money, 100000);
    }
    void at(double minutesAfterFirstLaunch) {
        // Counts from the first launch, not from the present clock, so a setup's at(120) replaces
        // the at(1) set before it and gives minute 120, not 121. The clock may also go back, as it
        // does in each row after a late one.
        tp.clock->setNow(firstLaunch.addMinutes(minutesAfterFirstLaunch));
    }

    Node holder_{"Hints"};
};

// `fits` matters just in rows that are due now; in Later and Never rows its value is not compared.
struct Case {
    const char* moment;
    std::function<void(HintRules&)> setup;
    Due due;
    bool fits;
};

// The order within a row is fixed: the reset comes before the setup, which it could otherwise
// undo, and the hint is built last, so that whatever it reads while being created is already the
// row's state.
template <class H>
void check(HintRules& t, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // All rows run through the same two expectations, so the trace is what names the failing
        // moment.
        SCOPED_TRACE(c.moment);
        t.resetWorld();
        t.at(1);
        c.setup(t);
        H& h = t.make<H>();
        EXPECT_EQ(t.due(h), c.due);
        if (c.due == Due::Now) {
            EXPECT_EQ(t.fits(h), c.fits);
        }
    }
}

// Rows without a setup still need a real function: check calls it untested, and an empty
// std::function would throw.
auto nothing = [](HintRules&) {};

TEST_F(HintRules, FoodAndCoinsAndMinigames) {
    check<HintFood>(*this, {{"two hours in", [](HintRules& t) { t.at(120); }, Due::Later, true},
                            {"three hours in", [](HintRules& t) { t.at(180); }, Due::Now, true}});
    // At minute 1 with silver in hand the hint is due but doesn't fit. Either change lifts that:
    // the clock at minute 31 with the same silver, or no silver at minute 1.
    check<HintPurrgems>(*this, {{"first minutes, silver to spend", nothing, Due::Now, false},
                                {"after half an hour", [](HintRules& t) { t.at(31); }, Due::Now, true},
                                {"nothing affordable",
                                 [](HintRules& t) { t.tp.store->setInt(Keys::money, 0); }, Due::Now, true}});
    check<HintMinigames>(
        *this, {{"fish not solved", nothing, Due::Now, false},
                {"fish received",
                 [](HintRules&) { GameState::setGiftStatus("FishItem", GameState::GiftStatus::Received); },
                 Due::Now, true}});
}

TEST_F(HintRules, GiftsOfSpecialGuests) {
    check<HintManaGift>(
        *this, {{"Mana away", nothing, Due::Later, true},
                {"Mana visiting",
                 [](HintRules& t) {
                     auto mana = GameState::getCatById(1012);
                     ASSERT_TRUE(mana);
                     ASSERT_TRUE(GameState::saveCatVisit(*mana, "EmptyItem_cell0", t.now().addHours(1),
                                                         t.now(), "Animation_1", 0, "", false, ""));
                 },
                 Due::Now, true}});
    check<HintSantaGift>(*this, {{"no CataClaus", nothing, Due::Never, true},
                                 {"CataClaus in town",
                                  [](HintRules& t) {
                                      t.serve({{"CataClausState", "2"}});
                                  },
                                  Due::Now, true}});
}

TEST_F(HintRules, Rooms) {
    const auto all = [](HintRules& t) { t.serve({{"InteriorAllInteriorsAvailability", "true"}}); };
    const auto expanded = [](HintRules&) { GameState::expandLevel("TwoStoriedHouseScene"); };
    check<HintInteriorShop1>(*this, {{"nothing expanded", nothing, Due::Now, true},
                                     {"all rooms on offer", all, Due::Never, true},
                                     {"a room expanded", expanded, Due::Never, true}});
    check<HintInteriorShopAll1>(
        *this, {{"one by one", nothing, Due::Never, true}, {"all on offer", all, Due::Now, true}});
    // Both hints of this offer are due at once; the second holds back through its condition until
    // the first is recorded as shown, so they come in order.
    check<HintInteriorShopAll2>(*this, {{"one by one", nothing, Due::Never, true},
                                        {"all on offer, first hint not seen", all, Due::Now, false},
                                        {"all on offer, first hint seen",
                                         [&](HintRules& t) {
                                             all(t);
                                             GameState::onHintShown(Keys::Hints::interiorAll1);
                                         },
                                         Due::Now, true}});
    // Minute 961 is 16 hours and one minute in. By then a second room leaves the hint due but
    // unfitting, while the offer of all rooms makes the fire time itself Never.
    check<HintInteriorShopExists>(*this,
                                  {{"first hours", nothing, Due::Later, true},
                                   {"after the delay", [](HintRules& t) { t.at(961); }, Due::Now, true},
                                   {"after the delay, two rooms",
                                    [](HintRules& t) {
                                        t.at(961);
                                        GameState::buyLevel("OnsenScene");
                                    },
                                    Due::Now, false},
                                   {"after the delay, the other offer",
                                    [&](HintRules& t) {
                                        t.at(961);
                                        all(t);
                                    },
                                    Due::Never, true}});
    // Here a second room counts in the fire time and the discount in the condition, so a missing
    // discount gives a due hint that doesn't fit, and two rooms give Never.
    check<HintInteriorExnensions>(*this, {{"no discount", nothing, Due::Now, false},
                                          {"a discount",
                                           [](HintRules& t) {
                                               t.serve({{"InteriorDiscount", "2"}});
                                           },
                                           Due::Now, true},
                                          {"two rooms owned",
                                           [](HintRules& t) {
                                               t.serve({{"InteriorDiscount", "2"}});
                                               GameState::buyLevel("OnsenScene");
                                           },
                                           Due::Never, true}});
    // The discount works the other way round from the hint above: without it the fire time is
    // Never, and whether the rooms were pointed at before is left to the condition.
    check<HintInteriorSale>(*this, {{"no sale", nothing, Due::Never, true},
                                    {"a sale, rooms never pointed at",
                                     [](HintRules& t) {
                                         t.serve({{"InteriorDiscount", "2"}});
                                     },
                                     Due::Now, false},
                                    {"a sale after the room hint",
                                     [](HintRules& t) {
                                         t.serve({{"InteriorDiscount", "2"}});
                                         GameState::onHintShown(Keys::Hints::newInteriors);
                                     },
                                     Due::Now, true}});
}

TEST_F(HintRules, Photos) {
    TempDir dir;
    const auto photo = [&](const std::string& name) {
        std::ofstream(std::filesystem::path(dir.path()) / name) << "png";
    };
    hintsHooks().photosFolder = [&] { return dir.path(); };
    hintsHooks().startPhotoTutorial = [] {};
    // Twelve photos of nine cats count nine; one photo of twelve cats counts one; shared
    // pictures and other files do not count.
    for (int i = 0; i < 12; ++i)
        photo(std::to_string(1 + i % 9) + "_S_Basket1_Pawvilla_" + std::to_string(i) + ".PNG");
    // The loop gives cats 1 to 9 and then 1 to 3 again, so nine differ, and their upper-case .PNG
    // counts as well. Of the two files added here, share.png carries no cat number, and the text
    // file starts with two numbers but is no picture.
    photo("share.png");
    photo("20_21_notes.txt");
    EXPECT_EQ(HintPhotoStart::getUniqueCatsFromPhoto(dir.path()), 9);
    TempDir one;
    std::ofstream(std::filesystem::path(one.path()) / "1_2_3_4_5_6_7_8_9_10_11_12_Pawvilla.png") << "png";
    EXPECT_EQ(HintPhotoStart::getUniqueCatsFromPhoto(one.path()), 1);
    EXPECT_EQ(
        HintPhotoStart::getUniqueCatsFromPhoto((std::filesystem::path(dir.path()) / "missing").string()), 0);

    // The tenth cat's photo is added by the second row, so the first still sees nine. The file
    // stays in the folder, and the ten-cat row of the next table relies on it.
    check<HintPhotoEnd>(*this, {{"nine cats", nothing, Due::Now, false},
                                {"ten cats", [&](HintRules&) { photo("10_Pawvilla.png"); }, Due::Now, true}});
    check<HintPhotoStart>(*this, {{"first day", nothing, Due::Later, true},
                                  {"a day in, no photos",
                                   [](HintRules& t) {
                                       t.at(24 * 60 + 1);
                                       hintsHooks().photosFolder = [] { return std::string(); };
                                   },
                                   Due::Now, true},
                                  {"a day in, ten cats photographed",
                                   [&](HintRules& t) {
                                       t.at(24 * 60 + 1);
                                       hintsHooks().photosFolder = [&] { return dir.path(); };
                                   },
                                   Due::Now, false},
                                  {"a day in, camera house owned",
                                   [](HintRules& t) {
                                       t.at(24 * 60 + 1);
                                       // The reset doesn't take bought items back, so this row
                                       // stands last.
                                       GameState::addBoughtItem("S_CameraHouse1");
                                   },
                                   Due::Never, true}});
}

TEST_F(HintRules, TrackingPermission) {
    // Checked before the hook below is set, since that stays in place through every reset that
    // follows.
    check<HintIDFA>(*this, {{"no permission to ask for", nothing, Due::Never, true}});
    hintsHooks().needsTrackingPermission = [] { return true; };
    check<HintIDFA>(*this, {{"not after ads", nothing, Due::Never, true},
                            {"after ads, none shown",
                             [](HintRules& t) {
                                 t.serve({{"AskIDFAAfterAds", "true"}});
                             },
                             Due::Now, false},
                            {"after ads, one shown",
                             [](HintRules& t) {
                                 t.serve({{"AskIDFAAfterAds", "true"}});
                                 hintsHooks().wasAdShown = [] { return true; };
                             },
                             Due::Now, true},
                            {"asked once already",
                             [](HintRules&) { GameState::increaseCounter(Keys::Counters::idfaConfirmation); },
                             Due::Never, true}});
    // The last row above raised this counter and resetWorld leaves it alone, so it goes back to
    // zero by hand and the next table starts with a player not yet asked.
    GameState::setCounter(Keys::Counters::idfaConfirmation, 0);
    // With the delay served as 2, minute 1 is still too early, while minute 121, one minute past
    // two hours, is due.
    check<HintIDFAAFterDelay>(*this, {{"before the delay",
                                       [](HintRules& t) {
                                           t.serve({{"AskIDFAAfterDelay", "2"}});
                                       },
                                       Due::Later, true},
                                      {"after it",
                                       [](HintRules& t) {
                                           t.serve({{"AskIDFAAfterDelay", "2"}});
                                           t.at(121);
                                       },
                                       Due::Now, true}});
}

}  // namespace
}  // namespace pawvilla
