#pragma once
#include "platform/Clock.h"

namespace pawvilla {

// The machine's clock: local wall time, and time since boot counting suspend.
class SystemClock : public Clock {
public:
    DateTime now() const override;
    int64_t uptimeMillis() const override;
};

}  // namespace pawvilla
