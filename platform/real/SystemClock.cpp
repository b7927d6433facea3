/*
 * Reads the kernel's real-time and boot-time clocks and shifts each by its own atomic offset, so
 * moving the wall time leaves the uptime alone.
 */
#include "platform/real/SystemClock.h"

#include <time.h>

namespace pawvilla {

DateTime SystemClock::now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return DateTime::localFromUnix(ts.tv_sec, ts.tv_nsec / 100).addTicks(wallOffsetTicks_.load());
}

int64_t SystemClock::machineUptimeMillis() const {
    // BOOTTIME keeps counting while the machine sleeps, as the clock guard needs.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return -1;
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

int64_t SystemClock::uptimeMillis() const {
    const int64_t machine = machineUptimeMillis();
    return machine < 0 ? machine : machine - uptimeOffsetMillis_.load();
}

void SystemClock::reboot() {
    const int64_t machine = machineUptimeMillis();
    // If the machine reads 90,000 ms here, uptimeMillis gives 5,000 at 95,000; a failed read keeps
    // the old offset.
    if (machine >= 0) uptimeOffsetMillis_.store(machine);
}

}  // namespace pawvilla
