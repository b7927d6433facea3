#include <gtest/gtest.h>

#include "hosts/desktop/FramePacer.h"

namespace pawvilla {
namespace {

TEST(FramePacer, SixtyFramesWhileThingsMoveThenIdlesUntilInputOrChange) {
    FramePacer p(60);
    double t = 0;
    for (int i = 0; i < 10; ++i, t += 1.0 / 60) p.frameDone(t, true, false);
    EXPECT_FALSE(p.idle());
    EXPECT_NEAR(p.waitSeconds(t - 1.0 / 60 + 0.004), 1.0 / 60 - 0.004, 1e-9);

    // The picture stands still: frames keep coming at 60 for half a second after the last
    // change, then idle.
    double stillFrom = t - 1.0 / 60;
    while (t - stillFrom < FramePacer::kIdleAfterSeconds - 1e-9) {
        p.frameDone(t, false, false);
        EXPECT_FALSE(p.idle()) << "at " << t - stillFrom;
        t += 1.0 / 60;
    }
    p.frameDone(t, false, false);
    EXPECT_TRUE(p.idle());
    EXPECT_NEAR(p.waitSeconds(t), FramePacer::kIdleFrameSeconds, 1e-9);

    // Holding the pointer (or any input) keeps the game awake although nothing changes.
    p.frameDone(t + 0.1, false, true);
    EXPECT_FALSE(p.idle());
    EXPECT_NEAR(p.waitSeconds(t + 0.1), 1.0 / 60, 1e-9);

    // A late frame is due at once.
    EXPECT_EQ(p.waitSeconds(t + 5), 0.0);
}

TEST(FramePacer, AskedFrameRateIsKeptWithinSaneBounds) {
    FramePacer p;
    p.setFramesPerSecond(30);
    p.frameDone(0, true, false);
    EXPECT_NEAR(p.waitSeconds(0), 1.0 / 30, 1e-9);
    p.setFramesPerSecond(0);  // "no preference"
    EXPECT_EQ(p.framesPerSecond(), 60);
    p.setFramesPerSecond(100000);
    EXPECT_EQ(p.framesPerSecond(), 240);
}

}  // namespace
}  // namespace pawvilla
