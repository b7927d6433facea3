// The money jar from the level's button to the wallet: the button follows the number of gifts,
// the gifts screen lists them, and collecting credits them all in one step.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/PrefsCodec.h"
#include "game/data/SceneNames.h"
#include "game/gifts/GiftButton.h"
#include "game/gifts/GiftsRenderer.h"
#include "tests/gifts/GiftsFixture.h"

namespace pawvilla {
namespace {

using Tap = Engine::TapResult;

// Looks the button up on each call and dereferences it unchecked, so a scene that has the button
// must be open.
float buttonAlpha(GiftsTest& t) {
    return CanvasGroup::effectiveAlpha(t.giftButton()->node());
}

TEST_F(GiftsTest, GiftButtonFollowsTheNumberOfGifts) {
    open("Level");
    ASSERT_NE(giftButton(), nullptr);
    EXPECT_FLOAT_EQ(buttonAlpha(*this), 0.0f);
    // Invisible and not in the way: the tap finds nothing there.
    EXPECT_NE(tap("GiftsButton"), Tap::Delivered);
    // Gives a scene change time to finish had the tap started one; still being in the level shows
    // that it did not.
    arrive();
    EXPECT_EQ(engine->currentSceneName(), "Level");

    // Every change of the jar is announced; the button follows at once, without a frame.
    GameState::addGift(Gift(1, 4, 0));
    EXPECT_FLOAT_EQ(buttonAlpha(*this), 1.0f);
    EXPECT_EQ(textAt("GiftsButton/Badge/Count"), "1");
    // A gift is made of a cat id, silver and gold. The badge counts gifts and not coins: one
    // already there plus these two gives 3.
    GameState::addGifts({Gift(2, 0, 1), Gift(1, 6, 0)});
    EXPECT_EQ(textAt("GiftsButton/Badge/Count"), "3");
    GameState::cleanGifts();
    EXPECT_FLOAT_EQ(buttonAlpha(*this), 0.0f);
    EXPECT_NE(tap("GiftsButton"), Tap::Delivered);

    GameState::addGift(Gift(1, 4, 0));
    // Forgets earlier sounds so that the list checked below holds just those of the two taps.
    audio->clearRecord();
    EXPECT_EQ(tap("GiftsButton"), Tap::Delivered);
    EXPECT_EQ(tap("GiftsButton"), Tap::Delivered);  // a second tap before the screen opens
    arrive();
    EXPECT_EQ(engine->currentSceneName(), SceneNames::gifts);
    // Both taps reach the button, but the second has no effect: the level is pushed once, and one
    // click is heard. A double push would make going back return to the level twice.
    ASSERT_EQ(GameState::scenesHistory().size(), 1u);
    EXPECT_EQ(GameState::scenesHistory().top(), "Level");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Sounds/click@0.6"});
}

TEST_F(GiftsTest, AFinishedVisitPutsItsGiftOnTheButton) {
    std::shared_ptr<Cat> cat = GameState::getCatById(1);
    ASSERT_NE(cat, nullptr);
    const DateTime start = tp.clock->now();
    // The visit runs from now for 60 minutes, so it is still going on when the level opens and has
    // left no gift yet.
    ASSERT_TRUE(GameState::saveCatVisit(*cat, "cell_1", start.addMinutes(60), start, "Animation_1", 0, "",
                                        false, ""));
    open("Level");
    EXPECT_FALSE(giftButton()->isShown());

    tp.clock->advanceMinutes(61);
    // Asking for the visits at a time past the end is what settles the finished one and puts its
    // gift in the jar. The open level's button follows without being opened again.
    GameState::getAllCatVisits(tp.clock->now());
    EXPECT_TRUE(giftButton()->isShown());
    EXPECT_EQ(textAt("GiftsButton/Badge/Count"), "1");
}

TEST_F(GiftsTest, CollectingCreditsEveryGiftInOneStepAndGoesBack) {
    // Uneven starting balances make the sums tell silver from gold: 100 + 5 = 105 and 4 + 3 = 7.
    setBalances(100, 4);
    GameState::addGifts({Gift(1, 5, 0), Gift(2, 0, 3)});
    open("Level");
    ASSERT_EQ(tap("GiftsButton"), Tap::Delivered);
    arrive();
    ASSERT_EQ(engine->currentSceneName(), SceneNames::gifts);
    ASSERT_EQ(renderer()->rows().size(), 2u);
    EXPECT_EQ(textAt("Canvas/Totals/TotalMoney/Amount"), "5");
    EXPECT_EQ(textAt("Canvas/Totals/TotalGold/Amount"), "3");
    const RecordedEvent* opened = tp.analytics->last("c_opened_scene");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->params.at("scene_name"), "Gifts");

    std::vector<int> silverEvents, goldEvents, counts;
    // The subscriptions are kept in variables for the rest of the test and, being declared after
    // the vectors they write to, are destroyed before them.
    Subscription s1 = GameState::moneyEvent().subscribe([&](int v) { silverEvents.push_back(v); });
    Subscription s2 = GameState::goldEvent().subscribe([&](int v) { goldEvents.push_back(v); });
    Subscription s3 = GameState::giftsEvent().subscribe([&](int v) { counts.push_back(v); });
    audio->clearRecord();

    // Two taps land in the same frame: the first collects and closes, the second finds nothing.
    Node* accept = find("AcceptButton");
    ASSERT_NE(accept, nullptr);
    // Worked out once before the first tap, because that tap closes the screen the button belongs
    // to.
    const Vec2 centre = accept->worldTransform().apply(accept->localRect().center());
    for (int i = 0; i < 2; ++i) {
        // Sends the pointer events directly so that both taps come before the single frame below.
        engine->pointerDown(centre);
        engine->pointerUp(centre);
    }
    frame();

    // One event per currency, already carrying the final balance, shows that the gifts are added
    // together first. Crediting them twice would give a second event and 110.
    EXPECT_EQ(silverEvents, std::vector<int>{105});
    EXPECT_EQ(goldEvents, std::vector<int>{7});
    EXPECT_EQ(counts, std::vector<int>{0});
    EXPECT_EQ(GameState::getMoney(), 105);
    EXPECT_EQ(GameState::getGold(), 7);
    EXPECT_TRUE(GameState::getGifts().empty());
    // Counts collections and not gifts, so two gifts taken together make 1.
    EXPECT_EQ(PrefsCodec::GetLong("gifts_accepted", 0), 1);
    const RecordedEvent* credit = tp.analytics->last("c_got_money");
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->params.at("point"), "MoneyJar");
    EXPECT_EQ(tp.analytics->count("c_got_money"), 1);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Sounds/click@0.6", "Sounds/coins@1.0"}));

    arrive();
    EXPECT_EQ(engine->currentSceneName(), "Level");
    // Going back takes the level off the history again, leaving nothing to return to.
    EXPECT_TRUE(GameState::scenesHistory().empty());
    EXPECT_FALSE(giftButton()->isShown());
    EXPECT_NE(tap("GiftsButton"), Tap::Delivered);
}

TEST_F(GiftsTest, EachRowShowsTheCatAndTheCoinsItLeft) {
    struct Row {
        Gift gift;
        const char* name;
    };
    const Row rows[] = {
        {Gift(1, 5, 0), "Biscuit"},
        {Gift(2, 0, 3), "Shadow"},
        {Gift(1, 2, 7), "Biscuit"},  // never paid by a visit, but a stored jar may hold it
        {Gift(987654, 4, 0), ""},    // a cat the roster no longer has
    };
    std::vector<Gift> gifts;
    for (const Row& r : rows) gifts.push_back(r.gift);
    GameState::addGifts(gifts);
    open(SceneNames::gifts);

    const std::vector<GiftListItem*> shown = renderer()->rows();
    // The loop indexes the expected rows by position, so a wrong count must stop the test here.
    ASSERT_EQ(shown.size(), std::size(rows));
    // Far above any place on the screen, so the first row passes the order check.
    float lastTop = 1e9f;
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        const GiftListItem& item = *shown[i];
        const Gift& g = rows[i].gift;
        EXPECT_EQ(item.gift(), g);
        EXPECT_EQ(item.catName->text(), rows[i].name);
        // An amount of zero hides its whole group, and its text is then not checked.
        EXPECT_EQ(item.moneyGroup->activeSelf(), g.money > 0);
        EXPECT_EQ(item.goldGroup->activeSelf(), g.gold > 0);
        if (g.money > 0) {
            EXPECT_EQ(item.moneyText->text(), std::to_string(g.money));
        }
        if (g.gold > 0) {
            EXPECT_EQ(item.goldText->text(), std::to_string(g.gold));
        }
        // The two amounts of one row never sit on each other.
        if (g.money > 0 && g.gold > 0) {
            // Gold stands to the left of silver: its right edge may pass silver's left edge by at
            // most half a unit, which allows for rounding.
            EXPECT_LE(item.goldGroup->worldRect().max().x, item.moneyGroup->worldRect().min.x + 0.5f);
        }
        // Every row needs some picture, even that of a cat no longer in the roster; which picture
        // it is can be compared just for cats that are still known.
        ASSERT_TRUE(item.catImage->hasSprite());
        if (auto cat = GameState::getCatById(g.cat_id)) {
            EXPECT_EQ(item.catImage->sprite(), cat->getImage());
        }
        // Stored order, top to bottom.
        const float top = item.node().worldRect().max().y;
        // Heights grow upward, so each row further down must have a smaller top.
        EXPECT_LT(top, lastTop);
        lastTop = top;
    }
    EXPECT_FALSE(find("EmptyNote"));
}

TEST_F(GiftsTest, AnEmptyJarShowsItsNoteAndNothingToCollect) {
    setBalances(40, 2);
    open(SceneNames::gifts);
    EXPECT_TRUE(renderer()->rows().empty());
    EXPECT_NE(find("EmptyNote"), nullptr);
    // The button, the totals and the subtitle are missing altogether, not merely hidden, so there
    // is nothing to tap.
    EXPECT_EQ(find("AcceptButton"), nullptr);
    EXPECT_EQ(find("Totals"), nullptr);
    EXPECT_EQ(find("Subtitle"), nullptr);
    // Opening the screen is reported even when the jar is empty.
    EXPECT_EQ(tp.analytics->count("c_opened_scene"), 1);

    // Gifts that arrive meanwhile show when the list is built again.
    GameState::addGift(Gift(2, 0, 3));
    renderer()->updateGiftsList();
    frame();
    EXPECT_EQ(renderer()->rows().size(), 1u);
    EXPECT_EQ(find("EmptyNote"), nullptr);
    EXPECT_NE(find("AcceptButton"), nullptr);
    // Listing a gift pays nothing: the balances stay at 40 and 2 until it is collected.
    EXPECT_EQ(GameState::getMoney(), 40);
    EXPECT_EQ(GameState::getGold(), 2);
}

}  // namespace
}  // namespace pawvilla
