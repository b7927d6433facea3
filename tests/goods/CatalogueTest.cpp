// Loading the catalogue: the item list over frames, the shared records, the queries by id, and
// the checks that make bad content fail loudly with its file and entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "game/data/GameState.h"
#include "game/data/StartupHooks.h"
#include "game/goods/Bowl.h"
#include "game/goods/Exchange.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "tests/goods/GoodsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// Keeps the order of the list, so a test that cares only about the contents has to sort the result
// first.
std::vector<std::string> idsOf(const auto& list) {
    std::vector<std::string> ids;
    for (const auto& g : list) ids.push_back(g->id);
    return ids;
}

// The ids the test catalogue's item list is expected to load. They are not in alphabetical order,
// so tests sort them before comparing.
std::vector<std::string> listedItems() {
    return {"Basket",   "Sofa",     "Lamp",      "FreeMat",     "Throne", "GiftPillow",
            "MoonLamp", "CrownBed", "PackChair", "HolidayTree", "Retired"};
}

class CatalogueTest : public GoodsTest {
protected:
    // A copy of the test catalogue that a case may spoil.
    fs::path copyOfFixtures() {
        // The target must not exist yet: without an overwrite option, fs::copy throws on the first
        // file already there. A case that copies more than once removes the old tree first.
        fs::path root = fs::path(dir.path()) / "assets";
        fs::copy(fixtures(), root, fs::copy_options::recursive);
        return root;
    }
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before anything reads the file again.
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    static std::string read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Changes the first match only. If the text is not found, the test is marked failed, so a case
    // cannot quietly run on content that was never spoiled; the ASSERT leaves just this helper,
    // though, and the caller goes on.
    static void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = read(file);
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        write(file, text);
    }

    TempDir dir;
};

TEST_F(CatalogueTest, ItemsLoadOverSeveralFramesAndTheListIsReadyOnce) {
    // Counts the calls instead of setting a flag, so a callback that runs twice is noticed.
    int finished = 0;
    GameState::asyncLoadItems([&] { ++finished; });
    // The small test catalogue fits one frame's batch; the game's own one takes several (its
    // content test).
    engine->frames(3);
    EXPECT_EQ(finished, 1);
    auto ids = idsOf(GameState::getAllItems());
    auto expected = listedItems();
    std::sort(ids.begin(), ids.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);

    // Asking again (the loader runs again after a long absence) finds everything in place.
    GameState::asyncLoadItems([&] { ++finished; });
    // With everything loaded, the callback runs inside the call, before another frame passes. The
    // frames that follow make sure it does not come a second time.
    EXPECT_EQ(finished, 2);
    engine->frames(3);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(GameState::getAllItems().size(), listedItems().size());
    EXPECT_FALSE(GoodsCatalogue::itemLoadFailed());
}

TEST_F(CatalogueTest, EarlyQueriesLoadEveryItemTemplateAtOnceButNotTheList) {
    // Asks for the items before any loading was started; the query itself has to load them without
    // a frame running.
    auto ids = idsOf(GameState::getAllItems());
    auto expected = listedItems();
    std::sort(expected.begin(), expected.end());
    // Only the expected ids were sorted. The result is compared as it came, so this checks its
    // order too.
    EXPECT_EQ(ids, expected);  // every template of the folder, by file name
    int finished = 0;
    GameState::asyncLoadItems([&] { ++finished; });
    // The templates are already there from the query above, so the loader has nothing to wait for
    // and reports at once.
    EXPECT_EQ(finished, 1);
}

TEST_F(CatalogueTest, RecordsAreSharedKeptOutOfScenesAndFoundById) {
    Scene& scene = engine->openScene();
    auto basket = GameState::getItemById("Basket");
    ASSERT_TRUE(basket);
    const auto& all = GameState::getAllItems();
    // Pointers are compared, not contents: the list and the lookup must hold the very same record.
    EXPECT_NE(std::find(all.begin(), all.end(), basket), all.end());
    EXPECT_EQ(GameState::getItemById("Basket"), basket) << "one record, handed out to every caller";
    EXPECT_EQ(GameState::getItemById("NoSuchItem"), nullptr);
    EXPECT_EQ(GameState::getBowlById("Bowl4")->priceForPack, 2);
    // An unknown id gives null, not an error, as with "NoSuchItem" above. The test catalogue has
    // no Bowl2, so the numbering has a gap.
    EXPECT_EQ(GameState::getBowlById("Bowl2"), nullptr);
    // The room's id is "Garden" and its scene "GardenScene"; this lookup goes by the scene only.
    EXPECT_EQ(GameState::getLevelByLevelId("GardenScene")->id, "Garden");
    EXPECT_EQ(GameState::getLevelByLevelId("Garden"), nullptr) << "rooms are found by scene name";
    // The order counts here, since other checks take ForGold as entry 0 and ForSilver as entry 1.
    EXPECT_EQ(idsOf(GameState::getAllExchanges()), (std::vector<std::string>{"ForGold", "ForSilver"}));
    EXPECT_EQ(idsOf(GameState::getBowls()), (std::vector<std::string>{"Bowl1", "Bowl3", "Bowl4", "Bowl5"}));

    // Records are data, not scene objects.
    EXPECT_TRUE((*engine)->findObjectsOfType<Goods>(true).empty());
    EXPECT_EQ(basket->templatePath(), "Templates/Items/Basket");
    EXPECT_EQ(GoodsCatalogue::find(GoodsType::interior, "Garden")->getGoodsType(), GoodsType::interior);
    // Looking up by kind and id must reach the same object as the exchange list, hence the
    // comparison of raw addresses.
    EXPECT_EQ(GoodsCatalogue::find(GoodsType::exchange, "ForSilver").get(),
              GameState::getAllExchanges()[1].get());

    // A shown copy is a scene object that still names its record.
    Goods* copy = basket->createCopy(scene.root());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, basket.get());
    EXPECT_EQ(copy->catalogueRecord(), basket);
    // The search found no goods before the copy was made and finds one now, although many records
    // are loaded: the copy alone is in the scene.
    EXPECT_EQ((*engine)->findObjectsOfType<Goods>(true).size(), 1u);
}

TEST_F(CatalogueTest, KindsReadTheirFieldsAndPictures) {
    auto basket = GameState::getItemById("Basket");
    ASSERT_TRUE(basket);
    EXPECT_EQ(basket->title, "Wicker Basket");
    EXPECT_EQ(basket->description, "A basket for one cat.");
    EXPECT_TRUE(basket->tutorialItem);
    ASSERT_EQ(basket->states.size(), 2u);
    EXPECT_EQ(basket->getDefaultSprite()->path, "Images/Items/Basket/Basket");
    EXPECT_EQ(basket->states[1].backgroundImage->path, "Images/Items/Basket/Basket_1");
    EXPECT_EQ(basket->getShopSprite()->path, "Images/Items/Basket/Basket_icon");
    ASSERT_EQ(basket->getActiveImages().size(), 2u);
    // The order is fixed, with the background first and the front patch after it. Goods without a
    // patch, like the sofa below, return just the background.
    EXPECT_EQ(basket->getActiveImages()[0], basket->background.get());
    EXPECT_EQ(basket->getActiveImages()[1], basket->patch.get());

    auto sofa = GameState::getItemById("Sofa");
    EXPECT_EQ(sofa->getShopSprite(), sofa->getDefaultSprite()) << "no shop picture: the default one";
    EXPECT_EQ(sofa->getActiveImages().size(), 1u) << "no front layer";

    auto throne = GameState::getItemById("Throne");
    EXPECT_TRUE(throne->unique);
    // Three items cover the kinds of condition value between them: a whole number for Throne, a
    // fraction for MoonLamp and a string for CrownBed.
    EXPECT_EQ(throne->conditionType, Goods::ConditionValueType::IntType);
    EXPECT_EQ(GameState::getItemById("MoonLamp")->conditionType, Goods::ConditionValueType::FloatType);
    EXPECT_EQ(GameState::getItemById("CrownBed")->uniqueGoodsConditionStringValue, "queen");
    EXPECT_EQ(GameState::getItemById("PackChair")->shopPackId, "ShopPack2");
    EXPECT_EQ(GameState::getItemById("HolidayTree")->holidayShopPackId, "WinterHolidays");

    auto bowl4 = GameState::getBowlById("Bowl4");
    EXPECT_EQ(bowl4->portionsPerPack, 5);
    EXPECT_EQ(GameState::getBowlById("Bowl1")->portionsPerPack, 3) << "the default pack size";
    // The score may be a fraction, so a reader that took it as an integer would fail here.
    EXPECT_FLOAT_EQ(GameState::getBowlById("Bowl3")->score, 2.5f);
    ASSERT_EQ(bowl4->states.size(), 3u);
    EXPECT_EQ(bowl4->getDefaultSprite()->path, "Images/Bowls/Bowl/Bowl_2") << "the full picture";
    ASSERT_EQ(bowl4->getActiveImages().size(), 1u);

    auto forSilver = GameState::getAllExchanges()[1];
    EXPECT_EQ(forSilver->goldToReceive, 2);
    EXPECT_EQ(forSilver->getDefaultSprite()->path, "Images/Service/exchange");
    EXPECT_EQ(GameState::getLevelByLevelId("GardenScene")->getDefaultSprite()->path,
              "Images/Levels/Garden_preview");
}

TEST_F(CatalogueTest, TitlesAreLocalisedByTheRuleOfEachKind) {
    tp.localization->set("Basket", "Korb");
    tp.localization->set("Bowl4", "Thunfisch");
    tp.localization->set("Exchange_Silver", "Silber");
    // Set on purpose although the room must not use it: the last check would see "Garten" if the
    // room's own title were localised.
    tp.localization->set("Interior_Garden", "Garten");
    EXPECT_EQ(GameState::getItemById("Basket")->getTitle(), "Korb");
    EXPECT_EQ(GameState::getItemById("Sofa")->getTitle(), "Sofa") << "no entry: the authored title";
    EXPECT_EQ(GameState::getBowlById("Bowl4")->getTitle(), "Thunfisch");
    // An exchange is titled by what it gives, not by what it costs. ForGold is paid in gold and
    // reads "Exchange_Silver"; ForSilver gives gold and reads "Exchange_Gold".
    EXPECT_EQ(GameState::getAllExchanges()[0]->getTitle(), "Silber");
    // No text was set for this key, so the key itself is shown.
    EXPECT_EQ(GameState::getAllExchanges()[1]->getTitle(), "Exchange_Gold");
    EXPECT_EQ(GameState::getLevelByLevelId("GardenScene")->getTitle(), "Interior_Garden")
        << "a room's title is shown as authored; the room shop localises it";
}

TEST_F(CatalogueTest, TappingAShownCopyRaisesItsClickedEventWithItsPlace) {
    Scene& scene = engine->openScene();
    Goods* copy = GameState::getItemById("Basket")->createCopy(scene.root());
    ASSERT_NE(copy, nullptr);
    // The place id is stored on the copy and handed on with each click, so a listener can tell
    // apart two copies of one record.
    copy->setSpaceId("place_7");
    std::vector<std::string> clicks;
    Subscription s = copy->clickedEvent.subscribe(
        [&](Goods& g, const std::string& space) { clicks.push_back(g.id + "@" + space); });
    // The tap lands on the front layer's node, yet the event must come from the goods it belongs
    // to.
    EXPECT_EQ((*engine)->tapNode("Patch"), Engine::TapResult::Delivered);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Basket@place_7"}));

    // While a place takes taps for placing, the goods shown there lets them through.
    copy->setRaycastTarget(false);
    // Nothing else in the scene takes the tap, so it counts as missed, and the click count below
    // stays at one.
    EXPECT_EQ((*engine)->tapNode("Patch"), Engine::TapResult::Missed);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(CatalogueTest, TheTestCatalogueValidates) {
    // The baseline for the spoiled copies below: as the untouched catalogue gives no errors,
    // whatever they report comes from the spoiling.
    EXPECT_EQ(GoodsCatalogue::validate(**engine), std::vector<std::string>{});
}

TEST_F(CatalogueTest, BadContentIsReportedWithItsFileAndEntry) {
    // Each case spoils a fresh copy in one way and lists the parts that a single error message
    // must contain together.
    struct Case {
        const char* what;
        std::function<void(CatalogueTest&, const fs::path&)> spoil;
        std::vector<std::string> mustMention;
    };
    const Case cases[] = {
        {"unknown field",
         [](CatalogueTest& t, const fs::path& r) {
             t.replaceIn(r / "Templates/Items/Sofa.json", "\"title\": \"Sofa\"",
                         "\"title\": \"Sofa\", \"colour\": 3");
         },
         {"Templates/Items/Sofa.json", "unknown field \"colour\""}},
        {"unknown field inside a state",
         [](CatalogueTest& t, const fs::path& r) {
             // Only the first match is changed, which puts the stray field into the first state;
             // the error has to name it as states[0].
             t.replaceIn(r / "Templates/Items/Lamp.json", "\"backgroundImage\"",
                         "\"shadow\": true, \"backgroundImage\"");
         },
         {"Templates/Items/Lamp.json", "states[0]", "unknown field \"shadow\""}},
        {"missing picture",
         [](CatalogueTest& t, const fs::path& r) {
             t.replaceIn(r / "Templates/Bowls/Bowl4.json", "\"Images/Bowls/Bowl/Bowl_1\"",
                         "\"Images/Bowls/Bowl/Gone\"");
         },
         {"Templates/Bowls/Bowl4.json", "picture not found: Images/Bowls/Bowl/Gone"}},
        {"duplicate id",
         [](CatalogueTest& t, const fs::path& r) {
             // The copied file still has the id "Lamp" inside, so the file names differ while the
             // ids clash. It is also added to the list, to keep it from being an unlisted template
             // as well.
             fs::copy_file(r / "Templates/Items/Lamp.json", r / "Templates/Items/Lamp2.json");
             t.replaceIn(r / "Templates/Items/items.json", "\"Lamp\",", "\"Lamp\", \"Lamp2\",");
         },
         {"Templates/Items/Lamp2.json", "duplicate id \"Lamp\""}},
        {"list names a missing template",
         [](CatalogueTest& t, const fs::path& r) {
             // There is no Ghost file to blame, so the error must point to the list and the entry.
             t.replaceIn(r / "Templates/Items/items.json", "\"Lamp\",", "\"Lamp\", \"Ghost\",");
         },
         {"Templates/Items/items.json", "entry \"Ghost\""}},
        {"template the list does not name",
         [](CatalogueTest& t, const fs::path& r) {
             // The reverse of the case before: the file stays and its entry goes. The comma is
             // removed with the name to keep the list valid JSON.
             t.replaceIn(r / "Templates/Items/items.json", "\"Lamp\",", "");
         },
         {"Templates/Items/Lamp.json", "not named in the item list"}},
        {"item list of the wrong shape",
         [](CatalogueTest& t, const fs::path& r) {
             // The field is present but holds a string where the list expects an array.
             t.write(r / "Templates/Items/items.json", "{\"items\": \"Lamp\"}");
         },
         {"Templates/Items/items.json", "field \"items\""}},
        {"required food kind missing",
         [](CatalogueTest&, const fs::path& r) { fs::remove(r / "Templates/Bowls/Bowl5.json"); },
         {"Templates/Bowls", "\"Bowl5\" is missing"}},
        {"exchange with two prices",
         [](CatalogueTest& t, const fs::path& r) {
             // Adds a silver price beside the gold one, which makes two non-zero prices.
             t.replaceIn(r / "Templates/Exchange/ForGold.json", "\"priceGold\": 1",
                         "\"priceGold\": 1, \"priceMoney\": 5");
         },
         {"Templates/Exchange/ForGold.json", "exactly one non-zero price"}},
        {"exchange that pays for being bought",
         [](CatalogueTest& t, const fs::path& r) {
             // A price of -1 is still exactly one non-zero price, so the rule about the number of
             // prices lets it through and the sign needs a rule of its own.
             t.replaceIn(r / "Templates/Exchange/ForGold.json", "\"priceGold\": 1", "\"priceGold\": -1");
         },
         {"Templates/Exchange/ForGold.json", "never negative"}},
        {"room without its scene",
         [](CatalogueTest& t, const fs::path& r) {
             // The trailing comma goes too, so the file still parses and the error is about the
             // missing field, not the syntax.
             t.replaceIn(r / "Templates/Levels/Garden.json", "\"level\": \"GardenScene\",", "");
         },
         {"Templates/Levels/Garden.json", "field \"level\" is required"}},
        {"wrong goods kind in a folder",
         [](CatalogueTest& t, const fs::path& r) {
             // Only the file name is required, so this case does not tie the validator to any
             // wording.
             t.replaceIn(r / "Templates/Bowls/Bowl3.json", "\"type\": \"Bowl\"", "\"type\": \"Exchange\"");
         },
         {"Templates/Bowls/Bowl3.json"}},
        {"item without states",
         [](CatalogueTest& t, const fs::path& r) {
             std::string text = read(r / "Templates/Items/FreeMat.json");
             auto from = text.find("\"states\"");
             auto to = text.find(']', from);
             // Cuts from the key through the closing bracket; the + 1 takes in the bracket itself,
             // so with from at 100 and to at 150, 51 characters go. This relies on the first "]"
             // after the key being the one that ends the states, with no array nested inside them.
             text.replace(from, to - from + 1, "\"states\": []");
             t.write(r / "Templates/Items/FreeMat.json", text);
         },
         {"Templates/Items/FreeMat.json", "at least one state"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's copy, so that its damage does not carry over and
        // copyOfFixtures() finds the target free.
        fs::remove_all(fs::path(dir.path()) / "assets");
        fs::path root = copyOfFixtures();
        c.spoil(*this, root);
        // Switches to the copy only after it has been spoiled, so the catalogue reads the changed
        // files.
        useAssets(root);
        auto errors = GoodsCatalogue::validate(**engine);
        // One message must hold all the parts; a file named in one error and the field in another
        // do not count. Further errors are allowed, as one fault can cause several.
        bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return std::all_of(c.mustMention.begin(), c.mustMention.end(),
                               [&](const std::string& part) { return e.find(part) != std::string::npos; });
        });
        EXPECT_TRUE(found) << ::testing::PrintToString(errors);
    }
}

TEST_F(CatalogueTest, AnItemThatFailsToLoadStopsTheStartWithItsFileNamed) {
    fs::path root = copyOfFixtures();
    // The JSON stays valid and only the value's type is wrong, so the fault shows when the field
    // is read, not when the file is parsed.
    replaceIn(root / "Templates/Items/Sofa.json", "\"priceMoney\": 40", "\"priceMoney\": \"forty\"");
    useAssets(root);
    // Created before the load begins, so that the messages logged during it are caught.
    LogCapture log;
    int finished = 0;
    GameState::asyncLoadItems([&] { ++finished; });
    // Gives the loader several frames, in which a late callback would still show up.
    engine->frames(5);
    EXPECT_EQ(finished, 0) << "the loader must not open a level on a broken catalogue";
    EXPECT_TRUE(GoodsCatalogue::itemLoadFailed());
    EXPECT_TRUE(log.contains("Templates/Items/Sofa.json"));
    EXPECT_TRUE(log.contains("the game cannot start"));
    const auto& errors = GoodsCatalogue::errors();
    // The same error must name both the file and the field, so that an author can find the entry.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("Templates/Items/Sofa.json") != std::string::npos &&
               e.find("priceMoney") != std::string::npos;
    }));
}

TEST_F(CatalogueTest, AMissingItemListStopsTheStart) {
    fs::path root = copyOfFixtures();
    // The templates themselves stay in the folder; without the list, the loader must still not
    // report success.
    fs::remove(root / "Templates/Items/items.json");
    useAssets(root);
    LogCapture log;
    int finished = 0;
    GameState::asyncLoadItems([&] { ++finished; });
    engine->frames(2);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(log.contains("the item list is missing"));
}

TEST_F(CatalogueTest, AnEmptyItemListIsReadyAtOnce) {
    fs::path root = copyOfFixtures();
    // The template files remain, but the list names none of them. For the loader the list decides,
    // so the result is empty, unlike an early query, which takes every template in the folder.
    write(root / "Templates/Items/items.json", "{\"items\": []}");
    useAssets(root);
    int finished = 0;
    GameState::asyncLoadItems([&] { ++finished; });
    // No frame has run: with nothing to load, the callback comes within the call.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(GameState::getAllItems().empty());
}

TEST_F(CatalogueTest, TheLoaderLoadsTheBowlsEarlyAndTheItemsThroughItsHook) {
    // The hooks are shared beyond this test, so they are cleared here and again at the end, to
    // keep its registrations from reaching other tests.
    resetStartupHooks();
    registerGoodsStartup();
    registerGoodsStartup();  // hosts and tests may register again
    auto& hooks = startupHooks();
    // Registering twice must leave one loader, or the bowls would be loaded twice at the start.
    ASSERT_EQ(hooks.loaders.size(), 1u);
    hooks.loaders[0].load();
    ASSERT_TRUE(hooks.loadItems);
    int finished = 0;
    hooks.loadItems([&] { ++finished; });
    engine->frames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(GameState::getAllItems().size(), listedItems().size());

    // Bad food content stops the start with the file named.
    fs::path root = copyOfFixtures();
    replaceIn(root / "Templates/Bowls/Bowl4.json", "\"score\": 3", "\"score\": \"three\"");
    // The hook registered earlier is used again; it must read from the assets in place when it
    // runs, not from those present at registration.
    useAssets(root);
    try {
        // A broken bowl is reported by an exception out of the load call itself. Items fail
        // differently: the error goes to the log and the finished callback stays away.
        hooks.loaders[0].load();
        ADD_FAILURE() << "a broken bowl must stop the start";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Templates/Bowls/Bowl4.json"), std::string::npos) << e.what();
    }
    resetStartupHooks();
}

}  // namespace
}  // namespace pawvilla
