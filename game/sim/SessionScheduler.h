#pragma once
// When a simulated player opens the game. The settings say how long a player is expected to stay
// away ("DurationBetweenSessions", and "NightDurationBetweenSessions" from 01:00 to 05:59): the
// scheduler treats that gap as the pace of returns at each moment, so an absence that starts in
// the evening moves slowly through the night hours. With the defaults (300 minutes by day, 1000
// by night) that makes 19 h / 5 h + 5 h / 16.7 h, about 4.1 sessions a day, against the
// "DailySessionCount" of 4.
//
// The gaps are read through the game's own derived value at each moment, so a settings file that
// changes them changes the schedule. Draws come from the scheduler's own source, seeded once:
// the game's draws never move the schedule.
#include <cstdint>
#include <optional>

#include "base/DateTime.h"
#include "base/Random.h"
#include "game/sim/PlayerProfile.h"

namespace pawvilla {

struct PlannedSession {
    int index = 0;  // from 0
    DateTime start;
    TimeSpan length;
    DateTime end() const { return start + length; }
};

class SessionScheduler {
public:
    // Sessions start from `firstStart` (the first launch) until `until` (exclusive).
    SessionScheduler(const PlayerProfile& player, DateTime firstStart, DateTime until, uint64_t seed);

    // The next session, or none once the next one would start at or after `until`.
    std::optional<PlannedSession> next();

    // The moment an absence that begins at `from` ends, when the player comes back after
    // `returns` expected gaps (1: one gap, as the settings expect it at each moment).
    DateTime returnTime(DateTime from, double returns) const;

private:
    PlayerProfile player_;
    DateTime until_;
    Random random_;
    std::optional<PlannedSession> previous_;
    DateTime firstStart_;
};

}  // namespace pawvilla
