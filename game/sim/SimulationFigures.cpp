/*
 * Adds up a run's daily figures and turns them into the ordered rows of the key-figures table. The
 * total methods each pass one field to the same summing template, and keyFigures divides those
 * totals by the recorded days, sessions or visits. Figures that describe the end of the run are
 * read from the last recorded day instead. Rows are added unconditionally, so any two runs give
 * the same names in the same order and can be matched by position.
 */
#include "game/sim/SimulationFigures.h"

namespace pawvilla {

namespace {
// T appears only as the return type, so it cannot be deduced and the caller must name it. The sum
// starts from T{}, which makes the total of no days 0.
template <typename T, typename F>
T sum(const std::vector<DayFigures>& days, F field) {
    T total{};
    for (const DayFigures& d : days) total += field(d);
    return total;
}
}  // namespace

int SimulationRun::totalVisits() const {
    return sum<int>(dayFigures, [](const DayFigures& d) { return d.visits; });
}
int SimulationRun::totalVisitsCutShort() const {
    return sum<int>(dayFigures, [](const DayFigures& d) { return d.visitsCutShort; });
}
int SimulationRun::totalSilverEarned() const {
    return sum<int>(dayFigures, [](const DayFigures& d) { return d.silverEarned; });
}
int SimulationRun::totalGoldEarned() const {
    return sum<int>(dayFigures, [](const DayFigures& d) { return d.goldEarned; });
}
int SimulationRun::totalRefills() const {
    return sum<int>(dayFigures, [](const DayFigures& d) { return d.refills; });
}
double SimulationRun::totalFoodUsed() const {
    return sum<double>(dayFigures, [](const DayFigures& d) { return d.foodUsed; });
}

std::vector<KeyFigure> keyFigures(const SimulationRun& run) {
    // The divisors count recorded days and sessions, and fall back to 1 so that an empty run
    // divides by 1 instead of 0.
    const double days = run.dayFigures.empty() ? 1.0 : double(run.dayFigures.size());
    const double sessions = run.sessionFigures.empty() ? 1.0 : double(run.sessionFigures.size());
    const SettingsIntent& in = run.intent;
    // An empty run gets a zeroed day here, because calling back() on an empty vector is undefined.
    const DayFigures last = run.dayFigures.empty() ? DayFigures{} : run.dayFigures.back();
    const int visits = run.totalVisits();
    const int coins = run.totalSilverEarned() + run.totalGoldEarned();

    std::vector<KeyFigure> f;
    // The returned reference points into the vector, and the next push_back may move its elements.
    // Finish with one row before adding the next, as the reassigned k below does.
    auto add = [&](std::string name, std::string unit, double value, int decimals) -> KeyFigure& {
        f.push_back(KeyFigure{std::move(name), std::move(unit), value, false, 0, decimals, Better::Neither});
        return f.back();
    };
    auto intend = [](KeyFigure& k, double intent) {
        k.hasIntent = true;
        k.intent = intent;
    };

    auto better = [](KeyFigure& k, Better b) { k.better = b; };
    const Better up = Better::Higher, down = Better::Lower;

    // How often the player plays is the player's; the settings only pace it.
    intend(add("Sessions per day", "sessions", double(run.totalSessions()) / days, 2), in.dailySessions);
    KeyFigure* k = &add("Visits per day", "visits", double(visits) / days, 1);
    intend(*k, in.visitsPerDay());
    better(*k, up);
    k = &add("Visits per session", "visits", double(visits) / sessions, 1);
    intend(*k, in.sessionCats);
    better(*k, up);
    k = &add("Coins earned per day (silver + gold)", "coins", double(coins) / days, 1);
    // Both coins count one for one, since the intended amount covers both: 100 coins with a gold
    // probability of 0.25 split into 75 silver and 25 gold in the two rows below.
    intend(*k, in.dailySilverCoins);
    better(*k, up);
    k = &add("Silver earned per day", "silver", double(run.totalSilverEarned()) / days, 1);
    intend(*k, in.silverPerDay());
    better(*k, up);
    k = &add("Gold earned per day", "gold", double(run.totalGoldEarned()) / days, 1);
    intend(*k, in.goldPerDay());
    better(*k, up);
    k = &add("Coins per visit", "coins", visits ? double(coins) / visits : 0.0, 2);
    intend(*k, in.coinsPerVisit);
    better(*k, up);
    // A visit cut short pays only for the minutes it lasted: the usual reason for the line above.
    better(add("Visits cut short by a newcomer", "%",
               visits ? 100.0 * run.totalVisitsCutShort() / visits : 0.0, 1),
           down);
    // Food and refills follow the visits: more is neither better nor worse in itself.
    add("Food eaten per day", "units", run.totalFoodUsed() / days, 1);
    add("Refills per day", "refills", double(run.totalRefills()) / days, 2);
    better(add("Items owned at the end", "items", last.itemsOwned, 0), up);
    better(add("Items placed at the end", "items", last.itemsPlaced, 0), up);
    better(add("Rooms owned at the end", "rooms", last.roomsOwned, 0), up);
    better(add("Distinct cats met", "cats", last.catsMet, 0), up);
    // Coins kept may be savings or nothing left worth buying.
    add("Silver in the wallet at the end", "silver", last.silverBalance, 0);
    add("Gold in the wallet at the end", "gold", last.goldBalance, 0);
    // The cats come sorted by visits, so the first has the highest count: 30 of 120 visits gives
    // 25%.
    const int top = run.cats.empty() ? 0 : run.cats.front().visits;
    // One cat taking most visits leaves the others unmet.
    better(add("Share of visits by the most frequent cat", "%", visits ? 100.0 * top / visits : 0.0, 1),
           down);
    return f;
}

}  // namespace pawvilla
