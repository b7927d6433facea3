/*
 * Holds wall time and uptime as two separate values that change only when a test sets or steps
 * them.
 */
#include "tests/support/FakeClock.h"

namespace pawvilla {

FakeClock::FakeClock() : FakeClock(DateTime::fromYmd(2026, 12, 22, 10, 0, 0, DateTimeKind::Local)) {}

FakeClock::FakeClock(DateTime localNow, int64_t uptimeMillis) : uptime_(uptimeMillis) {
    setNow(localNow);
}

void FakeClock::setNow(DateTime localNow) {
    now_ = DateTime::fromTicks(localNow.ticks(), DateTimeKind::Local);
}

void FakeClock::advance(TimeSpan span) {
    now_ = now_.add(span);
    // Whole milliseconds only: a span of 2.5 ms adds 2 here, while wall time takes all of it.
    uptime_ += span.ticks / TimeSpan::TicksPerMillisecond;
}

void FakeClock::jumpWall(TimeSpan span) {
    now_ = now_.add(span);
}

}  // namespace pawvilla
