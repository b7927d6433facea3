/*
 * Plans sessions one after another: each start lies a randomly spread absence after the end of the
 * previous session, and each length is drawn anew. next() remembers its last plan, so sessions
 * come in order of time.
 */
#include "game/sim/SessionScheduler.h"

#include <algorithm>

#include "game/data/CloudSettings.h"

namespace pawvilla {

SessionScheduler::SessionScheduler(const PlayerProfile& player, DateTime firstStart, DateTime until,
                                   uint64_t seed)
    : player_(player), until_(until), random_(seed), firstStart_(firstStart) {}

DateTime SessionScheduler::returnTime(DateTime from, double returns) const {
    // The expected gap only changes on the hour, so the absence is walked an hour at a time.
    DateTime t = from;
    double left = returns;
    for (;;) {
        const double gap = double(CloudSettings::getDurationsBetweenSessions(t)) * player_.gapFactor;
        // On an exact hour the remainder is 0 and the step is a full hour, so the walk always
        // moves forward.
        const DateTime nextHour = t.addTicks(TimeSpan::TicksPerHour - t.ticks() % TimeSpan::TicksPerHour);
        const double minutes = (nextHour - t).totalMinutes();
        // With a 300-minute gap, 60 minutes cover 0.2 of a return; of 1.0, 0.8 is left for the
        // following hours.
        const double covered = minutes / gap;
        if (covered >= left) return t.addMinutes(left * gap);
        left -= covered;
        t = nextHour;
    }
}

std::optional<PlannedSession> SessionScheduler::next() {
    PlannedSession s;
    if (previous_) {
        const double returns =
            1.0 + double(random_.range(float(-player_.gapSpread), float(player_.gapSpread)));
        s.index = previous_->index + 1;
        s.start = returnTime(previous_->end(), returns);
    } else {
        s.start = firstStart_;
    }
    if (s.start >= until_) return std::nullopt;
    const double share = 1.0 + double(random_.range(float(-player_.gapSpread), float(player_.gapSpread)));
    // A session lasts at least half a minute.
    s.length = TimeSpan::fromMinutes(std::max(0.5, player_.sessionMinutes * share));
    previous_ = s;
    return s;
}

}  // namespace pawvilla
