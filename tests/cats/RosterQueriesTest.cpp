/*
 * Checks the roster lookups in GameState and CatRoster, and how faulty cat data stops start-up.
 * The first fixture writes a good roster and catalogue and stores visits as JSON, from which the
 * busy and active cats are worked out for a given time. The second runs the registered start-up
 * loader on missing or damaged files and looks for the file, line or cat in the error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/cats/CatRoster.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/StartupHooks.h"
#include "tests/cats/CatsFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

const char kCatalogue[] = R"({"animations": [
    {"name": "Cat01", "animations": ["Animation_1", "Animation_9"]},
    {"name": "Cat02", "animations": ["Animation_3"]},
    {"name": "Stan", "animations": ["Animation_Stan_1", "Animation_1"]}]})";

// Keeps the order of the list, so comparisons also check that results come in roster order.
std::vector<int> ids(const std::vector<CatRef>& cats) {
    std::vector<int> out;
    for (const auto& c : cats) out.push_back(c->id);
    return out;
}

class RosterQueries : public CatsTest {
protected:
    RosterQueries() {
        // Cats 1 and 3 share a picture set, and 1011 sits at index 3, so position and id cannot be
        // confused.
        useData(rosterXml(simpleCat(1, "Cat01") + simpleCat(2, "Cat02") + simpleCat(3, "Cat01") +
                          simpleCat(1011, "Stan", "<name>Stan</name><type>Unique</type>")),
                kCatalogue);
    }

    // Visits in progress as the save keeps them.
    void storeVisits(const std::vector<std::pair<int, DateTime>>& visits) {
        nlohmann::json list = nlohmann::json::array();
        int cell = 0;
        for (const auto& [catId, end] : visits) {
            // Written with the game's own formatter, so that the reader is given the text form it
            // expects.
            list.push_back({{"visit_end_time", GameState::dateTime2String(end)},
                            {"cat_id", catId},
                            {"space_id", "cell" + std::to_string(cell++)},
                            {"visit_time_minutes", 30},
                            {"animation", "Animation_1"},
                            {"imitationCatId", 0},
                            {"imitationAnimation", ""},
                            {"caught", true},
                            {"hat", ""}});
        }
        // Stored as text under the key the queries read, so each call replaces the earlier visits.
        tp.store->setString(Keys::catVisitList, nlohmann::json{{"visits", list}}.dump());
    }

    DateTime now = DateTime::fromYmd(2024, 5, 1, 12, 0, 0);
};

TEST_F(RosterQueries, TheRosterIsReadOnceAndKept) {
    const auto& first = GameState::getAllCats();
    ASSERT_EQ(ids(first), (std::vector<int>{1, 2, 3, 1011}));

    // The file now holds another roster; the unchanged ids below prove that it is not read again.
    writeTextFile(assets.file("cats.xml"), rosterXml(simpleCat(9, "Cat01")));
    const auto& again = GameState::getAllCats();
    // The same address means that a reference held by a caller still refers to the current list.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again[0], first[0]) << "the same cat objects, with their caches";
    EXPECT_EQ(ids(again), (std::vector<int>{1, 2, 3, 1011}));
}

TEST_F(RosterQueries, CatById) {
    ASSERT_TRUE(GameState::getCatById(1011));
    EXPECT_EQ(GameState::getCatById(1011)->name, "Stan");
    EXPECT_EQ(GameState::getCatById(1011), GameState::getAllCats()[3]);
    EXPECT_EQ(GameState::getCatById(4), nullptr);
    EXPECT_EQ(GameState::getCatById(0), nullptr);
}

TEST_F(RosterQueries, BusyCatsAreThoseWhoseVisitLastsBeyondTheTime) {
    storeVisits({{2, now.addMinutes(10)},  // still here
                 {3, now},                 // ends right now: gone
                 {1011, now.addMinutes(-5)}});

    // The end time is exclusive: a visit ending exactly at the asked time no longer counts, so cat
    // 3 is free.
    EXPECT_EQ(ids(GameState::getNotBusyCats(now)), (std::vector<int>{1, 3, 1011}));
    EXPECT_EQ(ids(GameState::getActiveCats(now)), (std::vector<int>{2}));
    EXPECT_EQ(GameState::getActiveCatsCount(now), 1);
    // Earlier in the day all three were still sitting.
    EXPECT_EQ(ids(GameState::getActiveCats(now.addMinutes(-10))), (std::vector<int>{2, 3, 1011}));
}

TEST_F(RosterQueries, ActiveCountCountsVisitRecordsNotCats) {
    // Cat 2 has two records and 77 is not in the roster: the count takes all three records, while
    // the list of cats holds just one.
    storeVisits({{2, now.addMinutes(10)}, {2, now.addMinutes(20)}, {77, now.addMinutes(5)}});

    EXPECT_EQ(GameState::getActiveCatsCount(now), 3);
    EXPECT_EQ(ids(GameState::getActiveCats(now)), (std::vector<int>{2})) << "only roster cats, once each";
}

TEST_F(RosterQueries, NoStoredVisitsMeansNobodyIsBusy) {
    EXPECT_EQ(GameState::getNotBusyCats(now).size(), 4u);
    EXPECT_TRUE(GameState::getActiveCats(now).empty());
    EXPECT_EQ(GameState::getActiveCatsCount(now), 0);
}

// Text that does not parse, a list of the wrong type, a missing end time and an unreadable one all
// raise the same error. Having no stored visits is different and counts as zero.
TEST_F(RosterQueries, AVisitListTheGameCannotHaveWrittenIsAnError) {
    for (const char* stored : {"{", "{\"visits\": 3}", "{\"visits\": [{\"cat_id\": 2}]}",
                               "{\"visits\": [{\"cat_id\": 2, \"visit_end_time\": \"soon\"}]}"}) {
        SCOPED_TRACE(stored);
        tp.store->setString(Keys::catVisitList, stored);
        EXPECT_THROW(GameState::getActiveCatsCount(now), StoredDataError);
    }
}

TEST_F(RosterQueries, CatalogueByPictureSet) {
    ASSERT_EQ(GameState::getJsonAnimations().size(), 3u);
    EXPECT_EQ(GameState::getJsonAnimations()[2].name, "Stan");
    ASSERT_TRUE(CatRoster::animationsFor("Cat01"));
    EXPECT_EQ(*CatRoster::animationsFor("Cat01"), (std::vector<std::string>{"Animation_1", "Animation_9"}));
    // An unknown picture set gives a null pointer, which callers can tell apart from a set with an
    // empty list.
    EXPECT_EQ(CatRoster::animationsFor("Cat99"), nullptr);
}

class BrokenCatData : public CatsTest {
protected:
    // The hooks are shared by the whole process, so they are cleared on both sides of a test to
    // keep its loaders from reaching the next one.
    BrokenCatData() { resetStartupHooks(); }
    ~BrokenCatData() override { resetStartupHooks(); }

    // Runs the registered start-up loader the way the loader scene does; the error it throws.
    std::string startupError() {
        registerCatLoaders();
        for (const StartupLoader& l : startupHooks().loaders) {
            // Other loaders may be registered as well; running only this one ties the error to the
            // cat data.
            if (l.name != "cats") continue;
            try {
                // Only CatDataError is turned into text; an exception of another type escapes and
                // fails the test.
                l.load();
            } catch (const CatDataError& e) {
                return e.what();
            }
            return {};
        }
        // Without this, a missing loader would return the same empty text as a successful load.
        ADD_FAILURE() << "no cats loader registered";
        return {};
    }
};

TEST_F(BrokenCatData, AMissingRosterStopsStartUpNamingTheFile) {
    useData("", kCatalogue);
    LogCapture logs;

    const std::string error = startupError();

    EXPECT_NE(error.find(assets.file("cats.xml") + ": the cat roster was not found"), std::string::npos)
        << error;
    EXPECT_TRUE(logs.contains("cats.xml"));
    // After a failed load the queries still answer, with an empty list and a null cat, and do not
    // throw.
    EXPECT_TRUE(GameState::getAllCats().empty());
    EXPECT_EQ(GameState::getCatById(1), nullptr);
}

TEST_F(BrokenCatData, AMalformedCatalogueStopsStartUpNamingTheFile) {
    // The value after "name" is missing on the second line of the text, hence the ":2" in the
    // expected message.
    useData(rosterXml(simpleCat(1, "Cat01")), "{\"animations\": [\n{\"name\": }]}");
    LogCapture logs;

    const std::string error = startupError();

    EXPECT_NE(error.find(assets.file("Images/Cats/cats.json") + ":2: malformed JSON"), std::string::npos)
        << error;
}

TEST_F(BrokenCatData, AMalformedRosterStopsStartUpNamingTheFileAndLine) {
    // On the fourth line the id element is still open when cat is closed. The sound first cat is
    // not kept either: the roster stays empty.
    useData("<CatCollection>\n<cats>\n<cat><id>1</id></cat>\n<cat><id>2</cat>\n</cats>\n</CatCollection>",
            kCatalogue);
    LogCapture logs;

    const std::string error = startupError();

    EXPECT_NE(error.find(assets.file("cats.xml") + ":4: malformed XML"), std::string::npos) << error;
    EXPECT_TRUE(GameState::getAllCats().empty());
}

TEST_F(BrokenCatData, APictureSetMissingFromTheCatalogueStopsStartUp) {
    // Both files are well formed here; the fault shows only when cat 5's picture set is looked up
    // in the catalogue.
    useData(rosterXml(simpleCat(1, "Cat01") + simpleCat(5, "Cat05")), kCatalogue);
    LogCapture logs;

    const std::string error = startupError();

    EXPECT_NE(error.find("cat 5 uses the picture set \"Cat05\""), std::string::npos) << error;
}

TEST_F(BrokenCatData, GoodDataLoads) {
    useData(rosterXml(simpleCat(1, "Cat01")), kCatalogue);

    // An empty text means that the loader ran without an error.
    EXPECT_EQ(startupError(), "");
    EXPECT_TRUE(CatRoster::isLoaded());
    EXPECT_EQ(GameState::getAllCats().size(), 1u);
}

}  // namespace
}  // namespace pawvilla
