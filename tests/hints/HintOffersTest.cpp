// Every hint that offers something, end to end in the furnished house: the hint comes from the
// house's own hint list through the scheduler, its dialog appears, the player answers it, and
// what it offers happens. Videos are the game's own house clips (their service answers on its
// worker thread) and the wheel is the real wheel dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/SceneNames.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "game/hints/HintsController.h"
#include "game/hints/HintsHooks.h"
#include "game/hints/RewardCycle.h"
#include "game/shop/ObjectRenderer.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "game/wheel/WheelOfFortune.h"
#include "platform/Localization.h"
#include "platform/Platform.h"
#include "platform/real/HouseClipAds.h"
#include "tests/hints/HintsFixture.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

// Plays hints that offer something from the scheduler to the result, one parameterized run per row
// of kCases. A row's `before` sets the player's state, the house opens, `seated` may bring in a
// cat, and the hint list is cut down to the row's hint, which needs the open house's controller.
// The test then waits for that hint's dialog, lets `answer` tap through it and has `check` look at
// money, gifts, rooms or scenes. The class is declared ahead of the rows because their callbacks
// take it by reference, while it needs the row type as its parameter.
class HintOffers;

// Rows are filled by position, so the field order is part of the table. `before` and `seated` may
// be null and are then skipped; `answer` and `check` are called without a test, and an empty one
// would throw.
struct OfferCase {
    const char* tag;                          // the hint of the house's list
    std::function<void(HintOffers&)> before;  // the player's state before the house opens
    std::function<void(HintOffers&)> seated;  // once the house is open (a cat to seat)
    const char* dialog;                       // the hint's dialog
    std::function<void(HintOffers&)> answer;  // what the player does in it
    std::function<void(HintOffers&)> check;   // what the offer did
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of OfferCase. Without
// it a failing row would be printed as raw bytes instead of its tag.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.tag;
}

class HintOffers : public HintsTest, public ::testing::WithParamInterface<OfferCase> {
public:
    HintOffers() { platform().ads = std::make_shared<HouseClipAds>(); }

    // Leaves the house's list with that one authored hint, so nothing else comes first.
    void keepOnly(const std::string& tag) {
        HintsController* c = controller();
        ASSERT_NE(c, nullptr);
        auto others = [&](const Ref<IHint>& h) { return !h.get() || h->tag != tag; };
        std::erase_if(c->hints, others);
        std::erase_if(c->enabledHints, others);
        // Exactly one must remain: none means the house lacks the hint, and two would mean a tag
        // used twice.
        ASSERT_EQ(c->hints.size(), 1u) << tag << " is not in the house's hint list";
        // The fire time is worked out again now that the lists have shrunk, as the earlier one
        // could belong to an erased hint.
        c->updateHintFireDT();
    }
    std::string dialogsUp() const {
        std::string out;
        for (HideDialogScript* d : engine->findObjectsOfType<HideDialogScript>())
            out += " " + d->node().name();
        return out;
    }
    // A node on its way out counts as gone. The silver case needs this: it waits for
    // GoldOfferDialog a second time after answering the first, and a closing one must not be taken
    // for the new one.
    Node* onScreen(const std::string& name) const {
        Node* n = engine->find(name);
        return n && !n->isDestroyingInHierarchy() ? n : nullptr;
    }
    // Plays until the dialog `name` is up, then through its entrance.
    void waitFor(const std::string& name, double seconds = 40) {
        // A timeout lists the dialogs that are up instead, which shows whether another one got in
        // the way. It ends just this helper, so the test body wraps its own call in order to stop
        // too.
        ASSERT_TRUE(playUntil([&] { return onScreen(name) != nullptr; }, seconds, 0.1f))
            << name << " never came" << dialogsUp();
        play(1);
    }
    void tap(const std::string& path) {
        ASSERT_EQ(engine->tapNode(path), Engine::TapResult::Delivered) << path;
        play(0.5);
    }
    // A house clip plays to its close control, and the player closes it.
    void watchClip() {
        waitFor("HouseClip", 5);
        // The close control comes up only as the clip plays on, so it is waited for before the
        // tap, with a limit of its own.
        ASSERT_TRUE(playUntil([&] { return onScreen("AdCloseButton") != nullptr; }, 16, 0.1f));
        tap("AdCloseButton");
        play(1);
    }
    // The wheel comes, the player spins it and collects the win; the gold it paid.
    int spinTheWheel() {
        // Read before the wheel is waited for, so the return value is the difference made by the
        // win; other gold changes in between would be counted in too.
        const int before = GameState::getGold();
        waitFor("WheelOfFortune", 5);
        tap("WheelOfFortune/Message/Panel/SpinButton");
        WheelOfFortune* wheel = engine->findObjectOfType<WheelOfFortune>();
        // This has to be an EXPECT, as the ASSERT macros return without a value and the function
        // returns an int. The null check comes first in the condition, so a missing wheel fails
        // here without being dereferenced.
        EXPECT_TRUE(wheel && playUntil([&] { return wheel->isStopped(); }, 30, 0.1f));
        play(1);
        tap("WheelOfFortune/Message/Panel/AcceptButton");
        play(1);
        EXPECT_EQ(onScreen("WheelOfFortune"), nullptr);
        return GameState::getGold() - before;
    }
    // A missing node and a node without Text both give an empty string, so a comparison with the
    // expected words fails instead of crashing.
    std::string textOf(const std::string& path) const {
        Node* n = onScreen(path);
        Text* t = n ? n->getComponent<Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    // The storage opened at that item, the one highlighted.
    void expectStorageAt(const std::string& goodsId) {
        play(1);
        EXPECT_EQ(engine->currentSceneName(), SceneNames::shop);
        ObjectRenderer* list = engine->findObjectOfType<ObjectRenderer>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->sceneType, SceneType::Storage);
        ASSERT_EQ(list->targetItems.size(), 1u);
        EXPECT_EQ(list->targetItems.front()->id, goodsId);
        // Back to the room it was opened from.
        tap("BackButton");
        play(1);
        EXPECT_EQ(engine->currentSceneName(), kHouse);
    }

    // Holds the photos the HintPhotoEnd row writes. As a member it lives as long as the fixture,
    // so the folder hook can go on returning its path during the test.
    TempDir dir;
    int asked = 0;
};

const char* const kOk = "PopUpMessage/Message/Panel/OkButton";

TEST_P(HintOffers, ReachItsDialogAndDoWhatTheyOffer) {
    const OfferCase& c = GetParam();
    if (c.before) c.before(*this);
    openHouse();
    if (c.seated) {
        // An ASSERT inside a callback or helper leaves just that function. These wrappers carry
        // the failure on to the test body, so it doesn't go on to wait for a dialog that cannot
        // come.
        ASSERT_NO_FATAL_FAILURE(c.seated(*this));
    }
    ASSERT_NO_FATAL_FAILURE(keepOnly(c.tag));
    ASSERT_NO_FATAL_FAILURE(waitFor(c.dialog));
    ASSERT_FALSE(openedHints().empty());
    // PopUpMessage serves several hints, so the dialog's name alone doesn't prove which hint
    // opened it; the last opened tag does.
    EXPECT_EQ(openedHints().back(), c.tag);
    ASSERT_NO_FATAL_FAILURE(c.answer(*this));
    c.check(*this);
}

const OfferCase kCases[] = {
    {"HintRVForSilver1", [](HintOffers&) { GameState::setTodaySessionNumber(3); }, nullptr, "SilverOffer",
     [](HintOffers& t) {
         t.tap("SilverOffer/Message/Panel/YesButton");
         t.watchClip();
     },
     [](HintOffers& t) {
         // The promised silver, then the offer of gold for one more video, which brings the wheel.
         EXPECT_EQ(GameState::getMoney(), 100000 + CloudSettings::getRewardedSalesmanOffer1());
         EXPECT_EQ(rewards::getSalesmanVideoLastSession(), GameState::getSessionNumber());
         t.waitFor("GoldOfferDialog", 3);
         t.tap("GoldOfferDialog/Message/Panel/YesButton");
         t.watchClip();
         const int won = t.spinTheWheel();
         EXPECT_GE(won, 1);
         EXPECT_LE(won, 5);
         // The second video pays through the wheel alone, so the silver stays at the sum reached
         // by the first.
         EXPECT_EQ(GameState::getMoney(), 100000 + CloudSettings::getRewardedSalesmanOffer1());
         t.waitFor("GoldOfferDialog", 3);
     }},
    {"HintRewardedVideo",
     [](HintOffers& t) {
         t.serve({{"AlfyPurrgemsHint", "1"}});
         // Nothing in the shop is affordable.
         t.tp.store->setInt(Keys::money, 0);
     },
     nullptr, "RewardedVideoHint",
     [](HintOffers& t) {
         t.tap("RewardedVideoHint/Message/Panel/OkButton");
         t.watchClip();
     },
     [](HintOffers& t) {
         const int won = t.spinTheWheel();
         EXPECT_GE(won, 1);
         EXPECT_LE(won, 5);
         EXPECT_TRUE(HintsController::memory().coinsRecommendationShown);
     }},
    {"DailyWheelOfFortune",
     [](HintOffers& t) {
         t.serve({{"DailyWheelBonus", "true"}});
     },
     nullptr, "DailyWheelDialog", [](HintOffers& t) { t.tap("DailyWheelDialog/Message/Panel/OkButton"); },
     [](HintOffers& t) {
         const int won = t.spinTheWheel();
         EXPECT_GE(won, 1);
         EXPECT_LE(won, 5);
         // Then gold for a video, in the daily wheel's own words.
         t.waitFor("GoldOfferDialog", 3);
         EXPECT_EQ(t.textOf("GoldOfferDialog/Message/Panel/MessageText"),
                   platform().localization->text("Hint_38"));
     }},
    {"HintShopPackActivated",
     [](HintOffers& t) {
         GameState::setEventTime(Keys::Events::lastShopPackActivated, t.firstLaunch.addHours(-37));
     },
     nullptr, "ShopPackDialog", [](HintOffers& t) { t.tap("ShopPackDialog/Message/Panel/OkButton"); },
     [](HintOffers& t) {
         t.play(1);
         EXPECT_TRUE(GameState::isPackActivated("ShopPack1"));
         EXPECT_EQ(t.engine->currentSceneName(), SceneNames::shop);
         ObjectRenderer* list = t.engine->findObjectOfType<ObjectRenderer>();
         ASSERT_NE(list, nullptr);
         EXPECT_EQ(list->sceneType, SceneType::Shop);
         // An empty list would let the loop below pass without checking anything.
         ASSERT_FALSE(list->targetItems.empty());
         for (const auto& item : list->targetItems)
             EXPECT_EQ(GameState::getItemById(item->id)->shopPackId, "ShopPack1") << item->id;
     }},
    {"HintIDFA",
     [](HintOffers& t) {
         t.serve({{"AskIDFAAfterAds", "true"}});
         GameState::setAdShown();
         // The hooks take the place of the platform: permission counts as needed, and a request
         // just raises the fixture's counter.
         hintsHooks().needsTrackingPermission = [] { return true; };
         hintsHooks().requestTrackingPermission = [&t] { ++t.asked; };
     },
     nullptr, "IDFADialog", [](HintOffers& t) { t.tap("IDFADialog/Message/Panel/OkButton"); },
     [](HintOffers& t) {
         EXPECT_EQ(t.asked, 1);
         EXPECT_EQ(GameState::getCounter(Keys::Counters::idfaConfirmation), 1);
     }},
    {"HintIteriorPromo",
     [](HintOffers& t) {
         GameState::expandLevel(HintsTest::kHouse);
         GameState::setEventTime(Keys::Events::firstLevelExtension, t.firstLaunch.addDays(-1));
         t.tp.store->setInt(Keys::gold, 1000);
     },
     nullptr, "PopUpMessage",
     [](HintOffers& t) {
         t.tap(kOk);
         t.waitFor("RoomPromotion", 3);
         t.tap("RoomPromotion/Message/Panel/BuyButton");
     },
     [](HintOffers& t) {
         // The row doesn't fix which room is promoted. It reads the choice from the store, and the
         // empty check guards the price lookup below, which dereferences the room's level.
         const std::string room = platform().store->getString(Keys::lastLevelPromo, "");
         ASSERT_FALSE(room.empty());
         EXPECT_TRUE(GameState::isLevelBought(room));
         EXPECT_TRUE(GameState::isLevelExpanded(room));
         EXPECT_EQ(GameState::getGold(), 1000 - GameState::getLevelByLevelId(room)->getFullPrice());
         t.waitFor("ConfirmationDialog", 3);
         t.tap("ConfirmationDialog/Message/Panel/YesButton");
         t.play(1);
         EXPECT_EQ(GameState::getLevel(), room);
         EXPECT_EQ(t.engine->currentSceneName(), room);
     }},
    {"HintManaGift", nullptr, [](HintOffers& t) { ASSERT_TRUE(t.seatCat(1012, "TSH_g0_s1")); },
     "PopUpMessage", [](HintOffers& t) { t.tap(kOk); },
     [](HintOffers& t) {
         EXPECT_EQ(GameState::getGiftStatus("L_HeartBed1"), GameState::GiftStatus::Received);
         t.expectStorageAt("L_HeartBed1");
     }},
    {"HintSantaGift",
     [](HintOffers& t) {
         t.serve({{"CataClausState", "2"}});
     },
     nullptr, "PopUpMessage", [](HintOffers& t) { t.tap(kOk); },
     [](HintOffers& t) {
         EXPECT_TRUE(GameState::isItemBought("S_PresentBed1"));
         t.expectStorageAt("S_PresentBed1");
     }},
    {"HintPhotoEnd",
     [](HintOffers& t) {
         // One photo for each of cats 1 to 10, such as 1_S_Basket1_Pawvilla_1.png, gives ten
         // different cats; nine would leave the hint unfit to show.
         for (int cat = 1; cat <= 10; ++cat)
             std::ofstream(
                 t.dir.file(std::to_string(cat) + "_S_Basket1_Pawvilla_" + std::to_string(cat) + ".png"))
                 << "png";
         hintsHooks().photosFolder = [&t] { return t.dir.path(); };
     },
     nullptr, "PopUpMessage", [](HintOffers& t) { t.tap(kOk); },
     [](HintOffers& t) {
         EXPECT_EQ(GameState::getGiftStatus("S_CameraHouse1"), GameState::GiftStatus::Received);
         t.expectStorageAt("S_CameraHouse1");
     }},
    {"HintInteriorSale",
     [](HintOffers& t) {
         t.serve({{"InteriorDiscount", "2"}});
         // The sale hint holds back until the new-rooms hint has been shown, so that is recorded
         // first.
         GameState::onHintShown(Keys::Hints::newInteriors);
     },
     nullptr, "PopUpMessage", [](HintOffers& t) { t.tap(kOk); },
     [](HintOffers& t) {
         // The sale runs from now: the room-shop button wears its countdown at once, and every
         // room costs half.
         EXPECT_TRUE(Level::isSaleActive());
         Node* badge = t.onScreen("RoomsButton/LevelsSaleButton");
         ASSERT_NE(badge, nullptr);
         EXPECT_TRUE(badge->activeInHierarchy());
         EXPECT_EQ(t.textOf("RoomsButton/LevelsSaleButton/TimePlate/Time"), "07:59");
         EXPECT_EQ(GameState::getLevelByLevelId("OnsenScene")->getFullPrice(), 95);
         t.tap("RoomsButton/LevelsSaleButton");
         t.play(1);
         EXPECT_EQ(t.engine->currentSceneName(), SceneNames::interiorShop);
     }},
    {"HintInteriorExtensions",
     [](HintOffers& t) {
         t.serve({{"InteriorDiscount", "2"}});
     },
     nullptr, "PopUpMessage", [](HintOffers& t) { t.tap(kOk); },
     [](HintOffers& t) {
         t.play(1);
         EXPECT_EQ(t.engine->currentSceneName(), SceneNames::interiorShop);
     }},
};

// Each tag becomes part of a test's name, so tags must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Catalogue, HintOffers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace pawvilla
