// The motions that move cats and decorations by program: the peeking cat, the crab, the plane,
// and attaching them by name with values from level data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "game/catview/AirplaneAnimation.h"
#include "game/catview/CrabAnimation.h"
#include "game/catview/HideAnimation.h"
#include "game/catview/ProgrammedMotions.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

class MotionsTest : public ::testing::Test {
protected:
    MotionsTest() {
        for (const char* name : {"crab", "crab_run_0", "crab_run_1"})
            writePngHeaderFile(assets.file(std::string(name) + ".png"), 60, 40);
        writePngHeaderFile(assets.file("plane.png"), 200, 90);
        engine = std::make_unique<TestEngine>(assets.path());
        engine->openScene();
        Random::shared().seed(7);
    }
    Node& root() { return engine->engine->currentScene()->root(); }
    void frames(int n, float dt = 0.05f) { engine->frames(n, dt); }

    TestPlatform tp;
    TempDir assets;
    std::unique_ptr<TestEngine> engine;
};

TEST_F(MotionsTest, APeekingCatLeansOutToItsLimitsHoldsAndDucksBackFaster) {
    Node& cat = root().createChild("Cat");
    cat.setPosition({100, 50});
    HideAnimation& hide = cat.addComponent<HideAnimation>();
    frames(1);
    EXPECT_FLOAT_EQ(cat.rotation(), 20);
    // Frames until the direction turns, at most `limit` seconds.
    auto untilTurn = [&](double limit) {
        const int from = hide.direction();
        double t = 0;
        while (hide.direction() == from && t < limit) {
            frames(1);
            t += 0.05;
        }
        return t;
    };
    // Out: after a first pause of at most 5 s, 2 / 1.3 s to the far point.
    const double out = untilTurn(10);
    EXPECT_LE(out, 5 + 2 / 1.3 + 0.1);
    EXPECT_EQ(hide.direction(), -1);
    EXPECT_NEAR(cat.position().x, 100 - 35, 1e-3);
    EXPECT_NEAR(cat.position().y, 50 + 20, 1e-3);
    EXPECT_NEAR(cat.rotation(), 30, 1e-3);
    EXPECT_TRUE(hide.isWaiting());
    // Held for 5 s, then back six times as fast as the way out at factor 1.
    const double back = untilTurn(10);
    EXPECT_NEAR(back, 5 + 2.0 / 6, 0.11);
    EXPECT_NEAR(cat.position().x, 100, 1e-3);
    EXPECT_NEAR(cat.position().y, 50, 1e-3);
    EXPECT_NEAR(cat.rotation(), 20, 1e-3);
    // And out again after the same hold: the first random pause does not come back.
    EXPECT_NEAR(untilTurn(10), 5 + 2 / 1.3, 0.11);
}

TEST_F(MotionsTest, ACrabWalksToAndFroAndFleesWhenTapped) {
    Node& crab = root().createChild("Crab");
    crab.setPosition({0, -300});
    crab.setSize({60, 40});
    Image& image = crab.addComponent<Image>(engine->engine->resources().sprite("crab"));
    std::vector<std::string> errors;
    ASSERT_NE(ProgrammedMotions::attach(
                  "CrabAnimation", crab,
                  nlohmann::json{{"running", {"crab_run_0", "crab_run_1"}}, {"maxDeviation", 100}},
                  "BeachScene: decorations[0]", errors),
              nullptr);
    ASSERT_TRUE(errors.empty());
    CrabAnimation* walk = crab.getComponent<CrabAnimation>();
    frames(1);
    // Five seconds standing, then 100 units at 50 per second to the right.
    frames(98);
    EXPECT_EQ(crab.position().x, 0);
    EXPECT_EQ(image.sprite()->name, "crab");
    frames(20);
    EXPECT_TRUE(walk->isWalking());
    EXPECT_GT(crab.position().x, 0);
    EXPECT_NE(image.sprite()->name, "crab") << "running frames while walking";
    frames(25);
    EXPECT_EQ(crab.position().x, 100);
    EXPECT_EQ(image.sprite()->name, "crab");

    // A tap: it runs to the hiding place (-400) at four times the speed, stays 10 s, comes back.
    engine->engine->tapAt(crab.worldPosition());
    EXPECT_TRUE(walk->isFleeing());
    frames(int(500.0 / 200 / 0.05) + 1);
    EXPECT_EQ(crab.position().x, -400);
    frames(int(10 / 0.05) + int(400.0 / 50 / 0.05) + 2);
    EXPECT_EQ(crab.position().x, 0);
    EXPECT_FALSE(walk->isFleeing());
    // Its walks go on from where it started: right again after the next pause.
    frames(int(5 / 0.05) + int(100.0 / 50 / 0.05) + 2);
    EXPECT_EQ(crab.position().x, 100);
}

TEST_F(MotionsTest, APlaneCrossesThePictureThenWaitsOutOfSight) {
    Node& picture = root().createChild("Room");
    picture.setSize({1000, 1000});
    Node& plane = picture.createChild("Plane");
    plane.setAnchors({0, 0.8f}, {0, 0.8f});
    plane.setSize({200, 90});
    plane.setPosition({-120, 0});
    plane.addComponent<Image>(engine->engine->resources().sprite("plane"));
    AirplaneAnimation& fly = plane.addComponent<AirplaneAnimation>();
    frames(1);
    EXPECT_FLOAT_EQ(fly.speed(), 1000.0f / 3);
    frames(int(9.5 / 0.05));
    EXPECT_FALSE(fly.isFlying()) << "the first flight waits at least 10 s";
    EXPECT_EQ(plane.position().x, -120);
    int steps = 0;
    while (!fly.isFlying() && steps++ < 400) frames(1);
    ASSERT_TRUE(fly.isFlying());
    frames(30);  // 1.5 s: half way
    EXPECT_NEAR(fly.xInPicture(), -120 + 1000.0 / 3 * 1.5, 1000.0 / 3 * 0.05 + 1);
    // Past the right edge by half its height it goes back to the start and waits 25 s.
    frames(int((1045 + 120 - 500) / (1000.0 / 3) / 0.05) + 2);
    EXPECT_FALSE(fly.isFlying());
    EXPECT_EQ(plane.position().x, -120);
    frames(int(24.5 / 0.05));
    EXPECT_FALSE(fly.isFlying());
    frames(12);
    EXPECT_TRUE(fly.isFlying());
}

TEST_F(MotionsTest, MotionsAreFoundByNameAndBadDataIsNamed) {
    Node& n = root().createChild("Deco");
    n.addComponent<Image>(engine->engine->resources().sprite("crab"));
    std::vector<std::string> errors;
    EXPECT_EQ(ProgrammedMotions::attach("NoSuchMotion", n), nullptr);
    EXPECT_EQ(ProgrammedMotions::attach("CrabAnimation", n, nlohmann::json{{"speeed", 3}},
                                        "LoftScene: decorations[1]", errors),
              nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("LoftScene: decorations[1]"), std::string::npos);
    EXPECT_NE(errors[0].find("speeed"), std::string::npos);
    EXPECT_EQ(n.getComponent<CrabAnimation>(), nullptr);

    errors.clear();
    EXPECT_EQ(ProgrammedMotions::attach("CrabAnimation", n, nlohmann::json{{"running", {"missing_run"}}}, "x",
                                        errors),
              nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(
        ProgrammedMotions::attach("AirplaneAnimation", n, nlohmann::json{{"flightTimeSec", 4}}, "x", errors),
        nullptr);
    EXPECT_FLOAT_EQ(n.getComponent<AirplaneAnimation>()->flightTimeSec, 4);
}

}  // namespace
}  // namespace pawvilla
