// The refill dialog driven the way a player does it, by taps: turning the pages of the foods,
// what each page offers, the full-bowl rule, and buying a portion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/PageSnapper.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "game/audio/MainMusic.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/PlacedItemContainer.h"
#include "game/goods/Bowl.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsRegistration.h"
#include "game/level/FoodDialog.h"
#include "game/ui/dialogs/DialogComponents.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/GameEngine.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

constexpr char kPlace[] = "TSH_g0_food";

// Runs the dialog in a small "Room" scene on fake platform services. A test sets the stored state,
// calls open(), taps nodes by name, then reads both the dialog's fields and GameState.
class FoodDialogTest : public ::testing::Test {
protected:
    FoodDialogTest() {
        // The game context is global, so what an earlier test left there is cleared before
        // anything reads it.
        gameContext().reset();
        remote = std::make_shared<MemoryRemoteSettings>();
        tp.remoteSettings = remote;
        tp.install();
        // Set on the installed platform, after install(), whereas the remote settings go into tp
        // before it.
        platform().audio = audio;
        audio->followPlatformClock();
        GameState::setTutorialFinished(true);

        engine = makeGameEngine(tp);
        // The component types are registered before the scene that needs them is loaded.
        registerGoodsComponents(engine->componentRegistry());
        registerDialogComponents(engine->componentRegistry());
        engine->registerScene("Room", [](Scene& s) {
            s.root().createChild("MainMusic").addComponent<MainMusic>();
            s.root().createChild("DialogManager").addComponent<DialogManager>();
            Node& ui = s.root().createChild("Canvas");
            ui.setAnchors({0, 0}, {1, 1});
            ui.setSizeDelta({0, 0});
            ui.addComponent<InterfaceRoot>();
        });
        engine->loadScene("Room");
        frames(2);
    }
    ~FoodDialogTest() override {
        // The engine and its scene go first, while the game context they use is still as the test
        // left it.
        engine.reset();
        gameContext().reset();
    }

    // The bowl at the place holds `food` of the basic food; its dialog opens.
    FoodDialog* open(float food, const std::string& kind = "Bowl1") {
        GameState::placeBowl(kind, kPlace);
        // Set after the bowl is placed, so that this amount is the one the dialog opens with.
        GameState::setAvailableFood(kPlace, food);
        FoodDialog* d = FoodDialog::show(GameState::getBowlById(kind), kPlace);
        // Twenty frames of 1/30 s give the dialog two thirds of a second to open.
        frames(20);
        return d;
    }
    void frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            // The platform clock moves by the same step as the engine, so timing taken from either
            // one agrees.
            tp.clock->advanceSeconds(dt);
            engine->frame(dt);
        }
    }
    void tap(const std::string& name) {
        // A failed assertion here leaves only this helper; the test itself goes on.
        ASSERT_EQ(engine->tapNode(name), Engine::TapResult::Delivered) << name;
        frames(15);
    }
    // A button under a hidden parent counts as hidden too, and an empty reference is simply not
    // visible.
    static bool visible(const Ref<Button>& b) { return b && b->node().activeInHierarchy(); }
    static bool barShown(const FoodDialog& d) { return d.progress && d.progress->node().activeInHierarchy(); }
    // Pages and foods share one order, so the page number indexes the list directly.
    static const std::string& pageFood(const FoodDialog& d) { return d.foods[size_t(d.currentPage())]->id; }
    int pageOf(const FoodDialog& d, const std::string& id) {
        for (size_t i = 0; i < d.foods.size(); ++i)
            if (d.foods[i]->id == id) return int(i);
        // An unknown id fails the test but still returns page 0, a valid index for the caller.
        ADD_FAILURE() << id << " has no page";
        return 0;
    }
    // The message dialogs on screen, by their analytics name.
    bool messageShown(const std::string& action) {
        for (PopUpMessage* m : engine->findObjectsOfType<PopUpMessage>())
            if (m->action() == action) return true;
        return false;
    }
    size_t plays(const std::string& sound) const {
        size_t n = 0;
        for (const auto& p : audio->plays()) n += p.path == sound;
        return n;
    }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    std::unique_ptr<Engine> engine;
};

TEST_F(FoodDialogTest, TurningThePagesShowsWhatEachFoodOffers) {
    // Stocked before the dialog opens; this is what makes the third page offer a refill instead of
    // a sale.
    GameState::setAvailableFoodPortions("Bowl3", 2);
    FoodDialog* shown = open(50);
    ASSERT_NE(shown, nullptr);
    FoodDialog& d = *shown;
    // Cheapest first; the free food of the place is the first page and the active one.
    ASSERT_GE(d.foods.size(), 4u);
    // Neighbours may cost the same, so only a drop in price fails.
    for (size_t i = 1; i < d.foods.size(); ++i)
        EXPECT_LE(d.foods[i - 1]->getAbsPrice(), d.foods[i]->getAbsPrice());
    EXPECT_EQ(pageFood(d), "Bowl1");
    EXPECT_TRUE(barShown(d));
    EXPECT_FLOAT_EQ(d.progress->value(), 0.5f);
    EXPECT_TRUE(visible(d.refillButton));
    EXPECT_TRUE(d.refillButton->interactable());
    EXPECT_FALSE(visible(d.buyButton));
    EXPECT_FALSE(visible(d.refillHintButton));

    tap("NextFood");
    EXPECT_EQ(pageFood(d), "Bowl2");
    EXPECT_FALSE(barShown(d)) << "the fill level belongs to the food at the place";
    EXPECT_FALSE(visible(d.refillButton));
    EXPECT_TRUE(visible(d.buyButton));

    tap("NextFood");
    EXPECT_EQ(pageFood(d), "Bowl3");
    EXPECT_FALSE(barShown(d));
    EXPECT_TRUE(visible(d.refillButton)) << "two portions in stock";
    EXPECT_FALSE(visible(d.buyButton));

    tap("PreviousFood");
    tap("PreviousFood");
    EXPECT_EQ(pageFood(d), "Bowl1");
    EXPECT_TRUE(barShown(d));
}

TEST_F(FoodDialogTest, ANearlyFullBowlCannotBeRefilledAndSaysWhy) {
    struct Case {
        float food;
        bool canRefill;
    };
    // The limit for a bowl of 100 lies between 90, which may still be refilled, and 91, which may
    // not. The hint button shows exactly when the refill is blocked.
    for (const Case& c : {Case{95, false}, Case{91, false}, Case{90, true}, Case{0, true}}) {
        SCOPED_TRACE(c.food);
        FoodDialog* shown = open(c.food);
        ASSERT_NE(shown, nullptr);
        FoodDialog& d = *shown;
        EXPECT_EQ(d.refillButton->interactable(), c.canRefill);
        EXPECT_EQ(visible(d.refillHintButton), !c.canRefill);
        if (!c.canRefill) {
            tap("RefillHintButton");
            EXPECT_TRUE(messageShown("BowlIsFull"));
        }
        d.close();
        // Messages left open would make messageShown() true in the next round, whatever that round
        // did.
        for (PopUpMessage* m : engine->findObjectsOfType<PopUpMessage>()) m->node().destroy();
        frames(5);
    }
}

TEST_F(FoodDialogTest, BuyingAPortionChargesThePriceOrSaysTheMoneyIsShort) {
    // Written straight to the store before the dialog opens, so the sums below start from known
    // amounts.
    tp.store->setInt("money", 100);
    tp.store->setInt("gold", 0);
    FoodDialog* shown = open(20);
    ASSERT_NE(shown, nullptr);
    FoodDialog& d = *shown;
    // Jumps without easing; the two frames after it let the dialog catch up with the new page.
    d.pager->goToPage(pageOf(d, "Bowl2"), false);
    frames(2);
    const int price = GameState::getBowlById("Bowl2")->getPriceMoney();
    ASSERT_GT(price, 0);

    tap("BuyFoodButton");
    EXPECT_EQ(GameState::getMoney(), 100 - price);
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl2"), 1);
    EXPECT_EQ(plays("Sounds/purchase"), 1u);
    EXPECT_TRUE(visible(d.refillButton)) << "a portion in stock: the page offers the refill now";
    EXPECT_FALSE(visible(d.buyButton));

    // A food priced in gold, with no gold.
    d.pager->goToPage(pageOf(d, "Bowl6"), false);
    frames(2);
    ASSERT_GT(GameState::getBowlById("Bowl6")->getPriceGold(), 0);
    tap("BuyFoodButton");
    EXPECT_TRUE(messageShown("NoMoney"));
    // A refused purchase changes nothing: money, gold, stock and the count of purchase sounds stay
    // as they were after the first one.
    EXPECT_EQ(GameState::getMoney(), 100 - price);
    EXPECT_EQ(GameState::getGold(), 0);
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl6"), 0);
    EXPECT_EQ(plays("Sounds/purchase"), 1u);

    int pressed = 0;
    // Looks for the parameter first, since at() throws on a missing key.
    for (const auto& e : tp.analytics->events())
        if (e.name == "c_pressed_button" && e.params.count("button") && e.params.at("button") == "BuyFood")
            ++pressed;
    // Both presses are reported, the refused one included.
    EXPECT_EQ(pressed, 2);
}

TEST_F(FoodDialogTest, RefillingWithTheBoughtFoodEmptiesTheBowlFirstAndFillsItToTheTop) {
    tp.store->setInt("money", 100);
    FoodDialog* shown = open(40);
    ASSERT_NE(shown, nullptr);
    FoodDialog& d = *shown;
    d.pager->goToPage(pageOf(d, "Bowl3"), false);
    frames(2);
    tap("BuyFoodButton");
    ASSERT_EQ(GameState::getAvailableFoodPortions("Bowl3"), 1);
    // With 40 left in the bowl and another food chosen, the refill asks first; it happens only
    // after the Yes below.
    tap("RefillButton");
    tap("YesButton");  // the food left in the bowl goes
    // The place now holds the other kind of bowl, not just more food.
    EXPECT_EQ(GameState::getAllPlacedBowls().locations.at(0).item_id, "Bowl3");
    EXPECT_FLOAT_EQ(GameState::getAvailableFood(kPlace), 100);
    EXPECT_EQ(GameState::getAvailableFoodPortions("Bowl3"), 0);
    // The active page moves to the new food, which is why the bar shows here now.
    EXPECT_EQ(d.activeElement, d.currentPage());
    EXPECT_TRUE(barShown(d));
    EXPECT_FLOAT_EQ(d.progress->value(), 1);
    EXPECT_FALSE(visible(d.refillButton));
    EXPECT_TRUE(visible(d.buyButton)) << "the stock of the new food is used up";
}

TEST_F(FoodDialogTest, InOneBowlModeTheBarMeasuresTheBiggerBowl) {
    // Switched on before the dialog opens, so the bar is measured against 150 from the start.
    remote->activateValues({{"EnableOneBowlMode", "true"}});
    FoodDialog* shown = open(100);
    ASSERT_NE(shown, nullptr);
    FoodDialog& d = *shown;
    EXPECT_NEAR(d.progress->value(), 100.0f / 150, 1e-4);
    // 100 would be a full bowl in the normal mode; here it is two thirds, so the refill stays
    // open.
    EXPECT_TRUE(d.refillButton->interactable());
    tap("RefillButton");
    // The same food goes on top without a question: one tap is enough.
    EXPECT_FLOAT_EQ(GameState::getAvailableFood(kPlace), 150);
    EXPECT_FLOAT_EQ(d.progress->value(), 1);
}

}  // namespace
}  // namespace pawvilla
