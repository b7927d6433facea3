// Stan in a familiar cat's look, in the real game: the decision borrows the look, the room shows
// it (also after the game is opened again), and a tap uncovers him with a puff and a sound.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/cats/Cat.h"
#include "game/catview/CatEffect.h"
#include "game/catview/CatImage.h"
#include "game/catview/CatOnCell.h"
#include "game/data/CatVisit.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/CatGenerator.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/scenes/GameScenes.h"
#include "game/visits/VisitDecision.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/GameEngine.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

constexpr char kLevel[] = "TwoStoriedHouseScene";
// The cat whose look can be borrowed: the constructor gives it three visits, and the second test
// takes them away again.
constexpr int kFamiliar = 5;

class DisguisedGuest : public ::testing::Test {
protected:
    // The fakes are installed before the engine is made, and the saved state is written before a
    // test opens the level, so the scene is built from a finished tutorial, a placed basket and
    // filled food.
    DisguisedGuest() {
        gameContext().reset();
        remote = std::make_shared<MemoryRemoteSettings>();
        tp.remoteSettings = remote;
        tp.install();
        platform().audio = audio;
        audio->followPlatformClock();
        engine = makeGameEngine(tp);
        registerGameScenes(*engine);
        registerVisitGeneration();
        CatOnCell::install();

        GameState::setTutorialFinished(true);
        GameState::acceptTermsOfUse();
        GameState::setFirstLaunchDate(tp.clock->now().addDays(-30));
        GameState::setSessionNumber(10);
        tp.store->setString(Keys::activeLevel, kLevel);
        PlacedItemContainer placed;
        placed.locations.push_back({"S_Basket1", "TSH_g0_s1"});
        // Written straight to the store in the form the game saves it; the basket then appears in
        // its place when the level is loaded.
        tp.store->setString(Keys::placedItems(kLevel), placed.toJson());
        GameState::addBoughtItem("S_Basket1");
        GameState::setAvailableFood("TSH_g0_food", 100);
        // Both zones have their next generation a day away, so no guest arrives by itself and the
        // single visit the tests expect is the one they asked for.
        for (int zone : {0, 1})
            GameState::setNextGenerationTime(zone, tp.clock->now() + TimeSpan::fromDays(1));
        GameState::setVisitsForCat(kFamiliar, 3);
        // Set far below zero so that the score does not decide these tests. Other conditions still
        // hold, as the paper bag test shows.
        remote->activateValues({{"VisitThreshold", "-1000"}});
    }
    ~DisguisedGuest() override {
        engine.reset();
        gameContext().reset();
    }

    // Also serves as closing and reopening: the level is loaded anew in the same engine, with the
    // game state kept. Pointers into the old scene must not be used afterwards, hence basket() and
    // stan() search each time.
    void open() {
        ASSERT_TRUE(engine->loadScene(kLevel));
        play(0.3);
    }
    void play(double seconds, float dt = 0.1f) {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            tp.clock->advanceSeconds(dt);
            engine->frame(dt);
        }
    }
    // Null when the place is missing, empty or holds an item without cells; the cast passes a null
    // item through as null.
    ItemWithCells* basket() {
        Node* n = engine->find("TSH_g0_s1", true);
        SpaceToPlaceItem* p = n ? n->getComponent<SpaceToPlaceItem>() : nullptr;
        return p ? dynamic_cast<ItemWithCells*>(p->item.get()) : nullptr;
    }
    // Finds him by the id of the real cat, which the view keeps while it shows the borrowed look,
    // so this works before and after he is uncovered.
    CatImage* stan() {
        for (CatImage* v : engine->findObjectsOfType<CatImage>())
            if (v->getCat() && v->getCat()->id == kImitatingGuestId) return v;
        return nullptr;
    }
    size_t revealSounds() const {
        size_t n = 0;
        // Each comparison adds 1 or 0 to the count.
        for (const auto& p : audio->plays()) n += p.path == "Sounds/actor_revealed";
        return n;
    }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    // Created with the members, so it already exists when the constructor body hands it to the
    // platform.
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    std::unique_ptr<Engine> engine;
};

TEST_F(DisguisedGuest, StanComesInAFamiliarLookThatSurvivesReopeningUntilATapUncoversHim) {
    open();
    ASSERT_NE(basket(), nullptr);
    std::shared_ptr<Cat> guest = GameState::getCatById(kImitatingGuestId);
    ASSERT_TRUE(guest);
    // Calls the decision directly instead of waiting for the generator, so the guest is seated at
    // a known moment.
    ASSERT_TRUE(tryToVisit(*guest, *basket(), 0, tp.clock->now(), false, nullptr, true));

    // A copy taken before the tap. It still holds the borrowed pose for the check after reopening,
    // but its caught flag will not change.
    const std::vector<CatVisit> visits = GameState::getAllCatVisits(tp.clock->now());
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].cat_id, kImitatingGuestId);
    EXPECT_EQ(visits[0].imitationCatId, kFamiliar);
    // Either of two poses may be borrowed, so the test accepts both and later compares with the
    // one actually stored.
    EXPECT_TRUE(visits[0].imitationAnimation == "Animation_1" ||
                visits[0].imitationAnimation == "Animation_9")
        << visits[0].imitationAnimation;
    EXPECT_FALSE(visits[0].caught);
    ASSERT_NE(stan(), nullptr);
    EXPECT_TRUE(stan()->isImitationShown());

    // Closed and opened again: still in disguise.
    open();
    ASSERT_NE(stan(), nullptr);
    EXPECT_TRUE(stan()->isImitationShown());
    EXPECT_EQ(stan()->getAnimationName(), visits[0].imitationAnimation);

    engine->tapAt(stan()->getImageRect().center());
    play(0.2);
    EXPECT_FALSE(stan()->isImitationShown());
    EXPECT_EQ(revealSounds(), 1u);
    EXPECT_EQ(GameState::getCounter(CatImage::kActorCaughtCounter), 1);
    bool caught = false;
    // Read afresh, since the earlier copy dates from before the tap.
    for (const CatVisit& v : GameState::getAllCatVisits(tp.clock->now()))
        if (v.cat_id == kImitatingGuestId) caught = v.caught;
    EXPECT_TRUE(caught);

    // Uncovered for good.
    open();
    ASSERT_NE(stan(), nullptr);
    EXPECT_FALSE(stan()->isImitationShown());
}

TEST_F(DisguisedGuest, StanWithOnlyTheSulkingGuestToCopyComesAsHimself) {
    // With these visits cleared, the sulking guest is the only cat this setup has given a visit,
    // and its look is not borrowed. The visit still takes place, with 0 as the imitated id.
    GameState::setVisitsForCat(kFamiliar, 0);
    GameState::setVisitsForCat(kSulkingGuestId, 1);
    open();
    std::shared_ptr<Cat> guest = GameState::getCatById(kImitatingGuestId);
    ASSERT_TRUE(tryToVisit(*guest, *basket(), 0, tp.clock->now(), false, nullptr, true));
    const std::vector<CatVisit> visits = GameState::getAllCatVisits(tp.clock->now());
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].imitationCatId, 0);
    ASSERT_NE(stan(), nullptr);
    EXPECT_FALSE(stan()->isImitationShown());
}

TEST_F(DisguisedGuest, YvetteComesOnlyWithThePaperBagPlaced) {
    open();
    std::shared_ptr<Cat> yvette = GameState::getCatById(1008);
    ASSERT_TRUE(yvette);
    EXPECT_FALSE(tryToVisit(*yvette, *basket(), 0, tp.clock->now(), false, nullptr, true));
    PlacedItemContainer placed = GameState::getAllPlacedItems();
    // Added to the current list, so the basket stays placed. The cat is offered the same basket
    // both times; the bag only has to be somewhere in the house.
    placed.locations.push_back({"S_PaperBag1", "TSH_g0_s2"});
    // The level is not reopened: the second decision follows the stored placement, not the items
    // standing in the scene.
    tp.store->setString(Keys::placedItems(kLevel), placed.toJson());
    EXPECT_TRUE(tryToVisit(*yvette, *basket(), 0, tp.clock->now(), false, nullptr, true));
}

}  // namespace
}  // namespace pawvilla
