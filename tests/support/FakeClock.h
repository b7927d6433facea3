#pragma once
// A clock moved by hand. `advance` moves wall time and uptime together (time really passed);
// `jumpWall` moves wall time only (the player changed the device clock).
#include <cstdint>

#include "base/DateTime.h"
#include "platform/Clock.h"

namespace pawvilla {

class FakeClock : public Clock {
public:
    // 2026-12-22 10:00 local, one hour after boot.
    FakeClock();
    explicit FakeClock(DateTime localNow, int64_t uptimeMillis = 3'600'000);

    DateTime now() const override { return now_; }
    int64_t uptimeMillis() const override { return uptime_; }

    // The value is taken as local time whatever its kind.
    void setNow(DateTime localNow);
    void setUptimeMillis(int64_t millis) { uptime_ = millis; }

    void advance(TimeSpan span);
    void advanceSeconds(double seconds) { advance(TimeSpan::fromSeconds(seconds)); }
    void advanceMinutes(double minutes) { advance(TimeSpan::fromMinutes(minutes)); }
    void advanceHours(double hours) { advance(TimeSpan::fromHours(hours)); }
    void advanceDays(double days) { advance(TimeSpan::fromDays(days)); }

    void jumpWall(TimeSpan span);
    void jumpWallSeconds(double seconds) { jumpWall(TimeSpan::fromSeconds(seconds)); }

private:
    DateTime now_;
    int64_t uptime_ = 0;
};

}  // namespace pawvilla
