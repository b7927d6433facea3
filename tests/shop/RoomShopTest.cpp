// The room shop: which rooms it lists and in what order, what each room page shows for how much
// of the room is owned, and buying the base room or the whole house through taps, with the
// not-enough-coins message, the confirmations and moving in.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/goods/Level.h"
#include "game/level/LevelsSaleButton.h"
#include "game/level/PlacingScript.h"
#include "game/shop/InteriorShop.h"
#include "game/shop/LevelPreview.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/shop/ShopFixture.h"

namespace pawvilla {
namespace {

class RoomShopTest : public ShopTest {
protected:
    // Declared out of title order, so the orders the tests expect must come from the shop's own
    // sorting.
    void rooms() {
        for (const char* scene :
             {"TwoStoriedHouseScene", "OnsenScene", "BeachScene", "LoftScene", "GreenRoofScene"})
            level(scene);
    }
    // Asks the listing rule directly, with no scene open; pages() reads what an opened shop has
    // built.
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (auto& l : InteriorShop::listedLevels()) out.push_back(l->level);
        return out;
    }
    std::vector<std::string> pages() {
        std::vector<std::string> out;
        if (InteriorShop* shop = engine->findObjectOfType<InteriorShop>())
            for (auto& p : shop->previews)
                if (p) out.push_back(p->node().name());
        return out;
    }
    // Shows the page of `scene` and taps `button` on it.
    void tapOnPage(const std::string& scene, const std::string& button) {
        InteriorShop* shop = engine->findObjectOfType<InteriorShop>();
        ASSERT_NE(shop, nullptr);
        int index = -1;
        // A room's index in the shop's levels is also its page number.
        for (size_t i = 0; i < shop->levels.size(); ++i)
            if (shop->levels[i]->level == scene) index = int(i);
        ASSERT_GE(index, 0) << scene;
        shop->snapper->goToPage(index, false);
        // The page has to be in place before the button's rectangle is read, or the tap would land
        // where the button used to be.
        frame();
        Node* b = find("Level" + scene + "Goods")->findDescendant(button);
        ASSERT_TRUE(b && b->activeInHierarchy()) << button;
        // A tap goes to whatever lies on top at that point, so the hit is checked first; a child
        // of the button counts too. A failed ASSERT returns from this helper and not from the
        // calling test.
        Node* hit = engine->hitTest(b->worldRect().center());
        ASSERT_TRUE(hit && (hit == b || hit->isDescendantOf(*b))) << button << " is covered";
        engine->tapAt(b->worldRect().center());
        frame();
    }
    // The shop's questions are put together from these pieces. In the expected texts the room's
    // title stands where "room" or "house" was: "Buy the Hot Spring Inn?" and "Buy the whole
    // Title_BeachScene?". Only OnsenScene gets a title, so the other rooms show the key itself.
    void texts() {
        tp.localization->set("EN", "General_2", "Buy");
        tp.localization->set("EN", "General_22", "the extension of");
        tp.localization->set("EN", "General_23", "the room");
        tp.localization->set("EN", "General_24", "the whole house");
        tp.localization->set("EN", "General_25", "?");
        tp.localization->set("EN", "General_14", "Move in?");
        tp.localization->set("EN", "Title_OnsenScene", "Hot Spring Inn");
    }
};

// Unlike the ordering and buying tests, this one does not serve InteriorAllInteriorsAvailability,
// so the list stays closed until the starting room is expanded.
TEST_F(RoomShopTest, NewPlayersSeeTheStartingRoomUntilItIsExpanded) {
    rooms();
    start();
    show("InteriorShopScene");
    EXPECT_EQ(pages(), (std::vector<std::string>{"LevelTwoStoriedHouseSceneGoods"}));
    EXPECT_TRUE(GameState::isHintShown("HintInteriorShopExists"));

    // Owning another room does not open the list; the first expansion does, on the spot.
    GameState::buyLevel("OnsenScene");
    frame();
    EXPECT_EQ(pages().size(), 1u);
    GameState::expandLevel("TwoStoriedHouseScene");
    frame();
    EXPECT_EQ(engine->currentSceneName(), "InteriorShopScene");
    // OnsenScene comes second because it is owned; the three rooms not owned follow by title.
    EXPECT_EQ(pages(), (std::vector<std::string>{"LevelTwoStoriedHouseSceneGoods", "LevelOnsenSceneGoods",
                                                 "LevelBeachSceneGoods", "LevelGreenRoofSceneGoods",
                                                 "LevelLoftSceneGoods"}));
}

TEST_F(RoomShopTest, WithoutRoomsTheShopSaysSo) {
    start();
    show("InteriorShopScene");
    EXPECT_TRUE(find("EmptyNote")->activeSelf());
    EXPECT_FALSE(find("NextButton")->activeSelf());
}

TEST_F(RoomShopTest, RoomsAreOrderedByStateThenPriorityPriceAndTitle) {
    rooms();
    start();
    serve({{"InteriorAllInteriorsAvailability", "true"}});
    struct Case {
        const char* name;
        // An empty bought list means the starting room alone, as the loop below fills in.
        std::vector<std::string> bought, expanded;
        std::string active;
        std::vector<std::string> order;
    };
    // In the second case the active OnsenScene leads although LoftScene is expanded; the starting
    // room, merely owned, comes third, and the two not owned follow by title. In the third,
    // LoftScene goes before BeachScene in spite of its title, as expanded outranks owned.
    const Case cases[] = {
        {"fresh: the starting room, then by title",
         {},
         {},
         "TwoStoriedHouseScene",
         {"TwoStoriedHouseScene", "BeachScene", "GreenRoofScene", "LoftScene", "OnsenScene"}},
        {"the active room leads even when another is expanded",
         {"TwoStoriedHouseScene", "OnsenScene", "LoftScene"},
         {"LoftScene"},
         "OnsenScene",
         {"OnsenScene", "LoftScene", "TwoStoriedHouseScene", "BeachScene", "GreenRoofScene"}},
        {"expanded before owned before the rest",
         {"TwoStoriedHouseScene", "BeachScene", "LoftScene"},
         {"LoftScene"},
         "TwoStoriedHouseScene",
         {"TwoStoriedHouseScene", "LoftScene", "BeachScene", "GreenRoofScene", "OnsenScene"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState::setBoughtLevels(c.bought.empty() ? std::vector<std::string>{"TwoStoriedHouseScene"}
                                                    : c.bought);
        GameState::setExpandedLevels(c.expanded);
        GameState::setLevel(c.active);
        EXPECT_EQ(listed(), c.order);
    }

    // Equal state: priority first, then the price (rooms all cost the same), then the title.
    GameState::setBoughtLevels({"TwoStoriedHouseScene"});
    GameState::setExpandedLevels({});
    GameState::setLevel("TwoStoriedHouseScene");
    // A lower number comes first: -1 lifts OnsenScene from last by title to the head of the rooms
    // not owned. The active room still leads, since state is compared before priority.
    GameState::getLevelByLevelId("OnsenScene")->goodsPriorityNumber = -1;
    EXPECT_EQ(listed(), (std::vector<std::string>{"TwoStoriedHouseScene", "OnsenScene", "BeachScene",
                                                  "GreenRoofScene", "LoftScene"}));
}

TEST_F(RoomShopTest, EachRoomPageShowsWhatItsStateAllows) {
    rooms();
    start();
    serve({{"InteriorAllInteriorsAvailability", "true"}});
    struct Case {
        const char* name;
        bool bought, expanded, active;
        const char* frame;
        // half price, full price, left status, right status, half label, move in (half),
        // active marker, move in (full), buy full, buy half
        std::vector<bool> shown;
        // Null where the left status is hidden, as its picture then does not matter.
        const char* leftPicture;
    };
    // What is left to buy decides the rows. An expanded room shows no prices and no buy buttons;
    // with the base owned, the full price and its button remain; a room not owned shows both
    // pairs. Living in an owned room shows the marker or the selected status, living elsewhere a
    // move-in button, the half one for a base and the full one for an expanded room.
    const Case cases[] = {
        {"expanded, lived in",
         true,
         true,
         true,
         "level_frame_full",
         {false, false, false, false, false, false, true, false, false, false},
         nullptr},
        {"expanded, elsewhere",
         true,
         true,
         false,
         "level_frame_full",
         {false, false, false, false, false, false, false, true, false, false},
         nullptr},
        {"base owned, lived in",
         true,
         false,
         true,
         "level_frame_half",
         {false, true, true, true, true, false, false, false, true, false},
         "status_selected"},
        {"base owned, elsewhere",
         true,
         false,
         false,
         "level_frame_half",
         {false, true, false, true, true, true, false, false, true, false},
         nullptr},
        {"not owned",
         false,
         false,
         false,
         "level_frame_notbought",
         {true, true, true, true, true, false, false, false, true, true},
         "status_locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> bought = {"TwoStoriedHouseScene"};
        if (c.bought) bought.push_back("OnsenScene");
        GameState::setBoughtLevels(bought);
        GameState::setExpandedLevels(c.expanded ? std::vector<std::string>{"OnsenScene"}
                                                : std::vector<std::string>{});
        GameState::setLevel(c.active ? "OnsenScene" : "TwoStoriedHouseScene");
        show("InteriorShopScene");
        auto* page = find("LevelOnsenSceneGoods")->getComponent<LevelPreview>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->frame->sprite()->name, c.frame);
        // The order must match the comment on shown in the struct: the values are compared by
        // position, and a swapped pair would be read as the wrong part.
        const std::vector<bool> shown = {page->halfPriceArea->activeSelf(),
                                         page->fullPriceArea->activeSelf(),
                                         page->leftStatus->node().activeSelf(),
                                         page->rightStatus->node().activeSelf(),
                                         page->halfLabel->activeSelf(),
                                         page->moveInHalf->node().activeSelf(),
                                         page->activeMarker->activeSelf(),
                                         page->moveInFull->node().activeSelf(),
                                         page->buyFullButton->node().activeSelf(),
                                         page->buyHalfButton->node().activeSelf()};
        EXPECT_EQ(shown, c.shown);
        if (c.leftPicture) {
            EXPECT_EQ(page->leftStatus->sprite()->name, c.leftPicture);
        }
        // Shown whenever the extension is still to be bought, and then locked, even when the
        // player lives in the base.
        if (page->rightStatus->node().activeSelf()) {
            EXPECT_EQ(page->rightStatus->sprite()->name, "status_locked");
        }
    }
}

TEST_F(RoomShopTest, PricesFollowTheSaleAndTheBase) {
    rooms();
    start();
    // The discount is a divisor: 190 / 1.25 = 152. The base price does not take part and stays at
    // 140.
    serve({{"InteriorAllInteriorsAvailability", "true"}, {"InteriorDiscount", "1.25"}});
    GameState::setEventTime("interiors_sale", tp.clock->now());
    show("InteriorShopScene");
    auto* onsen = find("LevelOnsenSceneGoods")->getComponent<LevelPreview>();
    EXPECT_EQ(onsen->halfPrice->text(), "140");
    EXPECT_EQ(onsen->fullPrice->text(), "152") << "190 at the sale's discount";
    EXPECT_EQ(onsen->fullPrice->color(), LevelPreview::kSalePriceColour);

    // Once the base is owned the page asks for the extension only, in the usual colour.
    GameState::buyLevel("OnsenScene");
    // No frame runs between the purchase and this check, so the page has to repaint at once. The
    // extension costs 60 during the sale as it does without one, which is why the colour goes back
    // to the usual.
    EXPECT_EQ(onsen->fullPrice->text(), "60");
    EXPECT_EQ(onsen->fullPrice->color(), LevelPreview::kPriceColour);
    auto* first = find("LevelTwoStoriedHouseSceneGoods")->getComponent<LevelPreview>();
    EXPECT_EQ(first->fullPrice->text(), "45") << "the starting room's extension is cheaper";
}

TEST_F(RoomShopTest, TheTitleFollowsThePage) {
    rooms();
    start();
    texts();
    serve({{"InteriorAllInteriorsAvailability", "true"}});
    show("InteriorShopScene");
    Text* title = engine->findObjectOfType<InteriorShop>()->title.get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Title_TwoStoriedHouseScene");
    // With the starting room first and the others by title, OnsenScene is the last of five pages,
    // index 4.
    engine->findObjectOfType<InteriorShop>()->snapper->goToPage(4, true);
    frame();
    EXPECT_EQ(title->text(), "Hot Spring Inn");

    // Back through the history, the shop opens on that page again.
    GameState::showScene("OnsenScene", true, false);
    frame();
    // The saved page belongs to the class, not to the shop object, so it outlives the scene that
    // is left here.
    EXPECT_EQ(InteriorShop::savedPage(), 4);
    GameState::returnToPreviousScene();
    frames(3);
    EXPECT_EQ(engine->findObjectOfType<InteriorShop>()->currentPage(), 4);
    EXPECT_EQ(engine->findObjectOfType<InteriorShop>()->title->text(), "Hot Spring Inn");
}

TEST_F(RoomShopTest, BuyingTheBaseRoomAsksChargesAndOffersToMoveIn) {
    rooms();
    start();
    texts();
    serve({{"InteriorAllInteriorsAvailability", "true"}});
    // Written straight to the store for an exact total, whatever a new player starts with. 100 is
    // below the base price of 140.
    tp.store->setInt("gold", 100);
    show("InteriorShopScene");

    // Too little gold: the message, and nothing else.
    tapOnPage("OnsenScene", "BuyHalfButton");
    EXPECT_NE(engine->findObjectOfType<PopUpMessage>(), nullptr);
    // An empty message means no question was put: the gold is checked before the player is asked.
    EXPECT_EQ(dialogMessage(), "");
    EXPECT_EQ(GameState::getGold(), 100);
    EXPECT_FALSE(GameState::isLevelBought("OnsenScene"));

    show("InteriorShopScene");
    GameState::addGold(400);
    tapOnPage("OnsenScene", "BuyHalfButton");
    EXPECT_EQ(dialogMessage(), "Buy the Hot Spring Inn?");
    // No: nothing happens.
    ASSERT_TRUE(answer(false));
    EXPECT_EQ(GameState::getGold(), 500);

    tapOnPage("OnsenScene", "BuyHalfButton");
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(GameState::getGold(), 360);
    EXPECT_TRUE(GameState::isLevelBought("OnsenScene"));
    EXPECT_FALSE(GameState::isLevelExpanded("OnsenScene"));
    ASSERT_NE(tp.analytics->last("c_bought_level"), nullptr);
    EXPECT_EQ(tp.analytics->last("c_bought_level")->params.at("type"), "Base");
    EXPECT_TRUE(std::any_of(audio->plays().begin(), audio->plays().end(),
                            [](const FakeAudio::Play& p) { return p.path == "Sounds/purchase"; }));

    // Then the offer to move in.
    EXPECT_EQ(dialogMessage(), "Move in?");
    ASSERT_TRUE(answer(true));
    frame();
    EXPECT_EQ(GameState::getLevel(), "OnsenScene");
    EXPECT_EQ(engine->currentSceneName(), "OnsenScene");
}

TEST_F(RoomShopTest, BuyingTheWholeHouseAfterTheBaseChargesTheExtension) {
    rooms();
    start();
    texts();
    serve({{"InteriorAllInteriorsAvailability", "true"}});
    GameState::setBoughtLevels({"TwoStoriedHouseScene", "OnsenScene"});
    tp.store->setInt("gold", 200);
    show("InteriorShopScene");

    tapOnPage("OnsenScene", "BuyFullButton");
    EXPECT_EQ(dialogMessage(), "Buy the extension of the Hot Spring Inn?");
    ASSERT_TRUE(answer(true));
    // 200 - 60 leaves 140. Base and extension bought apart come to 200, against 190 for the whole
    // house at once.
    EXPECT_EQ(GameState::getGold(), 140);
    EXPECT_TRUE(GameState::isLevelExpanded("OnsenScene"));
    EXPECT_EQ(tp.analytics->last("c_bought_level")->params.at("type"), "Extended");
    EXPECT_TRUE(PlacingScript::requests().scrollToExtensionZone) << "the room opens on its new extension";
    // Not the room lived in: asked before moving.
    EXPECT_EQ(dialogMessage(), "Move in?");
    ASSERT_TRUE(answer(false));
    EXPECT_EQ(GameState::getLevel(), "TwoStoriedHouseScene");

    // The whole house of a room not owned at all: base and extension at the full price, and the
    // starting room the player lives in is entered without a question.
    GameState::setBoughtLevels({"TwoStoriedHouseScene"});
    // Takes OnsenScene's extension away again, as the line above did its base, so just the
    // starting room is owned. The purse then holds 140 + 300 = 440, and 190 for the whole house
    // leaves 250.
    GameState::setExpandedLevels({});
    GameState::addGold(300);
    show("InteriorShopScene");
    tapOnPage("BeachScene", "BuyFullButton");
    EXPECT_EQ(dialogMessage(), "Buy the whole Title_BeachScene?");
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(GameState::getGold(), 250);
    EXPECT_TRUE(GameState::isLevelBought("BeachScene"));
    EXPECT_TRUE(GameState::isLevelExpanded("BeachScene"));
    // The purchase above left this request set, so it has to be cleared by now, or the new room
    // would open on its extension.
    EXPECT_FALSE(PlacingScript::requests().scrollToExtensionZone) << "a new room opens as usual";
    ASSERT_TRUE(answer(false));
}

TEST_F(RoomShopTest, TheSaleBadgeCountsDownOpensTheRoomShopAndGoesWhenTheSaleEnds) {
    rooms();
    start();
    engine->registerScene("Toolbar", [](Scene& s) {
        Node& button = s.root().createChild("RoomsButton");
        button.setSizeDelta({160, 160});
        button.addComponent<Image>();
    });
    show("Toolbar");
    Node* button = find("RoomsButton");
    EXPECT_EQ(LevelsSaleButton::attachTo(*button), nullptr) << "no sale, no badge";

    // The sale runs for eight hours, so one that began 30 minutes ago has 07:30 left.
    GameState::setEventTime("interiors_sale", tp.clock->now().addMinutes(-30));
    LevelsSaleButton* badge = LevelsSaleButton::attachTo(*button);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->timeText->text(), "07:30");
    // Hours and minutes left, the seconds cut off.
    tp.clock->advanceMinutes(61);
    frame();
    EXPECT_EQ(badge->timeText->text(), "06:28");

    tap("LevelsSaleButton");
    frame();
    EXPECT_EQ(engine->currentSceneName(), "InteriorShopScene");
    // The toolbar is put on the history, so going back from the shop returns to it.
    EXPECT_EQ(GameState::scenesHistory().top(), "Toolbar");

    // The sale's hours run out: the badge takes itself away.
    show("Toolbar");
    // Showing the toolbar again built a new button, so the badge has to be attached again and the
    // old pointer is not used.
    badge = LevelsSaleButton::attachTo(*find("RoomsButton"));
    ASSERT_NE(badge, nullptr);
    // 30 + 61 minutes and then seven hours make 8:31, past the eight-hour end.
    tp.clock->advanceHours(7);
    frames(2);
    // Looked up by name, because the badge pointer may no longer be valid once the badge has
    // removed itself.
    EXPECT_EQ(find("LevelsSaleButton"), nullptr);
}

}  // namespace
}  // namespace pawvilla
