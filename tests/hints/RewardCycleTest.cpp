// The reward cycle on a video service the test plays: the silver offer pays its silver once, the
// next video of the cycle brings the wheel, the gold offer comes while videos are there and the
// thanks end it; declining the first offer brings the last one about half of the time; the daily
// wheel; the coins-for-video hint; no video offers at all when videos are off.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/hints/HintsController.h"
#include "game/hints/HintsHooks.h"
#include "game/hints/RewardCycle.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Localization.h"
#include "platform/Platform.h"
#include "tests/hints/HintsFixture.h"

namespace pawvilla {
namespace {

// A video service the test drives: a video is always loaded; a shown video pays when the test
// says it has been watched.
struct FakeVideos {
    bool offered = true;
    bool loaded = true;
    int loads = 0;
    int shows = 0;
    int wheels = 0;
    std::function<void()> wheelClosed;
    Event<> paid;

    void install() {
        HintsHooks& h = hintsHooks();
        h.videosOffered = [this] { return offered; };
        h.isRewardedVideoLoaded = [this] { return loaded; };
        h.loadRewardedVideo = [this] { ++loads; };
        h.showRewardedVideo = [this] { ++shows; };
        h.onRewardedVideoPaid = [this](std::function<void()> f) { return paid.subscribe(std::move(f)); };
        h.showWheelOfFortune = [this](std::function<void()> closed) {
            ++wheels;
            wheelClosed = std::move(closed);
        };
    }
};

class RewardCycle : public HintsTest {
public:
    RewardCycle() { videos.install(); }
    // The dialog on screen of this template, or null.
    Node* dialogNamed(const std::string& name) const {
        Node* n = engine->find(name);
        return n && !n->isDestroyingInHierarchy() ? n : nullptr;
    }
    void tap(const std::string& path) {
        play(1);  // the dialog comes in
        ASSERT_EQ(engine->tapNode(path), Engine::TapResult::Delivered) << path;
        play(1);
    }
    FakeVideos videos;
};

TEST_F(RewardCycle, SilverOnceThenTheWheelThenTheGoldOfferUntilDeclined) {
    GameState::setTodaySessionNumber(3);  // the offer comes from the third session of the day
    openHouse();
    ASSERT_TRUE(playUntil([&] { return dialogNamed("SilverOffer") != nullptr; }, 30, 0.1f));
    play(1);
    EXPECT_EQ(engine->find("SilverOffer/Message/Panel/Reward/RewardText")->getComponent<Text>()->text(),
              "+20");
    const int silver = GameState::getMoney();

    tap("SilverOffer/Message/Panel/YesButton");
    EXPECT_EQ(videos.shows, 1);
    EXPECT_EQ(tp.store->getInt(Keys::silverChanceReward, 0), 20);
    EXPECT_TRUE(HintsController::memory().wheelShown);
    // Watched: the promised silver, once, and the offer of gold for one more.
    videos.paid();
    play(1);
    EXPECT_EQ(GameState::getMoney(), silver + 20);
    EXPECT_EQ(tp.store->getInt(Keys::silverChanceReward, 0), 0);
    EXPECT_EQ(videos.wheels, 0);
    ASSERT_NE(dialogNamed("GoldOfferDialog"), nullptr);

    tap("GoldOfferDialog/Message/Panel/YesButton");
    EXPECT_EQ(videos.shows, 2);
    // The second video pays no silver: the wheel instead, then the gold offer again.
    videos.paid();
    play(1);
    EXPECT_EQ(GameState::getMoney(), silver + 20);
    EXPECT_EQ(videos.wheels, 1);
    EXPECT_EQ(dialogNamed("GoldOfferDialog"), nullptr);
    ASSERT_TRUE(videos.wheelClosed);
    videos.wheelClosed();
    play(1);
    ASSERT_NE(dialogNamed("GoldOfferDialog"), nullptr);

    // No more: the thanks end the cycle.
    tap("GoldOfferDialog/Message/Panel/NoButton");
    EXPECT_NE(dialogNamed("ThanksDialog"), nullptr);
    EXPECT_FALSE(controller()->needToContinueRewardCycle);
    EXPECT_EQ(videos.shows, 2);
    EXPECT_EQ(rewards::getSalesmanVideoLastSession(), GameState::getSessionNumber());
}

TEST_F(RewardCycle, DecliningTheFirstOfferBringsTheLastAboutHalfTheTimeTheLastAlwaysEnds) {
    openHouse();
    // Only the dialogs: a scheduler whose one hint never comes.
    useHints({testHint("Never", 1, false, [](TestHint& h) { h.fireAt = DateTime::maxValue(); })});
    int finals = 0;
    const int tries = 200;
    for (int i = 0; i < tries; ++i) {
        Node* offer = controller()->showNow("Templates/Hints/SilverOffer");
        ASSERT_NE(offer, nullptr);
        frame();
        offer->getComponent<HintRVForSilver>()->no();
        frame();
        Node* fin = dialogNamed("SilverOfferFinal");
        Node* end = dialogNamed("SilverOfferEnd");
        EXPECT_NE(fin == nullptr, end == nullptr);
        if (fin) ++finals;
        for (Node* n : {fin, end})
            if (n) n->destroy();
        tp.clock->advanceSeconds(0.37);  // each dialog draws from a source seeded by the clock
        play(1);
    }
    // Half of 200, within four standard deviations (about 7 each).
    EXPECT_GT(finals, 72);
    EXPECT_LT(finals, 128);

    for (int i = 0; i < 20; ++i) {
        Node* last = controller()->showNow("Templates/Hints/SilverOfferFinal");
        frame();
        EXPECT_EQ(last->getComponent<HintRVForSilver>()->rewardValue, 40);
        last->getComponent<HintRVForSilver>()->no();
        frame();
        EXPECT_EQ(dialogNamed("SilverOfferFinal") != nullptr && dialogNamed("SilverOfferFinal") != last,
                  false);
        Node* end = dialogNamed("SilverOfferEnd");
        ASSERT_NE(end, nullptr);
        end->destroy();
        play(1);
    }
    EXPECT_EQ(videos.shows, 0);
}

TEST_F(RewardCycle, TheDailyWheelWhenTheSilverOfferCannotComeAndItsButton) {
    serve({{"DailyWheelBonus", "true"}});
    openHouse();
    // Session 1 of the day: no silver offer, so the daily wheel is due at once.
    ASSERT_TRUE(playUntil([&] { return dialogNamed("DailyWheelDialog") != nullptr; }, 30, 0.1f));
    tap("DailyWheelDialog/Message/Panel/OkButton");
    EXPECT_EQ(videos.wheels, 1);
    EXPECT_EQ(videos.shows, 0);
    ASSERT_TRUE(videos.wheelClosed);
    videos.wheelClosed();
    play(1);
    // The gold offer, with the daily wheel's own words.
    Node* offer = dialogNamed("GoldOfferDialog");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getComponent<PopUpMessage>()->messageText->text(),
              platform().localization->text("Hint_38"));
    EXPECT_TRUE(HintsController::memory().rewardCycleMessage.empty());
    // Shown today: due again at midnight.
    IHint* daily = nullptr;
    for (const Ref<IHint>& h : controller()->hints)
        if (h && h->tag == "DailyWheelOfFortune") daily = h.get();
    ASSERT_NE(daily, nullptr);
    play(5);
    EXPECT_EQ(controller()->hintsFireTime.at("DailyWheelOfFortune"), now().date().addDays(1));
}

TEST_F(RewardCycle, TheCoinsForAVideoHintAndNoOffersWithVideosOff) {
    serve({{"AlfyPurrgemsHint", "1"}});
    tp.store->setInt(Keys::money, 0);
    GameState::onHintShown("HintPurrgems");  // heard already
    openHouse();
    ASSERT_TRUE(playUntil([&] { return dialogNamed("RewardedVideoHint") != nullptr; }, 60, 0.1f));
    tap("RewardedVideoHint/Message/Panel/OkButton");
    EXPECT_EQ(videos.shows, 1);
    EXPECT_TRUE(playUntil([] { return HintsController::memory().coinsRecommendationShown; }, 3));
    // A video loaded after the answer only pays through the cycle; without a promise no silver.
    const int money = GameState::getMoney();
    videos.paid();
    play(1);
    EXPECT_EQ(GameState::getMoney(), money);
    EXPECT_EQ(videos.wheels, 1);

    // A video of the room's own button (marked -1) is that button's to pay: nothing here.
    rewards::saveRewardSilver(-1);
    videos.paid();
    play(1);
    EXPECT_EQ(videos.wheels, 1);
    EXPECT_EQ(GameState::getMoney(), money);
    EXPECT_EQ(tp.store->getInt(Keys::silverChanceReward, 7), 0);

    // Outside a cycle the wheel is the end of it.
    videos.wheelClosed();
    play(1);
    EXPECT_EQ(dialogNamed("GoldOfferDialog"), nullptr);
    EXPECT_EQ(dialogNamed("ThanksDialog"), nullptr);

    // Videos off: within a cycle no gold offer, only the thanks; the video hints never fit.
    videos.offered = false;
    controller()->needToContinueRewardCycle = true;
    controller()->showWheel();
    ASSERT_EQ(videos.wheels, 2);
    videos.wheelClosed();
    play(1);
    EXPECT_EQ(dialogNamed("GoldOfferDialog"), nullptr);
    EXPECT_NE(dialogNamed("ThanksDialog"), nullptr);
    HintRewardedVideo probe;
    EXPECT_FALSE(probe.currentCondition(600));
}

}  // namespace
}  // namespace pawvilla
