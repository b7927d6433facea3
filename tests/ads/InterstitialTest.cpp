// The pacing of interstitials in a room, their offer and its dialog.
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/InterstitialManager.h"
#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "tests/ads/AdsFixture.h"

namespace pawvilla {
namespace {

constexpr AdKind kInterstitial = AdKind::Interstitial;

class Interstitials : public AdsTest {
public:
    // Each test starts with an offer due every three sessions and at most two interstitials a day.
    // The numbers below are chosen around these two limits.
    Interstitials() { settings({{"InterstitialAdsFrequency", "3"}, {"InterstitialAdsDailyCapping", "2"}}); }
    // Records one visit for the first cat. Without a visit needToActivate stays false even when
    // the pace is met, so a test that expects an offer calls this first.
    void someCatVisited() { GameState::setVisitsForCat(GameState::getAllCats().front()->id, 1); }
    // Takes the first gift id that isn't empty. The empty result means no cat has a gift, so the
    // caller asserts on it before using the id.
    std::string giftCat() {
        for (const auto& c : GameState::getAllCats())
            if (!c->getGiftId().empty()) return c->getGiftId();
        return "";
    }
};

TEST_F(Interstitials, FrequencyThreeAndCappingTwo) {
    someCatVisited();
    // The limit is inclusive: 2 sessions are too few for a frequency of 3, and 3 are enough.
    GameState::setSessionsSinceLastInterstitialDisplaying(2);
    EXPECT_FALSE(InterstitialManager::needToActivate());
    GameState::setSessionsSinceLastInterstitialDisplaying(3);
    EXPECT_TRUE(InterstitialManager::needToActivate());

    // One shown: three more sessions before the next offer.
    GameState::recordInterstitialShown(tp.clock->now());
    // Each pass checks first and counts afterwards, so the counter is 0, 1 and 2 at the checks and
    // 3 on leaving. The first pass also proves that recording the display cleared the old count of
    // 3.
    for (int s = 0; s < 3; ++s) {
        EXPECT_FALSE(InterstitialManager::needToActivate()) << s;
        GameState::setSessionsSinceLastInterstitialDisplaying(s + 1);
    }
    EXPECT_TRUE(InterstitialManager::needToActivate());
    // A second one the same day, then never a third that day, whatever the sessions.
    GameState::recordInterstitialShown(tp.clock->now());
    // Ten sessions are far beyond the frequency, so only the daily count of 2 can be holding the
    // offer back.
    GameState::setSessionsSinceLastInterstitialDisplaying(10);
    EXPECT_EQ(GameState::getTodayInterstitials(tp.clock->now()), 2);
    EXPECT_FALSE(InterstitialManager::needToActivate());
    // A new date empties the daily count but leaves the session counter at 10 and the total at 2,
    // so the offer is due again at once.
    tp.clock->advanceHours(24);
    EXPECT_EQ(GameState::getTodayInterstitials(tp.clock->now()), 0);
    EXPECT_TRUE(InterstitialManager::needToActivate());
    EXPECT_EQ(GameState::getTotalInterstitials(), 2);
}

TEST_F(Interstitials, NoOfferBeforeAnyCatHasVisited) {
    GameState::setSessionsSinceLastInterstitialDisplaying(5);
    EXPECT_FALSE(InterstitialManager::needToActivate());
}

TEST_F(Interstitials, TheOfferAppearsOnceLoadedAndItsDialogShowsTheInterstitial) {
    someCatVisited();
    GameState::setSessionsSinceLastInterstitialDisplaying(3);
    openRoom();
    frame();
    // The pace already allows an offer here. The button is missing because no interstitial has
    // loaded yet.
    EXPECT_FALSE(shown("InterstitialButton"));
    ads->answerLoads(kInterstitial, true);
    frame();
    EXPECT_TRUE(shown("InterstitialButton"));
    tap("InterstitialButton");
    run(2.0);  // through the dialog queue
    ASSERT_TRUE(shown("InterstitialDialog"));
    const std::string text = find("DescriptionText")->getComponent<Text>()->text();
    EXPECT_TRUE(text == "Ads_1" || text == "Ads_2" || text == "Ads_3") << text;
    EXPECT_EQ(find("NameText")->getComponent<Text>()->text(), GameState::getAllCats().front()->getName());
    tap("InterstitialAcceptButton");
    run(0.5);
    EXPECT_EQ(ads->shownCount(), 1u);
    // The counters change when the interstitial is shown: its closed callback has not run yet at
    // this point.
    EXPECT_EQ(GameState::getSessionsSinceLastInterstitialDisplaying(), 0);
    EXPECT_EQ(GameState::getTodayInterstitials(tp.clock->now()), 1);
    EXPECT_TRUE(GameState::wasAdShown());
    EXPECT_FALSE(shown("InterstitialButton"));
    // Closed: the next one is loaded, and waits for three more sessions.
    FakeAdvertising::onThread(ads->lastShown().closed);
    frame();
    // Closing asks for exactly one new load. Answering it brings no button, because the session
    // counter has only just gone back to 0.
    EXPECT_EQ(ads->waitingLoads(kInterstitial), 1u);
    ads->answerLoads(kInterstitial, true);
    frame();
    EXPECT_FALSE(shown("InterstitialButton"));
    settings({{"InterstitialAdsFrequency", "3"},
              {"InterstitialAdsDailyCapping", "2"},
              {"InterstitialAdsHardStart", "true"}});
    // Pausing, resetting the session and resuming stands for a new session in the same room. The
    // button must stay away after the first and second and appear on the third.
    for (int session = 1; session <= 3; ++session) {
        engine->pause();
        GameState::resetSession();
        engine->resume();
        frame();
        EXPECT_EQ(shown("InterstitialButton"), session == 3) << "session " << session;
    }
}

TEST_F(Interstitials, OneLoadedOutsideThePaceIsNotOffered) {
    someCatVisited();
    for (bool capped : {false, true}) {
        // The first pass fails on frequency, with 2 sessions out of 3. The second has sessions
        // enough and fails on the cap, with two shown today.
        GameState::setSessionsSinceLastInterstitialDisplaying(capped ? 5 : 2);
        if (capped) {
            GameState::recordInterstitialShown(tp.clock->now());
            GameState::recordInterstitialShown(tp.clock->now());
            // Recording a display clears the session counter, so it is set to 5 again. Otherwise
            // the frequency would hide the button and the cap would go untested.
            GameState::setSessionsSinceLastInterstitialDisplaying(5);
        }
        openRoom();
        ads->answerLoads(kInterstitial, true);
        run(1.0);
        EXPECT_FALSE(shown("InterstitialButton")) << "capped " << capped;
    }
}

TEST_F(Interstitials, AGiftWaitingHoldsTheOfferBackUnlessForced) {
    const std::string gift = giftCat();
    ASSERT_FALSE(gift.empty());
    for (bool forced : {false, true}) {
        settings({{"InterstitialAdsFrequency", "3"},
                  {"InterstitialAdsDailyCapping", "2"},
                  {"InterstitialAdsIsForced", forced ? "true" : "false"}});
        someCatVisited();
        // Pace, visit and load are all in order in both passes, which leaves the waiting gift as
        // the only obstacle and the forced setting as the only difference.
        GameState::setSessionsSinceLastInterstitialDisplaying(3);
        GameState::setGiftStatus(gift, GameState::GiftStatus::Brought);
        openRoom();
        frame();
        ads->answerLoads(kInterstitial, true);
        frame();
        // A loaded one from the run before is offered on opening.
        EXPECT_EQ(shown("InterstitialButton"), forced) << "forced " << forced;
    }
}

}  // namespace
}  // namespace pawvilla
