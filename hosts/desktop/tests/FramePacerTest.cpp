#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "hosts/desktop/FramePacer.h"
#include "render/DrawList.h"
#include "tests/support/TempDir.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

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

// Steps a picture through its frames as a seated cat does: a routine that waits 150 ms between
// them. A bar that slides on its own every frame (an update, not a routine) stands for a tween.
class Stepper : public Component {
public:
    std::vector<SpriteRef> frames;
    bool slide = false;
    void start() override { startRoutine(play()); }
    void update(float dt) override {
        if (slide) node().setPosition(node().position() + Vec2{dt * 10, 0});
    }

private:
    Routine play() {
        for (size_t i = 0;; ++i) {
            node().getComponent<Image>()->setSprite(frames[i % frames.size()]);
            co_await waitSeconds(0.15);
        }
    }
};

struct HostLoop {
    int frames = 0;
    int paints = 0;
};

// The desktop host's loop on a stepped clock: a frame, a paint when the picture changed, then a
// sleep for as long as the pacer says.
HostLoop runHost(TestEngine& e, double seconds) {
    FramePacer pacer(60);
    const Letterbox box = Letterbox::fit({1000, 1000}, 500, 500);
    HostLoop out;
    uint64_t shown = 0;
    double t = 0, last = 0;
    while (t < seconds) {
        const float dt = float(t - last);
        last = t;
        e->frame(dt);
        ++out.frames;
        const uint64_t signature = buildDrawList(e->roots(), box).signature();
        const bool changed = out.frames == 1 || signature != shown;
        if (changed) ++out.paints;
        shown = signature;
        FramePacer::Frame f;
        f.pictureChanged = changed;
        f.wokeOnTime = e->lastFrameWokeOnTime();
        f.nextTimedWake = e->secondsUntilTimedWake();
        pacer.frameDone(t, f);
        const double wait = std::max(pacer.waitSeconds(t), 1e-4);
        t += wait;
        e.clock->advanceSeconds(wait);
    }
    return out;
}

TEST(FramePacer, ACatSteppingEvery150MsPaintsAsOftenAsItsPictureChanges) {
    TempDir dir;
    for (const char* n : {"Pose_1", "Pose_2", "Pose_3"})
        writePngHeaderFile(fs::path(dir.path()) / (std::string(n) + ".png"), 40, 40);
    struct Case {
        bool tween;
        int minPaints, maxPaints, maxFrames;
    } cases[] = {
        // 2 s / 150 ms = 13.3 pose changes; each is painted once and followed by one look at
        // the next frame; the idle tick runs the clock-driven work in between.
        {false, 13, 16, 70},
        // Something moving every frame keeps the full rate, and every frame is painted.
        {true, 110, 121, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tween ? "with a tween" : "a cat alone");
        TestEngine e(dir.path());
        e.openScene([&](Scene& s) {
            Node& cat = s.root().createChild("Cat");
            cat.addComponent<Image>();
            Stepper& stepper = cat.addComponent<Stepper>();
            for (const char* n : {"Pose_1", "Pose_2", "Pose_3"})
                stepper.frames.push_back(e->resources().sprite(n));
            stepper.slide = c.tween;
        });
        HostLoop run = runHost(e, 2.0);
        EXPECT_GE(run.paints, c.minPaints);
        EXPECT_LE(run.paints, c.maxPaints);
        EXPECT_LE(run.frames, c.maxFrames);
    }
}

}  // namespace
}  // namespace pawvilla
