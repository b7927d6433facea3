#pragma once
// The clock of headless runs: it starts at a chosen local time and moves only when told, one
// frame at a time (1/60 s by default), so a run on a save is the same every time it is replayed.
// Wall time and uptime move together while frames run; `advance` stands for time spent away
// from the game (the phone slept, uptime still counts), `jumpWall` for a changed device clock.
#include <atomic>
#include <cstdint>

#include "base/DateTime.h"
#include "platform/Clock.h"

namespace pawvilla {

class SteppedClock : public Clock {
public:
    // `start` is taken as local time whatever its kind.
    explicit SteppedClock(DateTime start, int64_t startUptimeMillis = 3'600'000, int framesPerSecond = 60);

    DateTime now() const override;
    int64_t uptimeMillis() const override;

    int framesPerSecond() const { return fps_; }
    // Seconds of one frame.
    double frameSeconds() const { return 1.0 / fps_; }
    // Moves wall time and uptime on by one frame.
    void stepFrame();
    int64_t frames() const { return frames_.load(); }

    // Time passed outside the frame loop: both wall time and uptime move.
    void advance(TimeSpan span);
    // The device clock was changed: only wall time moves.
    void jumpWall(TimeSpan span);
    // The device restarted: the uptime starts again from zero now.
    void reboot();
    // The uptime reads `millis` now (never below zero) and runs on from there.
    void setUptime(int64_t millis);

private:
    // Ticks of the frames stepped so far, computed from the count so that 1/60 s never drifts.
    int64_t frameTicks() const;

    int64_t startUtcTicks_;
    int64_t startUptime_;
    int fps_;
    std::atomic<int64_t> frames_{0};
    std::atomic<int64_t> extraWallTicks_{0};  // time away, in absolute time
    std::atomic<int64_t> jumpTicks_{0};       // device clock changes, on the local reading
    std::atomic<int64_t> extraUptimeTicks_{0};
};

}  // namespace pawvilla
