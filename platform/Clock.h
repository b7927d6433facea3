#pragma once
// Wall clock and uptime. `now()` is the device's local time (kind Local); `uptimeMillis()` counts
// milliseconds since boot including sleep, so a change of the wall clock can be told apart from
// time that really passed; it is negative when the system cannot tell.
#include <cstdint>

#include "base/DateTime.h"

namespace pawvilla {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    virtual int64_t uptimeMillis() const = 0;
};

}  // namespace pawvilla
