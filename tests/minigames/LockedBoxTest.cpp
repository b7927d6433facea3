// The locked box: rings settling on eighths, the driven inner ring, the reset, the opening and
// the gift waiting in the storage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "game/data/GameState.h"
#include "game/minigames/lockedbox/LockedBoxController.h"
#include "game/shop/ObjectRenderer.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/minigames/MinigameFixture.h"

namespace pawvilla {
namespace {

constexpr char kBallGift[] = "PaperBall";

TEST(LockAngles, ReleasedRingsSettleOnTheNearestEighthHalvesToEven) {
    struct Case {
        float released, settles;
    } cases[] = {{30, 45}, {20, 0}, {22.5f, 0}, {67.5f, 90}, {112.5f, 90}, {350, 360}, {180, 180}};
    for (const Case& c : cases) EXPECT_EQ(lockangles::nearestEighth(c.released), c.settles) << c.released;
    EXPECT_EQ(lockangles::difference(350, 10), 20.0f);
    EXPECT_EQ(lockangles::difference(10, 350), -20.0f);
    EXPECT_EQ(lockangles::normalized(-90), 270.0f);
    EXPECT_EQ(lockangles::normalized(720), 0.0f);
}

class LockedBox : public MinigameTest {
protected:
    void SetUp() override {
        furnishStartRoom();
        GameState::setGiftStatus(kBallGift, GameState::GiftStatus::Brought);
        openScene(kHouse);
        GameState::showScene("LockedBoxScene", true, false);
        frame();
        frame();
        ASSERT_EQ(scene(), "LockedBoxScene");
        ASSERT_TRUE(game());
        lock = game()->rContainer.get();
        ASSERT_TRUE(lock);
    }
    LockedBoxController* game() const { return engine->findObjectOfType<LockedBoxController>(); }
    Ring& ring(int i) const { return i == 1 ? *lock->ring1 : *lock->ring2; }
    // A finger turns the ring by its knob, as a player does, and lets go; then it settles.
    void turn(int i, float degrees) {
        const std::string name = "Ring" + std::to_string(i);
        ASSERT_EQ(engine->dragNodeAround(name + "Grip", name, degrees), Engine::TapResult::Delivered);
        play(3);
    }
    RingContainer* lock = nullptr;
};

TEST_F(LockedBox, TheInnerRingFollowsHalfOfRingOneAndSixTenthsOfRingTwo) {
    const float r3 = lock->ring3Angle();
    // A full turn of ring 1 (in four quarters) turns the inner ring half a turn.
    for (int k = 0; k < 4; ++k) turn(1, 90);
    EXPECT_NEAR(ring(1).angle(), 90, 0.01);
    EXPECT_NEAR(std::fabs(lockangles::difference(r3, lock->ring3Angle())), 180, 0.2);
    // A full turn of ring 2 turns it by 216 degrees.
    const float before = lock->ring3Angle();
    for (int k = 0; k < 4; ++k) turn(2, -90);
    EXPECT_NEAR(ring(2).angle(), 135, 0.01);
    EXPECT_NEAR(lockangles::normalized(lock->ring3Angle() - before), lockangles::normalized(-216), 0.2);
}

TEST_F(LockedBox, ARingLetGoBetweenEighthsSettlesOnOne) {
    turn(1, 30);  // from 90 to 120: settles at 135
    EXPECT_NEAR(ring(1).angle(), 135, 0.01);
    turn(1, -20);  // to 115: still nearest 135
    EXPECT_NEAR(ring(1).angle(), 135, 0.01);
    turn(1, -30);  // to 105: 90
    EXPECT_NEAR(ring(1).angle(), 90, 0.01);
}

TEST_F(LockedBox, ResetTurnsEveryRingBackTheShortWayAndBlocksTheRingsMeanwhile) {
    turn(1, 135);  // 90 -> 225
    turn(2, 45);   // 135 -> 180
    ASSERT_EQ(engine->tapNode("ResetButton"), Engine::TapResult::Delivered);
    frame();
    frame();
    EXPECT_TRUE(lock->resetRunning());
    EXPECT_TRUE(ring(1).block);
    // Half way ring 1 is between 225 and 90 (the short way back), not going round through 0.
    play(0.5);
    EXPECT_GT(ring(1).angle(), 135);
    EXPECT_LT(ring(1).angle(), 180);
    play(1);
    EXPECT_FALSE(lock->reset);
    EXPECT_FALSE(ring(1).block);
    EXPECT_EQ(ring(1).angle(), 90.0f);
    EXPECT_EQ(ring(2).angle(), 135.0f);
    EXPECT_EQ(lock->ring3Angle(), 270.0f);
}

TEST_F(LockedBox, TheLockWaitsForTheFingerToLetGo) {
    ring(1).node().setRotation(0);
    ring(2).node().setRotation(0);
    lock->ring3->setRotation(0);
    lock->r1Rotation = lock->r2Rotation = lock->r3Rotation = 0;
    ring(1).dragging = true;
    play(0.5);
    EXPECT_FALSE(lock->won);
    ring(1).dragging = false;
    frame();
    EXPECT_TRUE(lock->won);
}

TEST_F(LockedBox, OpeningItHandsOverTheBallInTheStorage) {
    turn(1, -90);
    turn(2, 225);
    ASSERT_TRUE(lock->won) << "ring 3 at " << lock->ring3Angle();
    EXPECT_TRUE(ring(1).block);
    // The bolt slides, the lid lifts for 2 s and fades for 1 s, then 1 s more.
    play(1);
    EXPECT_FLOAT_EQ(lock->bolt->position().x, RingContainer::boltTarget);
    EXPECT_TRUE(game()->isOpening());
    EXPECT_FALSE(shown("Ring1"));
    EXPECT_EQ(game()->background->sprite()->name, "body_open");
    EXPECT_EQ(GameState::getGiftStatus(kBallGift), GameState::GiftStatus::Brought);
    // Reset does nothing now.
    ASSERT_EQ(engine->tapNode("ResetButton"), Engine::TapResult::Delivered);
    frame();
    EXPECT_FALSE(lock->reset);
    play(4);
    EXPECT_EQ(GameState::getGiftStatus(kBallGift), GameState::GiftStatus::Received);
    EXPECT_EQ(game()->top->alpha(), 0.0f);
    ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
    play(1.5);
    EXPECT_EQ(scene(), "ShopScene");
    EXPECT_EQ(ObjectRenderer::sType(), SceneType::Storage);
    EXPECT_TRUE(engine->find("ShopItemPaperBall"));
}

TEST_F(LockedBox, EveryControlIsBigEnoughAndBackKeepsTheGiftBrought) {
    for (const char* name : {"Ring1Grip", "Ring2Grip", "ResetButton", "BackButton"}) {
        const Rect r = find(name)->worldRect();
        EXPECT_GE(r.size.x, 88.0f) << name;
        EXPECT_GE(r.size.y, 88.0f) << name;
    }
    turn(1, 45);
    engine->backKey();
    play(1);
    EXPECT_EQ(scene(), kHouse);
    EXPECT_EQ(GameState::getGiftStatus(kBallGift), GameState::GiftStatus::Brought);
}

}  // namespace
}  // namespace pawvilla
