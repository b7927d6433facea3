#pragma once
// The visit decision: does this cat, at this moment, visit this item, and if so on which cell,
// with which animation and for how long? It is the only way a visit comes into being. It passes
// fixed gates (days and sessions since the first launch, the cat's daily limit, the special
// guests' limits and rules), draws a random score with three preference terms (how crowded the
// house is against the cat's sociability, how good the nearest food is against its temperament,
// how the kind of item suits the temperament) and compares it with "VisitThreshold". A positive
// decision takes the cat's share of food from the nearest bowl, records the visit and seats the
// cat.
#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/cats/Cat.h"
#include "game/goods/ItemWithCells.h"

namespace pawvilla {

// The item-kind preference: -1, 0 or +1 by temperament and the item's activity.
int goodsLikeTerm(Temperament temperament, ActivityType activity);

// The sociability term: largest ("SociabilityEffect") when the cats present number
// (maxVisitors - 1) * sociability / 100, falling by effect / (maxVisitors - 1) per cat more or
// less. Undefined for a house of one (maxVisitors 1); the decision then refuses unforced visits.
float sociabilityTerm(float effect, int32_t maxVisitors, int32_t sociability, int32_t activeCats);

// The food term: a choleric cat likes cheap food, every other temperament dear food, measured
// by `bowlPrice` against the reference food's price.
float foodTerm(float effect, Temperament temperament, float bowlPrice, float referencePrice);

// Steps 2 and 3 of the decision alone: whether the days since the first launch and the session
// number let the cat come at all. Nothing is drawn or changed.
struct LaunchDelays {
    int64_t daysSinceFirstLaunch = -1;  // -1 before the first launch is stored
    // Counted from the earliest date when no first launch is stored, so any wait is over.
    double hoursSinceFirstLaunch = 0;
    int64_t session = 0;
    static LaunchDelays at(const DateTime& currentTime);
    bool letIn(const Cat& cat) const {
        return daysSinceFirstLaunch >= cat.delay_day && session >= int64_t(cat.delay_session) + 1;
    }
    // Step 5's first gate for special guests that come unforced: the hours every guest waits
    // after the first launch ("UniqueCatsDelay").
    bool guestsWaitOver() const;
};

// While one lives, `LaunchDelays::at` answers for its moment from what it read once: an attempt
// asks for every candidate, and the first launch and the session number cannot change meanwhile.
class HeldLaunchDelays {
public:
    explicit HeldLaunchDelays(const DateTime& currentTime);
    ~HeldLaunchDelays();
    HeldLaunchDelays(const HeldLaunchDelays&) = delete;
    HeldLaunchDelays& operator=(const HeldLaunchDelays&) = delete;
    const LaunchDelays& delays() const { return delays_; }
    // The held delays for this moment, if any.
    static const LaunchDelays* find(const DateTime& currentTime);

private:
    DateTime at_;
    LaunchDelays delays_;
    const HeldLaunchDelays* outer_;
};

// `activeCats`: the cats present at `currentTime` (forced callers pass 0). `currentTime` lies in
// the past while the visit generator replays an absence. A forced visit skips the daily limit,
// the guests' limits and rules, the score and the need for food, and may take an occupied cell
// when none is free; the delays after the first launch still apply. `animations` restricts the
// animation choice: never these (`blackList`) or only these; null restricts nothing.
bool tryToVisit(const Cat& cat, ItemWithCells& item, int32_t activeCats, const DateTime& currentTime,
                bool force, const std::vector<std::string>* animations, bool blackList);

// The guest that imitates other cats, the sulking guest and the floating guest.
inline constexpr int32_t kImitatingGuestId = 1011;
inline constexpr int32_t kSulkingGuestId = 1007;
inline constexpr int32_t kFloatingGuestId = 1017;
// The food every other food is measured against.
inline constexpr char kReferenceBowlId[] = "Bowl4";

}  // namespace pawvilla
