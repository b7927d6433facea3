/*
 * Tests coroutine routines in both ways of running them: handed to the engine, which resumes them
 * from its frames, and stepped by hand with stepToNextWait(), where the caller decides when each
 * goes on. Frames and the fake wall clock are moved separately, so frame time and real time can be
 * told apart. The small routines report through pointers into the test body, and the tests compare
 * what was written with the frame or time at which each resumption was due.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

// Sets a flag when the routine's frame is released.
struct Guard {
    bool* released;
    ~Guard() { *released = true; }
};

// The wait is a parameter and so lives in the coroutine's frame. The vector is only pointed to and
// has to outlive the routine.
Routine waitOnce(WaitAwaiter wait, std::vector<int64_t>* resumedAt) {
    co_await wait;
    resumedAt->push_back(engine().frameCount());
}

struct WaitCase {
    const char* name;
    std::function<WaitAwaiter()> wait;
    float timeScale;
    double clockSecondsPerFrame;  // how far the fake wall clock moves each frame
    int64_t expectedFrame;        // the frame in which the routine resumes (dt is 0.25 s)
};

TEST(RoutineTest, WaitsResumeInTheFrameTheyAreDue) {
    const WaitCase cases[] = {
        {"next frame", [] { return nextFrame(); }, 1, 0, 1},
        {"three frames", [] { return waitFrames(3); }, 1, 0, 3},
        {"one second of frame time", [] { return waitSeconds(1.0); }, 1, 0, 4},
        {"frame time is scaled", [] { return waitSeconds(1.0); }, 0.5f, 0, 8},
        {"zero seconds still waits a frame", [] { return waitSeconds(0); }, 1, 0, 1},
        {"wall clock ignores frame time", [] { return waitRealtime(2.0); }, 1, 0.5, 4},
        {"wall clock ignores time scale", [] { return waitRealtime(2.0); }, 0.1f, 1.0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine te;
        te->setTimeScale(c.timeScale);
        std::vector<int64_t> resumedAt;
        te->startRoutine(waitOnce(c.wait(), &resumedAt));
        // Stops at the first resumption. The longest case needs 8 frames (0.25 s at scale 0.5 adds
        // 0.125 s a frame), so the limit of 12 turns a wait that never ends into a failed check
        // instead of a hang.
        for (int i = 0; i < 12 && resumedAt.empty(); ++i) {
            // The clock moves before the frame, so frame n sees n steps: 2.0 s at 0.5 s a step is
            // due in frame 4. Moved afterwards, it would be frame 5.
            te.clock->advanceSeconds(c.clockSecondsPerFrame);
            te->frame(0.25f);
        }
        ASSERT_EQ(resumedAt.size(), 1u);
        EXPECT_EQ(resumedAt[0], c.expectedFrame);
    }
}

TEST(RoutineTest, WallClockWaitDoesNotEndWithoutTheClockMoving) {
    TestEngine te;
    std::vector<int64_t> resumedAt;
    te->startRoutine(waitOnce(waitRealtime(1.0), &resumedAt));
    te.frames(50, 0.5f);
    EXPECT_TRUE(resumedAt.empty());
    te.clock->advanceSeconds(1.0);
    te->frame(0.0f);
    EXPECT_EQ(resumedAt.size(), 1u);
}

TEST(RoutineTest, WaitUntilChecksEachLaterFrameAndSkipsWhenAlreadyTrue) {
    TestEngine te;
    bool flag = false;
    std::vector<int64_t> resumedAt;
    te->startRoutine(waitOnce(waitUntil([&] { return flag; }), &resumedAt));
    te.frames(3);
    EXPECT_TRUE(resumedAt.empty());
    flag = true;
    te->frame(0.1f);
    ASSERT_EQ(resumedAt.size(), 1u);
    EXPECT_EQ(resumedAt[0], 4);

    // Already true: no wait at all, the routine runs on inside startRoutine.
    std::vector<int64_t> at2;
    te->startRoutine(waitOnce(waitUntil([] { return true; }), &at2));
    ASSERT_EQ(at2.size(), 1u);
    EXPECT_EQ(at2[0], 4);
}

// Never returns by itself, so the counter is 1 plus the number of frames it was resumed in, and
// the Guard can only fire when the suspended coroutine is destroyed from outside.
Routine countFrames(int* count, bool* released) {
    Guard g{released};
    for (;;) {
        ++*count;
        co_await nextFrame();
    }
}

TEST(RoutineTest, StartRunsToTheFirstWaitAndStopEndsIt) {
    TestEngine te;
    int count = 0;
    bool released = false;
    RoutineHandle h = te->startRoutine(countFrames(&count, &released), "counter");
    EXPECT_EQ(count, 1);  // ran at once up to its first wait
    te.frames(3);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(h.isRunning());
    h.stop();
    EXPECT_FALSE(h.isRunning());
    te.frames(3);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(released);
    EXPECT_EQ(te->routineCount(), 0u);
}

TEST(RoutineTest, RoutineStopsWhenItsOwnerIsDestroyed) {
    TestEngine te;
    Scene& s = te.openScene();
    Node& owner = s.root().createChild("Owner");
    struct Script : Component {};
    auto& script = owner.addComponent<Script>();
    int count = 0;
    bool released = false;
    RoutineHandle h = script.startRoutine(countFrames(&count, &released));
    te.frames(2);
    EXPECT_EQ(count, 3);
    owner.destroy();
    te.frames(2);
    EXPECT_EQ(count, 3);  // never resumed once its owner was marked
    EXPECT_FALSE(h.isRunning());
    EXPECT_TRUE(released);
}

Routine inner(std::vector<std::string>* log) {
    log->push_back("inner begins");
    co_await waitFrames(2);
    log->push_back("inner ends at " + std::to_string(engine().frameCount()));
}

Routine outer(std::vector<std::string>* log) {
    log->push_back("outer begins");
    co_await inner(log);
    log->push_back("outer goes on at " + std::to_string(engine().frameCount()));
    co_await inner(log);
    log->push_back("outer ends");
}

TEST(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
    TestEngine te;
    std::vector<std::string> log;
    RoutineHandle h = te->startRoutine(outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins"}));
    // Waits of 2 frames end in frames 2 and 4. The parent goes on in the very frame its child
    // ends, and the second child begins there too, so no frame is lost between them.
    te.frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins", "inner ends at 2",
                                             "outer goes on at 2", "inner begins", "inner ends at 4",
                                             "outer ends"}));
    EXPECT_FALSE(h.isRunning());
}

Routine failsAfterAFrame() {
    co_await nextFrame();
    throw std::runtime_error("bowl missing");
}

Routine catchesNestedFailure(std::string* caught) {
    try {
        co_await failsAfterAFrame();
    } catch (const std::exception& e) {
        *caught = e.what();
    }
    // C++ forbids co_await inside a catch handler, so this wait stands after it. It also shows
    // that the routine can still be suspended and resumed after catching.
    co_await nextFrame();
    *caught += " (handled)";
}

TEST(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLoggedWithItsName) {
    // Declared before the engine because the counter routine is still running when the test ends,
    // and its Guard writes to the flag when the frame is released.
    int count = 0;
    bool released = false;
    TestEngine te;
    LogCapture logs;
    RoutineHandle bad = te->startRoutine(failsAfterAFrame(), "FoodRefill");
    RoutineHandle good = te->startRoutine(countFrames(&count, &released), "counter");
    te.frames(3);
    EXPECT_FALSE(bad.isRunning());
    EXPECT_TRUE(good.isRunning());
    EXPECT_EQ(count, 4);
    EXPECT_EQ(logs.count("Routine 'FoodRefill' failed: bowl missing"), 1);

    // A parent may catch what a nested routine threw.
    std::string caught;
    te->startRoutine(catchesNestedFailure(&caught));
    te.frames(3);
    EXPECT_EQ(caught, "bowl missing (handled)");
}

// Each wait counts from the wall time at which the previous round was logged, so the wake-up times
// build on one another: 8:10, 8:20, 8:30 for 600 s from 8:00.
Routine generationZone(const char* zone, double everySeconds, std::vector<std::string>* log) {
    for (int i = 0; i < 3; ++i) {
        co_await waitRealtime(everySeconds);
        log->push_back(std::string(zone) + " at " + engine().wallNow().toIsoString());
    }
}

TEST(RoutineTest, ManualSteppingReplaysRoutinesInWakeUpOrder) {
    TestEngine te;
    te.clock->setNow(DateTime::fromYmd(2026, 1, 5, 8, 0, 0, DateTimeKind::Local));
    std::vector<std::string> log;
    Routine a = generationZone("kitchen", 600, &log);  // every 10 minutes
    Routine b = generationZone("attic", 900, &log);    // every 15 minutes
    Routine* zones[] = {&a, &b};

    // First step: each runs to its first wait.
    for (Routine* r : zones) {
        const RoutineWait& w = r->stepToNextWait();
        EXPECT_EQ(w.kind, WaitKind::Realtime);
    }
    EXPECT_EQ(a.currentWait().wakeAt.toIsoString(), "2026-01-05T08:10:00");
    EXPECT_EQ(b.currentWait().wakeAt.toIsoString(), "2026-01-05T08:15:00");

    // Replay: always step the routine that wakes first, moving the clock to its wake-up time.
    while (!a.done() || !b.done()) {
        Routine* next = nullptr;
        // The comparison is strict, so a tie goes to the earlier entry: at 8:30 both zones are due
        // and the kitchen is stepped before the attic. The outer condition guarantees at least one
        // unfinished routine, so next is set.
        for (Routine* r : zones)
            if (!r->done() && (!next || r->currentWait().wakeAt < next->currentWait().wakeAt)) next = r;
        // The clock has to be moved before the step: the routine logs the current time and counts
        // its next wait from it.
        te.clock->setNow(next->currentWait().wakeAt);
        next->stepToNextWait();
    }
    EXPECT_EQ(log,
              (std::vector<std::string>{"kitchen at 2026-01-05T08:10:00", "attic at 2026-01-05T08:15:00",
                                        "kitchen at 2026-01-05T08:20:00", "kitchen at 2026-01-05T08:30:00",
                                        "attic at 2026-01-05T08:30:00", "attic at 2026-01-05T08:45:00"}));
    EXPECT_EQ(a.currentWait().kind, WaitKind::Done);
}

TEST(RoutineTest, SteppedRoutineContinuesWhenStartedInTheEngine) {
    TestEngine te;
    std::vector<std::string> log;
    Routine r = generationZone("kitchen", 60, &log);
    r.stepToNextWait();
    te.clock->advanceSeconds(60);
    r.stepToNextWait();
    ASSERT_EQ(log.size(), 1u);
    // The engine takes over the routine in the middle of its second wait and has to keep that
    // wait's wake-up time. r is moved from and not used again.
    RoutineHandle h = te->startRoutine(std::move(r), "kitchen");
    te.frames(2);
    EXPECT_EQ(log.size(), 1u);  // its next wake-up is a minute away
    te.clock->advanceSeconds(60);
    te.frames(1);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(h.isRunning());
}

TEST(RoutineTest, SteppingIgnoresWhatTheRoutineWaitsFor) {
    TestEngine te;
    std::vector<int64_t> at;
    Routine r = waitOnce(waitFrames(1000), &at);
    // No frame ever runs here: a step resumes the routine at once, whatever the wait says, so one
    // step is enough to get past 1000 frames.
    EXPECT_EQ(r.stepToNextWait().kind, WaitKind::Frames);
    EXPECT_EQ(r.currentWait().frames, 1000);
    EXPECT_EQ(r.stepToNextWait().kind, WaitKind::Done);
    EXPECT_EQ(at.size(), 1u);
    EXPECT_TRUE(r.done());
}

}  // namespace
}  // namespace pawvilla
