#include "platform/real/SystemClock.h"

#include <time.h>

namespace pawvilla {

DateTime SystemClock::now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return DateTime::localFromUnix(ts.tv_sec, ts.tv_nsec / 100);
}

int64_t SystemClock::uptimeMillis() const {
    // BOOTTIME keeps counting while the machine sleeps, as the clock guard needs.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return -1;
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

}  // namespace pawvilla
