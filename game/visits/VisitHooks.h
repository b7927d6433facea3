#pragma once
// What the visit records and the visit model ask of features built on their own (the hotel
// rating, the notification planner). Each feature sets its hook when it starts; a hook left
// empty is skipped.
#include <functional>

namespace pawvilla {

struct VisitHooks {
    // A cat made its first visit ever: the visitors part of the hotel rating changes.
    std::function<void()> recomputeVisitorsRating;
    // The game's second visit has happened: the reminder planned for it is no longer needed.
    std::function<void()> cancelSecondVisitorNotification;
};

VisitHooks& visitHooks();
// Empties every hook (tests start from nothing; features register again).
void resetVisitHooks();

}  // namespace pawvilla
