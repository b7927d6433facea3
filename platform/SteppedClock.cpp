#include "platform/SteppedClock.h"

namespace pawvilla {

SteppedClock::SteppedClock(DateTime start, int64_t startUptimeMillis, int framesPerSecond)
    : startTicks_(start.ticks()),
      startUptime_(startUptimeMillis),
      fps_(framesPerSecond > 0 ? framesPerSecond : 60) {}

int64_t SteppedClock::frameTicks() const {
    return frames_.load() * TimeSpan::TicksPerSecond / fps_;
}

DateTime SteppedClock::now() const {
    return DateTime::fromTicks(startTicks_ + frameTicks() + extraWallTicks_.load(), DateTimeKind::Local);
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
    extraWallTicks_.fetch_add(span.ticks);
}

void SteppedClock::reboot() {
    extraUptimeTicks_.fetch_sub(uptimeMillis() * TimeSpan::TicksPerMillisecond);
}

}  // namespace pawvilla
