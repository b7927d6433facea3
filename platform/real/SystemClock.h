#pragma once
#include <atomic>

#include "platform/Clock.h"

namespace pawvilla {

// The machine's clock: local wall time, and time since boot counting suspend. A script may move
// the wall time the game sees, or start its uptime again, as a player's device would.
class SystemClock : public Clock {
public:
    DateTime now() const override;
    int64_t uptimeMillis() const override;

    // The game's wall clock moves by `span` from now on; the uptime does not.
    void jumpWall(TimeSpan span) { wallOffsetTicks_.fetch_add(span.ticks); }
    // The uptime the game sees starts again from zero now.
    void reboot();

private:
    int64_t machineUptimeMillis() const;

    std::atomic<int64_t> wallOffsetTicks_{0};
    std::atomic<int64_t> uptimeOffsetMillis_{0};
};

}  // namespace pawvilla
