#include "platform/SteppedClock.h"

#include <algorithm>

namespace pawvilla {

SteppedClock::SteppedClock(DateTime start, int64_t startUptimeMillis, int framesPerSecond)
    : startUtcTicks_(start.ticks() - localOffsetAtLocal(start.ticks())),
      startUptime_(startUptimeMillis),
      fps_(framesPerSecond > 0 ? framesPerSecond : 60) {}

// Multiplying before dividing leaves under one tick of rounding in total, not per frame: 60 frames
// at 60 per second give exactly TicksPerSecond.
int64_t SteppedClock::frameTicks() const {
    return frames_.load() * TimeSpan::TicksPerSecond / fps_;
}

DateTime SteppedClock::now() const {
    // Time runs on in absolute time and is read as local time, as the machine's clock is: a
    // night that springs forward skips the missing hour instead of showing times that never
    // happen. A changed device clock moves the local reading, as on the desktop.
    const int64_t utc = startUtcTicks_ + frameTicks() + extraWallTicks_.load();
    return DateTime::fromTicks(utc + localOffsetAtUtc(utc) + jumpTicks_.load(), DateTimeKind::Local);
}

int64_t SteppedClock::uptimeMillis() const {
    return startUptime_ + (frameTicks() + extraUptimeTicks_.load()) / TimeSpan::TicksPerMillisecond;
}

void SteppedClock::stepFrame() {
    frames_.fetch_add(1);
}

void SteppedClock::advance(TimeSpan span) {
    extraWallTicks_.fetch_add(span.ticks);
    extraUptimeTicks_.fetch_add(span.ticks);
}

void SteppedClock::jumpWall(TimeSpan span) {
    jumpTicks_.fetch_add(span.ticks);
}

void SteppedClock::reboot() {
    setUptime(0);
}

void SteppedClock::setUptime(int64_t millis) {
    extraUptimeTicks_.fetch_add((std::max<int64_t>(millis, 0) - uptimeMillis()) *
                                TimeSpan::TicksPerMillisecond);
}

}  // namespace pawvilla
