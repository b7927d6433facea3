// The wheel of fortune: its draw, its spin on the game's own template, its paw and its payment.
#include <cmath>
#include <limits>
#include <memory>

#include "base/Random.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/wheel/WheelOfFortune.h"
#include "tests/ads/AdsFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

TEST(WheelResult, DrawsFollowTheAspectWithinTheSamplingError) {
    struct Case {
        float aspect;
        double expected[5];
    } cases[] = {
        {1.0f, {0.2, 0.2, 0.2, 0.2, 0.2}},
        {2.0f, {16 / 31.0, 8 / 31.0, 4 / 31.0, 2 / 31.0, 1 / 31.0}},
    };
    constexpr int kDraws = 40000;
    for (const Case& c : cases) {
        Random random(77);
        int counts[5] = {};
        for (int i = 0; i < kDraws; ++i) {
            const int k = WheelOfFortune::generateResult(c.aspect, random);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, 5);
            ++counts[k - 1];
        }
        for (int k = 0; k < 5; ++k) {
            const double p = c.expected[k];
            // Five standard errors of a share of kDraws: a fair draw fails this about once in
            // three million tests, a wrong weighting (even p off by a tenth) fails it always.
            const double tolerance = 5 * std::sqrt(p * (1 - p) / kDraws);
            EXPECT_NEAR(double(counts[k]) / kDraws, p, tolerance)
                << "aspect " << c.aspect << " win " << k + 1;
        }
    }
}

TEST(WheelResult, AspectsTheFormulaCannotUseFallBackToTheDefaultWithALogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<double> fallback = WheelOfFortune::probabilities(2.0f);
    struct Case {
        float aspect;
        bool fallsBack;
    } cases[] = {{0.0f, true},   {-3.0f, true},    {nan, true},     {inf, true},  {-inf, true},
                 {1e30f, false}, {3.4e38f, false}, {1e-30f, false}, {0.5f, false}};
    for (const Case& c : cases) {
        LogCapture log;
        const std::vector<double> p = WheelOfFortune::probabilities(c.aspect);
        double total = 0;
        for (double v : p) {
            EXPECT_TRUE(std::isfinite(v) && v >= 0) << c.aspect;
            total += v;
        }
        EXPECT_NEAR(total, 1.0, 1e-9) << c.aspect;
        EXPECT_EQ(p == fallback, c.fallsBack) << c.aspect;
        EXPECT_EQ(log.contains("WheelProbabilityAspect"), c.fallsBack) << c.aspect;
        Random random(5);
        for (int i = 0; i < 200; ++i) {
            const int k = WheelOfFortune::generateResult(c.aspect, random);
            EXPECT_TRUE(k >= 1 && k <= 5) << c.aspect;
        }
    }
    // A huge aspect makes a win of 1 a near certainty.
    EXPECT_GT(WheelOfFortune::probabilities(1e30f)[0], 0.999999);
}

class WheelSpin : public AdsTest {
public:
    // Opens the wheel with a fixed draw and spins it at `dt` a frame, with `stall` seconds in
    // one frame halfway and a frame of 0 s every tenth; returns the wheel once it has stopped.
    WheelOfFortune& spin(bool fiveSectors, uint64_t seed, float dt, float stall = 0) {
        settings({{"WheelOfFortune5Sectors", fiveSectors ? "true" : "false"}});
        openRoom();
        Random::shared().seed(seed);
        *paid_ = -1;
        WheelOfFortune* w = showWheelOfFortune([paid = paid_](int gold) { *paid = gold; });
        EXPECT_NE(w, nullptr);
        run(1.0);  // the dialog appears
        tap("SpinButton");
        for (int i = 0; i < 100000 && !w->isStopped(); ++i) {
            float step = dt;
            if (i % 10 == 5) step = 0;
            if (stall > 0 && i == 200) step = stall;
            frame(step);
        }
        EXPECT_TRUE(w->isStopped());
        return *w;
    }
    // What the wheel paid; shared with its callback, which may run while the room closes after
    // the test's own part of the fixture is gone.
    std::shared_ptr<int> paid_ = std::make_shared<int>(-2);
    int got() const { return *paid_; }
};

TEST_F(WheelSpin, StopsOnTheDrawnSectorNearItsCentreAtAnyFrameRateAndAfterAStall) {
    for (bool five : {true, false}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            float firstAngle = 0;
            int firstReward = 0;
            bool first = true;
            for (float dt : {1 / 30.0f, 1 / 60.0f, 1 / 144.0f, -3.0f}) {
                const bool stalled = dt < 0;
                WheelOfFortune& w = spin(five, seed, stalled ? 1 / 60.0f : dt, stalled ? 3.5f : 0);
                WheelOfFortuneUI* face = w.wheel();
                ASSERT_NE(face, nullptr);
                EXPECT_EQ(face->getSectorsCount(), five ? 5 : 8);
                EXPECT_EQ(face->valueAtTop(), w.reward) << "seed " << seed << " dt " << dt;
                EXPECT_LE(std::abs(w.stopOffsetFromCentre()), (face->getSectorWidth() - 5) / 2 + 1e-3f);
                // More than the whole turns of every spin.
                EXPECT_GT(w.currentRotationsDegrees, 360.0f * float(w.totalRotations));
                if (first) {
                    firstAngle = face->node().rotation();
                    firstReward = w.reward;
                    first = false;
                } else {
                    EXPECT_EQ(w.reward, firstReward);
                    EXPECT_NEAR(face->node().rotation(), firstAngle, 1e-2f)
                        << "seed " << seed << " dt " << dt;
                }
                engine->loadScene("Room");
                frame();
            }
        }
    }
}

TEST_F(WheelSpin, SpeedsUpForFourSecondsHoldsTheTopSpeedAndBrakesOverTheLast360Degrees) {
    settings({{"WheelOfFortune5Sectors", "true"}});
    openRoom();
    Random::shared().seed(9);
    WheelOfFortune* w = showWheelOfFortune();
    ASSERT_NE(w, nullptr);
    run(1.0);
    tap("SpinButton");
    EXPECT_FLOAT_EQ(w->acceleration, 45.0f);
    EXPECT_NEAR(w->degreesToSlowdown, w->totalRotationsDegrees - 360.0f, 1e-3f);
    run(2.0);
    EXPECT_NEAR(w->currentSpeed, 90.0f, 1.0f);
    run(2.5);
    EXPECT_FLOAT_EQ(w->currentSpeed, 180.0f);
    // Braking begins at the braking point: from there on the speed only falls.
    while (w->currentRotationsDegrees < w->degreesToSlowdown + 1) frame();
    float last = w->currentSpeed;
    EXPECT_LT(last, 180.0f);
    while (!w->isStopped()) {
        frame();
        EXPECT_LE(w->currentSpeed, last);
        last = w->currentSpeed;
    }
    EXPECT_FLOAT_EQ(w->currentSpeed, 0.0f);
    EXPECT_FLOAT_EQ(w->currentRotationsDegrees, w->totalRotationsDegrees);
}

TEST_F(WheelSpin, ThePawTicksOnceForEveryEdgeThatPassesIt) {
    WheelOfFortune& w = spin(false, 11, 1 / 60.0f);
    const float width = w.wheel()->getSectorWidth();
    // Edges passed: every whole sector width covered, give or take the first and the last.
    const int edges = int(w.currentRotationsDegrees / width);
    const int ticks = plays("Sounds/wheel_tick");
    EXPECT_GE(ticks, edges - 1);
    EXPECT_LE(ticks, edges + 1);
    for (const auto& p : audio->plays())
        if (p.path == "Sounds/wheel_tick") {
            EXPECT_FLOAT_EQ(p.volume, 0.3f);
        }
}

TEST_F(WheelSpin, ThePawRisesInTheBandBeforeAnEdgeAndFallsBackAfter) {
    settings({{"WheelOfFortune5Sectors", "true"}});
    openRoom();
    WheelOfFortune* w = showWheelOfFortune();
    ASSERT_NE(w, nullptr);
    run(0.5);
    Node* face = &w->wheel()->node();
    Node* paw = find("Paw");
    ASSERT_NE(paw, nullptr);
    face->setRotation(72 * 2 + 4);  // 4 degrees before an edge reaches the paw
    frame();
    EXPECT_NEAR(paw->rotation(), (10 - 4) * 2, 1e-3f);
    face->setRotation(72 * 2 + 40);  // well past it: back toward 0 at 200 degrees a second
    frame(0.02f);
    EXPECT_NEAR(paw->rotation(), 12 - 200 * 0.02f, 1e-3f);
    frame(0.1f);
    EXPECT_FLOAT_EQ(paw->rotation(), 0.0f);
}

TEST_F(WheelSpin, CollectAndCloseBothPayTheWinOnceAndTheCloseControlWaitsForTheStop) {
    for (const char* button : {"AcceptButton", "CloseButton"}) {
        GameState::addGold(0);
        const int before = GameState::getGold();
        settings({{"WheelOfFortune5Sectors", "false"}});
        openRoom();
        int closedEvents = 0;
        *paid_ = -1;
        WheelOfFortune* w = showWheelOfFortune([paid = paid_](int gold) { *paid = gold; });
        ASSERT_NE(w, nullptr);
        Subscription s = w->closed.subscribe([&] { ++closedEvents; });
        run(1.0);
        EXPECT_FALSE(shown("CloseButton"));
        EXPECT_FALSE(shown("AcceptButton"));
        tap("SpinButton");
        run(3.0);
        EXPECT_FALSE(shown("CloseButton")) << "hidden while it turns";
        while (!w->isStopped()) frame();
        frame();
        EXPECT_TRUE(shown("CloseButton"));
        EXPECT_FALSE(shown("SpinButton"));
        const int reward = w->reward;
        const size_t mark = tp.analytics->events().size();
        tap(button);
        run(1.0);
        EXPECT_EQ(find("WheelOfFortune"), nullptr) << button;
        EXPECT_EQ(GameState::getGold(), before + reward) << button;
        EXPECT_EQ(got(), reward);
        EXPECT_EQ(closedEvents, 1);
        const auto& events = tp.analytics->events();
        int fromWheel = 0;
        for (size_t i = mark; i < events.size(); ++i)
            if (const auto& e = events[i];
                e.name == "c_got_money" && e.params.at("point") == "WheelOfFortune") {
                ++fromWheel;
                EXPECT_EQ(e.params.at("gold"), std::to_string(reward));
                EXPECT_EQ(e.params.at("silver"), "0");
            }
        EXPECT_EQ(fromWheel, 1) << button;
    }
}

TEST_F(WheelSpin, AWheelTakenAwayBeforeItsWinWasCollectedStillPaysIt) {
    openRoom();
    const int before = GameState::getGold();
    WheelOfFortune* w = showWheelOfFortune([paid = paid_](int gold) { *paid = gold; });
    ASSERT_NE(w, nullptr);
    run(1.0);
    tap("SpinButton");
    run(2.0);
    const int reward = w->reward;
    ASSERT_GE(reward, 1);
    engine->loadScene("Room");  // the scene goes mid-spin
    frame();
    EXPECT_EQ(GameState::getGold(), before + reward);
    EXPECT_EQ(got(), reward);
}

}  // namespace
}  // namespace pawvilla
