// The goods list: which goods the shop and the storage show for each filter, their order, the
// page a highlighted goods opens on with the far cards made one per frame, the tutorial's list,
// the switch between shop and storage, and what a tap hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/food/FoodRating.h"
#include "game/goods/Goods.h"
#include "game/goods/ItemListener.h"
#include "game/goods/ItemWithCells.h"
#include "game/shop/CommonItem.h"
#include "game/shop/GoodsFilter.h"
#include "game/shop/ObjectRenderer.h"
#include "game/shop/PaginatorLayout.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/shop/ShopFixture.h"

namespace pawvilla {
namespace {

// Stands in for the list's real click handler and just writes down what it is told, so a tap
// through it buys nothing and opens no dialog.
struct RecordingListener : ItemListener {
    std::vector<std::shared_ptr<Goods>> clicked;
    std::vector<SceneType> types;
    void onItemClicked(const std::shared_ptr<Goods>& goods) override { clicked.push_back(goods); }
    void setSceneType(SceneType type) override { types.push_back(type); }
};

class ShopListTest : public ShopTest {
protected:
    // Goods picked so that the lists have something to leave out. Throne and GiftPillow are unique
    // and wait for a stored number, 1 under throne and 2 under the gift key; Bowl3 waits on a key
    // no test here sets. PackChair needs its pack, and Retired appears in no expected list. Call
    // it before start().
    void catalogue() {
        item("Basket", R"("priceMoney": 25, "tutorialItem": true)");
        item("Sofa", R"("priceMoney": 300, "largeItem": true)");
        item("Throne", R"("priceGold": 30, "unique": true, "uniqueGoodsConditionKey": "throne",
                          "uniqueGoodsConditionIntValue": 1)");
        item("GiftPillow", R"("unique": true, "uniqueGoodsConditionKey": "gift_item_status_GiftPillow",
                              "uniqueGoodsConditionIntValue": 2)");
        item("PackChair", R"("priceMoney": 50, "shopPackId": "ShopPack1")");
        item("Retired", R"("priceMoney": 40, "disableForNewUsers": true)");
        bowl("Bowl1", R"("score": 1)");
        bowl("Bowl2", R"("priceMoney": 30, "score": 2.5)");
        bowl("Bowl3", R"("priceGold": 5, "score": 4, "unique": true, "uniqueGoodsConditionKey": "never",
                         "uniqueGoodsConditionIntValue": 1)");
        exchange("Ex1", R"("priceGold": 1, "moneyToReceive": 40, "goodsPriorityNumber": 9)");
        exchange("Ex2", R"("priceMoney": 60, "goldToReceive": 1, "goodsPriorityNumber": 9)");
    }
    // Opens the list on a scene type and filter, with `listener` as its click handler.
    void openList(SceneType type, GoodsType kind, bool restore = false) {
        ObjectRenderer::setSceneType(type);
        ObjectRenderer::setItemType(kind);
        GameState::showScene("ShopScene", true, restore);
        frame();  // the scene is built
        ASSERT_EQ(engine->currentSceneName(), "ShopScene");
        // The handler goes in between the two frames: the list object exists by now but has not
        // started, so its first setSceneType() call already reaches the recorder.
        list()->clickHandler = &listener;
        frame();  // it starts and renders
    }
    // Looked up anew on each call, because opening a scene makes a new list and a kept pointer
    // would be left over from the old one.
    ObjectRenderer* list() { return engine->findObjectOfType<ObjectRenderer>(); }
    std::vector<std::string> shown() {
        std::vector<std::string> ids;
        for (CommonItem* c : list()->cards()) ids.push_back(c->goods()->id);
        return ids;
    }
    std::set<std::string> shownSet() {
        auto ids = shown();
        return {ids.begin(), ids.end()};
    }
    RecordingListener listener;
};

TEST_F(ShopListTest, EachFilterShowsItsGoodsInTheShopAndInTheStorage) {
    catalogue();
    start();
    // Buying does not take a goods out of the shop: Sofa is expected in both places, while Throne,
    // whose condition fails, is missing from the shop even though it is owned.
    GameState::addBoughtItem("Sofa");
    GameState::addBoughtItem("Throne");  // owned, though its condition does not hold now
    struct Case {
        SceneType type;
        GoodsType kind;
        std::set<std::string> ids;
    };
    // Food and exchange look alike in shop and storage. The wide filters all and interior leave
    // bowls out and are stricter than item in the storage: Throne is listed under item but not
    // under all until its condition holds.
    const Case cases[] = {
        {SceneType::Shop, GoodsType::item, {"Basket", "Sofa"}},
        {SceneType::Storage, GoodsType::item, {"Sofa", "Throne"}},
        {SceneType::Shop, GoodsType::food, {"Bowl1", "Bowl2", "Bowl3"}},
        {SceneType::Storage, GoodsType::food, {"Bowl1", "Bowl2", "Bowl3"}},
        {SceneType::Shop, GoodsType::exchange, {"Ex1", "Ex2"}},
        {SceneType::Storage, GoodsType::exchange, {"Ex1", "Ex2"}},
        {SceneType::Shop, GoodsType::all, {"Ex1", "Ex2", "Basket", "Sofa"}},
        {SceneType::Shop, GoodsType::interior, {"Ex1", "Ex2", "Basket", "Sofa"}},
        {SceneType::Storage, GoodsType::all, {"Sofa"}},
        {SceneType::Storage, GoodsType::interior, {"Sofa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " kind " << int(c.kind));
        openList(c.type, c.kind);
        EXPECT_EQ(shownSet(), c.ids);
    }

    // The conditions hold and the pack opens: the unique goods and the pack's item join in.
    tp.store->setInt("throne", 1);
    tp.store->setInt("gift_item_status_GiftPillow", 2);
    GameState::activateShopPack("ShopPack1");
    // PackChair joins once its pack is active. GiftPillow stays out even though its stored number
    // now matches; having no price, it turns up in the storage instead.
    openList(SceneType::Shop, GoodsType::item);
    EXPECT_EQ(shownSet(), (std::set<std::string>{"Basket", "Sofa", "Throne", "PackChair"}));
    openList(SceneType::Storage, GoodsType::all);
    EXPECT_EQ(shownSet(), (std::set<std::string>{"Sofa", "Throne", "GiftPillow"}))
        << "free goods count as owned";
}

// Priority decides first, lower numbers leading, so First at 999 opens the list and Last at 1
// closes it. Within priority 1 a gold piece counts as 40: 10, 2 x 40 = 80, 100, 100, 3 x 40 = 120.
// Apple and Zebra tie at 100 and fall back to the title; Zebra is written first, so the order of
// writing cannot pass for sorting.
TEST_F(ShopListTest, GoodsAreOrderedByPriorityThenAbsolutePriceThenTitle) {
    item("Zebra", R"("priceMoney": 100, "goodsPriorityNumber": 1)");
    item("Apple", R"("priceMoney": 100, "goodsPriorityNumber": 1)");
    item("Cheap", R"("priceMoney": 10, "goodsPriorityNumber": 1)");
    item("Golden", R"("priceGold": 2, "goodsPriorityNumber": 1)");  // 80 in silver
    item("Pricey", R"("priceGold": 3, "goodsPriorityNumber": 1)");  // 120
    item("First", R"("priceMoney": 999, "goodsPriorityNumber": 0)");
    item("Last", R"("priceMoney": 1, "goodsPriorityNumber": 5)");
    start();
    openList(SceneType::Shop, GoodsType::item);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"First", "Cheap", "Golden", "Apple", "Zebra", "Pricey", "Last"}));
}

// With four cards a page, 40 goods fill ten pages. Pages 1 to 9, counted from 0, lie within five
// of index 6 and get their 36 cards at once; the four of page 0 follow one a frame, two during
// frames(2) and two more below.
TEST_F(ShopListTest, AHighlightedGoodsOpensItsPageAndFarCardsComeOnePerFrame) {
    for (int i = 0; i < 40; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "Item%02d", i);
        // Prices rise with i, so sorting keeps Item00 to Item39 in number order and a goods' page
        // index is simply i / 4.
        item(id, "\"priceMoney\": " + std::to_string(10 + i));
    }
    start();
    // Item25 is the second card of page 7 of 10 (index 6).
    ObjectRenderer::spritesToShow() = std::vector<std::string>{"Item25"};
    openList(SceneType::Shop, GoodsType::item, true);
    frames(2);
    PaginatorLayout* pages = list()->paginator.get();
    EXPECT_EQ(pages->pageCount(), 10);
    EXPECT_EQ(pages->currentPage(), 6);
    EXPECT_FALSE(ObjectRenderer::spritesToShow().has_value()) << "a rendering uses the targets up";
    ASSERT_EQ(list()->targetItems.size(), 1u);
    EXPECT_EQ(list()->targetItems[0]->id, "Item25");

    // Pages 2 to 10 at once (within five of page 7), page 1 a card per frame, in order. The
    // frames above already brought two of its four cards.
    auto onPage = [&](int page) { return pages->page(page)->getComponentsInChildren<CommonItem>().size(); };
    for (int page = 1; page < 10; ++page) EXPECT_EQ(onPage(page), 4u) << page;
    EXPECT_EQ(onPage(0), 2u);
    EXPECT_NE(find("ShopItemItem00"), nullptr);
    EXPECT_NE(find("ShopItemItem01"), nullptr);
    EXPECT_EQ(find("ShopItemItem02"), nullptr);
    frame();
    EXPECT_EQ(onPage(0), 3u);
    frame();
    EXPECT_TRUE(list()->allCardsCreated());
    EXPECT_EQ(list()->cards().size(), 40u);

    // The only target glows until the screen is first touched.
    auto* target = find("ShopItemItem25")->getComponent<CommonItem>();
    EXPECT_TRUE(target->isHighlighted());
    EXPECT_FALSE(find("ShopItemItem24")->getComponent<CommonItem>()->isHighlighted());
    engine->pointerDown({540, 300});
    frame();
    engine->pointerUp({540, 300});
    frame();
    EXPECT_FALSE(target->isHighlighted());
}

// A single target loses its glow at the first touch, while several keep theirs; what ends the glow
// here is a new rendering, which finds the targets already used up.
TEST_F(ShopListTest, SeveralTargetsByPictureNameKeepTheirGlowAndANewRenderingStopsTheOldOne) {
    for (int i = 0; i < 30; ++i)
        item("Item" + std::to_string(i), "\"priceMoney\": " + std::to_string(10 + i));
    start();
    // Every test item shows the basket picture: a picture name picks them all.
    ObjectRenderer::spritesToShow() = std::vector<std::string>{"S_Basket1"};
    openList(SceneType::Shop, GoodsType::item);
    EXPECT_EQ(list()->targetItems.size(), 30u);
    ASSERT_NE(find("ShopItemItem0"), nullptr);
    engine->pointerDown({540, 300});
    frame();
    engine->pointerUp({540, 300});
    frame();
    EXPECT_TRUE(find("ShopItemItem0")->getComponent<CommonItem>()->isHighlighted());

    // A rendering far from page 1: later pages wait for frames; another rendering replaces them.
    PaginatorLayout::savedPage() = 7;
    // Thirty cards make eight pages, the last with two cards. From index 7 the pages 2 to 7 are
    // near enough to fill at once; pages 0 and 1 are left with eight cards to come one a frame, so
    // allCardsCreated() is false.
    list()->renderItems(false);
    EXPECT_FALSE(list()->allCardsCreated());
    // Starts over while those eight cards are still waiting. If the first rendering went on as
    // well, its cards would come on top and the count would pass 30.
    list()->renderItems(false);
    frames(10);
    EXPECT_TRUE(list()->allCardsCreated());
    EXPECT_EQ(list()->cards().size(), 30u) << "no card twice";
    EXPECT_FALSE(find("ShopItemItem0")->getComponent<CommonItem>()->isHighlighted());
}

TEST_F(ShopListTest, TheTutorialListShowsOnlyTheTutorialsGoods) {
    catalogue();
    start();
    openList(SceneType::Shop, GoodsType::all);
    // Called directly with true, since the fixture marks the tutorial as finished and the list's
    // own first rendering ran with false. That first value stays in tutorial; this later call does
    // not change it.
    list()->renderItems(true);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Basket"}));
    EXPECT_EQ(list()->tutorial, std::optional<bool>(false)) << "fixed by the first rendering";
    // Choosing a kind drops the tutorial filter.
    tap("GoodsFilter");
    tap("Item 1");
    frame();
    EXPECT_EQ(shownSet(), (std::set<std::string>{"Bowl1", "Bowl2", "Bowl3"}));
    EXPECT_EQ(ObjectRenderer::iType(), GoodsType::food) << "kept for the next visit";
}

// Twelve goods fill three pages, and the test leaves from the last one, so landing on page 0 after
// the switch shows that the page was reset and not just kept.
TEST_F(ShopListTest, TheSwitchFlipsShopAndStorageOnTheFirstPage) {
    for (int i = 0; i < 12; ++i)
        item("Item" + std::to_string(i), "\"priceMoney\": " + std::to_string(10 + i));
    start();
    GameState::addBoughtItem("Item3");
    openList(SceneType::Shop, GoodsType::item);
    EXPECT_EQ(listener.types, (std::vector<SceneType>{SceneType::Shop}));
    list()->paginator->showPage(2);
    frames(20);
    EXPECT_TRUE(find("ShopBackground")->activeSelf());
    EXPECT_FALSE(find("StorageBackground")->activeSelf());

    tap("SwitchButton");
    frames(20);
    EXPECT_EQ(ObjectRenderer::sType(), SceneType::Storage);
    EXPECT_EQ(listener.types.back(), SceneType::Storage);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Item3"}));
    EXPECT_EQ(list()->paginator->currentPage(), 0);
    EXPECT_FALSE(find("NextButton")->activeSelf()) << "one page needs no arrows";
    EXPECT_FALSE(find("PageCounterPill")->activeSelf());
    EXPECT_TRUE(find("StorageBackground")->activeSelf());
    EXPECT_FALSE(find("ShopBackground")->activeSelf());
    // The button shows where it leads, not where the player is: in the storage it carries the
    // shop's picture.
    EXPECT_EQ(find("SwitchButton")->getComponent<Image>()->sprite()->name, "btn_shop");
    EXPECT_EQ(tp.analytics->last("c_opened_scene")->params.at("scene_name"), "Inventory");
    EXPECT_EQ(find("SceneTypeSelector")->getComponent<Dropdown>()->value(), 1);

    tap("SwitchButton");
    frame();
    EXPECT_EQ(ObjectRenderer::sType(), SceneType::Shop);
    EXPECT_EQ(shown().size(), 12u);
    EXPECT_TRUE(find("NextButton")->activeSelf());
    EXPECT_EQ(find("PageCounter")->getComponent<Text>()->text(), "1 / 3");
}

// The page outlives the scene because it is kept in static state, and coming back through the
// history restores it.
TEST_F(ShopListTest, ReopeningThroughTheHistoryReturnsToTheSavedPage) {
    for (int i = 0; i < 20; ++i)
        item("Item" + std::to_string(i), "\"priceMoney\": " + std::to_string(10 + i));
    start();
    openList(SceneType::Shop, GoodsType::item);
    tap("NextButton");
    frames(20);
    tap("NextButton");
    frames(20);
    EXPECT_EQ(list()->paginator->currentPage(), 2);
    // To a room and back: the list opens on the page it showed.
    GameState::showScene("OnsenScene", true, false);
    frame();
    GameState::returnToPreviousScene();
    frame();
    frames(3);
    EXPECT_EQ(list()->paginator->currentPage(), 2);
    // Once used, the restore request is gone, so the next scene opened does not inherit it.
    EXPECT_FALSE(GameState::needToRestoreState());
}

TEST_F(ShopListTest, ATapHandsTheCatalogueGoodsToTheListsHandler) {
    catalogue();
    start();
    openList(SceneType::Shop, GoodsType::item);
    tap("ShopItemSofa");
    ASSERT_EQ(listener.clicked.size(), 1u);
    // Compares addresses: changes made through the handed goods have to be visible to the rest of
    // the game, which works on this same record.
    EXPECT_EQ(listener.clicked[0].get(), GameState::getItemById("Sofa").get())
        << "the shared record, not a copy";
    EXPECT_TRUE(std::any_of(audio->plays().begin(), audio->plays().end(),
                            [](const FakeAudio::Play& p) { return p.path == "Sounds/click"; }));
}

TEST_F(ShopListTest, CardsShowPriceCurrencyStatusAndStars) {
    catalogue();
    start();
    tp.store->setInt("throne", 1);
    GameState::addBoughtItem("Sofa");
    GameState::buyBowl("Bowl2", 3);
    // Looks the card up by its node name on every call, because each openList() below replaces the
    // cards.
    auto card = [&](const std::string& id) { return find("ShopItem" + id)->getComponent<CommonItem>(); };
    auto picture = [](const Ref<Image>& i) {
        return i && i->sprite() ? i->sprite()->name : std::string("-");
    };

    openList(SceneType::Shop, GoodsType::item);
    EXPECT_EQ(card("Basket")->price->text(), "25");
    EXPECT_EQ(picture(card("Basket")->currencyIcon), "icon_money_small");
    EXPECT_EQ(picture(card("Basket")->background), "card");
    EXPECT_FALSE(card("Basket")->statusImage->node().activeSelf());
    EXPECT_EQ(card("Throne")->price->text(), "30");
    EXPECT_EQ(picture(card("Throne")->currencyIcon), "icon_purrgems_small");
    EXPECT_EQ(picture(card("Throne")->background), "card_unique");
    EXPECT_TRUE(card("Sofa")->statusImage->node().activeSelf()) << "owned";
    EXPECT_EQ(picture(card("Sofa")->statusImage), "check");
    EXPECT_FALSE(card("Sofa")->rating->node().activeSelf());
    EXPECT_EQ(picture(card("Sofa")->sizeIcon), "size_large");
    EXPECT_EQ(picture(card("Basket")->sizeIcon), "size_small");
    // A purchase made while the list is open shows on its card.
    EXPECT_FALSE(card("Basket")->statusImage->node().activeSelf());
    GameState::addBoughtItem("Basket");
    // No frame runs in between: the card has to hear of the purchase and change during
    // addBoughtItem() itself.
    EXPECT_TRUE(card("Basket")->statusImage->node().activeSelf());

    openList(SceneType::Storage, GoodsType::item);
    EXPECT_FALSE(card("Sofa")->priceArea->activeSelf()) << "nothing to pay in the storage";
    // The same status picture means owned in the shop and placed in the storage, and Sofa was
    // bought but never placed.
    EXPECT_FALSE(card("Sofa")->statusImage->node().activeSelf()) << "not placed";

    openList(SceneType::Shop, GoodsType::food);
    EXPECT_FALSE(card("Bowl1")->priceArea->activeSelf()) << "free";
    EXPECT_TRUE(card("Bowl2")->rating->node().activeSelf());
    std::vector<std::string> stars;
    // A score of 2.5 over five stars: two full, one half, two empty.
    for (auto& s : card("Bowl2")->rating->stars) stars.push_back(picture(s));
    EXPECT_EQ(stars,
              (std::vector<std::string>{"star_full", "star_full", "star_half", "star_empty", "star_empty"}));
    // buyBowl() above added three portions; Bowl3 has none, so its label is hidden rather than
    // showing x0.
    EXPECT_EQ(card("Bowl2")->portions->text(), "x3");
    EXPECT_FALSE(card("Bowl3")->portions->node().activeSelf());
    EXPECT_FALSE(card("Bowl2")->sizeIcon->node().activeSelf()) << "only furniture has a size";

    openList(SceneType::Shop, GoodsType::exchange);
    EXPECT_EQ(card("Ex1")->title->text(), "Ex1\n+40");
    EXPECT_EQ(card("Ex2")->title->text(), "Ex2\n+1");
    EXPECT_EQ(card("Ex2")->price->text(), "60");
}

// Opens the list with show() instead of openList(), so the scene's own handler stays in charge and
// taps lead to real dialogs and payments.
TEST_F(ShopListTest, BuyingFromTheListAsksFirstAndNeverChargesWhatThePlayerLacks) {
    catalogue();
    start();
    // The question is put together as General_2, a space, the title and General_25, giving "Buy
    // Basket?" for the basket.
    tp.localization->set("EN", "General_2", "Buy");
    tp.localization->set("EN", "General_25", "?");
    tp.localization->set("EN", "General_3", "Set it up?");
    ObjectRenderer::setSceneType(SceneType::Shop);
    ObjectRenderer::setItemType(GoodsType::item);
    show("ShopScene");
    // A new player holds exactly the tutorial item's price.
    EXPECT_EQ(GameState::getMoney(), 25);

    tap("ShopItemSofa");
    EXPECT_NE(engine->findObjectOfType<PopUpMessage>(), nullptr) << "not enough coins";
    EXPECT_EQ(dialogMessage(), "");
    EXPECT_EQ(GameState::getMoney(), 25);
    EXPECT_FALSE(GameState::isItemBought("Sofa"));
    show("ShopScene");

    // The price equals the purse, 25 for 25, so having exactly enough counts as enough and leaves
    // 0.
    tap("ShopItemBasket");
    EXPECT_EQ(dialogMessage(), "Buy Basket?");
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(GameState::getMoney(), 0);
    EXPECT_TRUE(GameState::isItemBought("Basket"));
    EXPECT_TRUE(find("ShopItemBasket")->getComponent<CommonItem>()->statusImage->node().activeSelf());
    // The yes led straight to a second question; answering no to it keeps the purchase and stays
    // in the shop.
    EXPECT_EQ(dialogMessage(), "Set it up?");
    ASSERT_TRUE(answer(false));
    EXPECT_EQ(engine->currentSceneName(), "ShopScene");

    // In the storage the same card offers to place it in the room the player lives in.
    tap("SwitchButton");
    frame();
    tap("ShopItemBasket");
    EXPECT_EQ(dialogMessage(), "Set it up?");
    ASSERT_TRUE(answer(true));
    frame();
    EXPECT_EQ(engine->currentSceneName(), "TwoStoriedHouseScene");
    // The room is registered empty by start(), so nothing there picks the goods up and it is still
    // waiting to be read.
    auto handed = GameState::getItemToPlace();
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->id, "Basket");
}

// The template holds just a key, Sofa_Description; the text comes from the localization and is
// looked for after the card is tapped.
TEST_F(ShopListTest, TheDescriptionLineShowsTheGoodsDescriptionInThePlayersLanguage) {
    item("Sofa", R"("priceMoney": 300, "description": "Sofa_Description")");
    start();
    tp.localization->set("EN", "Sofa_Description", "Room for two cats.");
    ObjectRenderer::setSceneType(SceneType::Shop);
    show("ShopScene");
    tap("ShopItemSofa");
    frame();
    EXPECT_EQ(find("Description")->getComponent<Text>()->text(), "Room for two cats.");
}

struct PageCase {
    const char* name;
    bool restore;  // the list was opened through the history (its page restored)
};

TEST_F(ShopListTest, AHighlightedGoodsTurnsToItsPageRestoredOrNot) {
    for (int i = 0; i < 40; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "Item%02d", i);
        item(id, "\"priceMoney\": " + std::to_string(10 + i));
    }
    start();
    for (const PageCase& c : {PageCase{"restored", true}, PageCase{"fresh", false}}) {
        SCOPED_TRACE(c.name);
        // Set inside the loop because a rendering uses the targets up.
        ObjectRenderer::spritesToShow() = std::vector<std::string>{"Item25"};
        openList(SceneType::Shop, GoodsType::item, c.restore);
        frames(20);
        // Item25 sits on page 25 / 4 = 6, and neither a restored page nor a fresh start at 0 may
        // override that.
        EXPECT_EQ(list()->paginator->currentPage(), 6);
        GameState::showScene("OnsenScene", false, false);
        frame();
    }
}

// Twenty items give five pages, the two bowls one. Changing the filter must not carry index 4 over
// to a list that ends at 0.
TEST_F(ShopListTest, AFilterChangeStartsAtPageOneAndAShorterListNeverShowsAPagePastItsEnd) {
    for (int i = 0; i < 20; ++i)
        item("Item" + std::to_string(i), "\"priceMoney\": " + std::to_string(10 + i));
    bowl("Bowl1", R"("score": 1)");
    bowl("Bowl2", R"("priceMoney": 30, "score": 2.5)");
    start();
    openList(SceneType::Shop, GoodsType::item);
    for (int i = 0; i < 4; ++i) {
        tap("NextButton");
        frames(20);
    }
    ASSERT_EQ(list()->paginator->currentPage(), 4);
    EXPECT_EQ(find("PageCounter")->getComponent<Text>()->text(), "5 / 5");

    tap("GoodsFilter");
    frame();
    tap("Item 1");  // the bowls
    frames(20);
    ASSERT_EQ(list()->goodsType, GoodsType::food);
    EXPECT_EQ(list()->paginator->currentPage(), 0);
    EXPECT_EQ(PaginatorLayout::savedPage(), 0);

    // A page kept from a longer list comes back as the last page there is now.
    GameState::showScene("OnsenScene", true, false);
    frame();
    // Set by hand after leaving, so the list cannot overwrite it on its way out. On return the
    // filter is still food with one page, so 4 has to become 0, in the saved value too.
    PaginatorLayout::savedPage() = 4;
    GameState::returnToPreviousScene();
    frames(20);
    EXPECT_EQ(list()->paginator->currentPage(), 0);
    EXPECT_EQ(PaginatorLayout::savedPage(), 0);
}

TEST_F(ShopListTest, TheWheelTurnsWholePagesAndTheCounterFollows) {
    for (int i = 0; i < 20; ++i)
        item("Item" + std::to_string(i), "\"priceMoney\": " + std::to_string(10 + i));
    start();
    openList(SceneType::Shop, GoodsType::item);
    // This reference and the pointers below belong to the current scene and end with it; after
    // coming back, the last check asks list() again.
    PaginatorLayout& pages = *list()->paginator;
    ASSERT_EQ(pages.pageCount(), 5);
    PageSnapper* snapper = pages.snapper();
    ScrollView* scroll = snapper->scrollView();
    Text* counter = find("PageCounter")->getComponent<Text>();
    const Vec2 overCards = Engine::centreOf(*find("Pages"));
    // What is on screen is one page, and the counter names it.
    auto showsOnePage = [&](int page) {
        EXPECT_EQ(pages.currentPage(), page);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), snapper->positionOfPage(page), 1e-3f);
        EXPECT_EQ(counter->text(), std::to_string(page + 1) + " / 5");
    };

    // Ten clicks in a row over the cards: one page a click, stopping at the last.
    for (int i = 0; i < 10; ++i) {
        engine->wheel(overCards, {0, -1});
        frames(3);
        // After i + 1 clicks the counter reads i + 2, held at 5: the first click gives 2 / 5, the
        // fourth 5 / 5, and the other six change nothing. The scroll position is left for later,
        // after a longer wait.
        EXPECT_EQ(counter->text(), std::to_string(std::min(i + 2, 5)) + " / 5");
    }
    // One and a half seconds for the scroll to come to rest before its position is compared.
    frames(90);
    showsOnePage(4);
    engine->wheel(overCards, {0, 1});
    frames(90);
    showsOnePage(3);
    // The page turned to by the wheel is the one the list comes back to.
    GameState::showScene("OnsenScene", true, false);
    frame();
    GameState::returnToPreviousScene();
    frames(20);
    EXPECT_EQ(list()->paginator->currentPage(), 3);
}

TEST_F(ShopListTest, OnlyOneDropDownIsOpenAtATime) {
    catalogue();
    start();
    openList(SceneType::Shop, GoodsType::all);
    Dropdown* scenes = find("SceneTypeSelector")->getComponent<Dropdown>();
    Dropdown* kinds = find("GoodsFilter")->getComponent<Dropdown>();
    tap("SceneTypeSelector");
    frame();
    EXPECT_TRUE(scenes->isExpanded());
    // A single tap has to close the open drop-down and open the other; were it spent on closing
    // alone, kinds would still be shut below.
    tap("GoodsFilter");
    frame();
    EXPECT_TRUE(kinds->isExpanded());
    EXPECT_FALSE(scenes->isExpanded());
    tap("SceneTypeSelector");
    frame();
    EXPECT_TRUE(scenes->isExpanded());
    EXPECT_FALSE(kinds->isExpanded());
}

}  // namespace
}  // namespace pawvilla
