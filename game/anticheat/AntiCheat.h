#pragma once
// The clock guard. Cats visit and pay, gifts and offers come due by the wall clock, so a player
// could move the device's clock forward to have everything happen at once. The guard compares
// the wall-clock time since the last session end with the time the device itself measured
// (its uptime, which a clock change does not touch); when they differ by more than two minutes
// it moves every stored time by the difference, so the change gains nothing. A later change back
// is measured the same way and moves everything back.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "engine/Component.h"

namespace pawvilla {

// Milliseconds since the device booted, counting time asleep; none when the system cannot tell.
class IUptimeGetter {
public:
    virtual ~IUptimeGetter() = default;
    virtual std::optional<int64_t> getUptime() = 0;
};

// The uptime of the platform's clock (on Linux the boot-time clock, which counts sleep).
class ClockUptimeGetter final : public IUptimeGetter {
public:
    std::optional<int64_t> getUptime() override;
};

class AntiCheatFactory {
public:
    // The game's uptime source: the platform's clock, which the host chose.
    static std::shared_ptr<IUptimeGetter> getUptimeGetter();
};

class AntiCheat : public Component {
public:
    // Differences up to this many minutes are the two clocks' own drift, not a change.
    static constexpr double kToleranceMinutes = 2.0;

    // Taken from the factory on first use; a test may set its own.
    std::shared_ptr<IUptimeGetter> uptimeGetter;

    IUptimeGetter& getUptimeGetter();

    // Measures the clock change since the last session end and corrects for it; the minutes
    // moved, or none when nothing was moved.
    std::optional<double> calcTimeshift();
    // Moves every stored time by `timediff` minutes (positive: the clock was moved forward) and
    // stores a new session end at `now` with `uptime`. Visits are closed as of `sessionEnd`
    // first. A stored time that cannot be read is left as it is (and logged).
    static void fixSavedTimes(double timediff, const DateTime& sessionEnd, const DateTime& now,
                              int64_t uptime);
    // Moves the event time `eventName` (stored under its name + "_time"); one never set stays so.
    static void fixEventTime(const std::string& eventName, double timediff);
    // `date` moved by `minutes`, clamped to the calendar's range, of the same kind.
    static DateTime shifted(const DateTime& date, double minutes);

    // Runs when the scene opens (before the scene's other parts replay the time away) and after
    // every return from the background.
    void awake() override;
    void onResume() override;
};

}  // namespace pawvilla
