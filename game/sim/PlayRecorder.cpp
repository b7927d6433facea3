/*
 * Turns the game's store writes into figures per day and per session. visitsWritten compares each
 * readable visit list with open_, the visits last seen, and passes new ones to arrival, which also
 * books the food that foodWritten has gathered. giftsWritten looks into open_ to credit earnings
 * to the day the paying visit began. Collected coins, refills and purchases go to the latest
 * session, so sessionStarted has to come before them. fill only copies and derives, so finish (or
 * sessionEnded) must run first or pending food is missing.
 */
#include "game/sim/PlayRecorder.h"

#include <algorithm>

#include "game/data/CatVisit.h"
#include "game/data/Gift.h"
#include "game/data/StoredDataError.h"

namespace pawvilla {
namespace {

std::optional<std::vector<CatVisit>> readVisits(const std::string& text) {
    try {
        return CatVisitContainer::fromJson(text).visits;
    } catch (const StoredDataError&) {
        return std::nullopt;
    }
}

std::optional<std::vector<Gift>> readGifts(const std::string& text) {
    try {
        return GiftContainer::fromJson(text).gifts;
    } catch (const StoredDataError&) {
        return std::nullopt;
    }
}

}  // namespace

// At least one day is kept, because dayOf clamps to 1..size and its result indexes days_ and
// snapshots_.
PlayRecorder::PlayRecorder(DateTime firstLaunch, int days)
    : firstLaunch_(firstLaunch), days_(size_t(std::max(1, days))), snapshots_(size_t(std::max(1, days))) {
    for (size_t i = 0; i < days_.size(); ++i) days_[i].day = int(i) + 1;
    lastArrival_ = firstLaunch;
}

// Days are 24-hour spans from the first launch, not calendar dates: 23 hours after it is day 1, 25
// hours is day 2. Times outside the run count for the first or last day.
int PlayRecorder::dayOf(const DateTime& t) const {
    const double d = (t - firstLaunch_).totalDays();
    return std::clamp(int(d < 0 ? 0 : d) + 1, 1, int(days_.size()));
}

DayFigures& PlayRecorder::day(const DateTime& t) {
    return days_[size_t(dayOf(t) - 1)];
}

void PlayRecorder::arrival(int32_t catId, const DateTime& start) {
    DayFigures& d = day(start);
    ++d.visits;
    ++visitsSeen_;
    ++perCat_[catId];
    // emplace keeps an existing entry, so later visits, or a cat listed by catsMetBefore, do not
    // move the first meeting.
    firstVisit_.emplace(catId, start);
    arrivals_.push_back(start);
    // The food taken just before a visit is recorded is the food that visit eats.
    d.foodUsed += pendingFood_;
    pendingFood_ = 0;
    lastArrival_ = start;
}

void PlayRecorder::visitsAtStart(const std::string& text) {
    open_.clear();
    if (const auto visits = readVisits(text)) {
        for (const CatVisit& v : *visits) {
            // A visit with an unreadable end is still remembered, so that the next write does not
            // take it for a new arrival.
            DateTime end = DateTime::maxValue();
            try {
                end = v.getVisitEndTime();
            } catch (const StoredDataError&) {
            }
            open_[v.cat_id] = OpenVisit{v.space_id, v.visit_end_time, firstLaunch_, end};
        }
    }
}

void PlayRecorder::visitsWritten(const std::string&, const std::string& after) {
    const auto visits = readVisits(after);
    // open_ stays as it was after an unreadable list, so the next readable one is compared with
    // the last good state.
    if (!visits) return;
    std::map<int32_t, OpenVisit> now;
    std::vector<std::pair<int32_t, OpenVisit>> newcomers;
    for (const CatVisit& v : *visits) {
        OpenVisit o{v.space_id, v.visit_end_time, {}, {}};
        auto known = open_.find(v.cat_id);
        // Same cat, cell and end text mean the same visit, which keeps its recorded start; a
        // change in cell or end makes it a new arrival.
        if (known != open_.end() && known->second.cell == o.cell && known->second.endText == o.endText) {
            o = known->second;
        } else {
            try {
                o.end = v.getVisitEndTime();
            } catch (const StoredDataError&) {
                continue;
            }
            // The start is worked back from the end: a 20-minute visit ending at 12:30 began at
            // 12:10.
            o.start = o.end.addMinutes(-double(v.visit_time_minutes));
            arrival(v.cat_id, o.start);
            newcomers.emplace_back(v.cat_id, o);
        }
        now[v.cat_id] = o;
    }
    // A visit that goes in the same write that brings a cat onto its cell (or brings its own cat
    // elsewhere) before its end was cut short by the newcomer, and paid only for its minutes.
    for (const auto& [cat, old] : open_) {
        auto still = now.find(cat);
        if (still != now.end() && still->second.cell == old.cell && still->second.endText == old.endText)
            continue;
        for (const auto& [newCat, newcomer] : newcomers) {
            // With an old visit ending at 12:30, a newcomer starting at 12:10 cuts it short, one
            // starting at 12:30 does not. The break counts the old visit once however many
            // newcomers match.
            if ((newcomer.cell == old.cell || newCat == cat) && newcomer.start < old.end) {
                ++day(old.start).visitsCutShort;
                break;
            }
        }
    }
    open_ = std::move(now);
}

void PlayRecorder::giftsWritten(const std::string& before, const std::string& after) {
    const auto old = readGifts(before);
    const auto gifts = readGifts(after);
    if (!old || !gifts) return;
    // Only an appended tail is income: going from three gifts to five with the first three equal
    // books two. Emptying the list is a collection; other changes book nothing.
    if (gifts->size() > old->size() && std::equal(old->begin(), old->end(), gifts->begin())) {
        for (size_t i = old->size(); i < gifts->size(); ++i) {
            const Gift& g = (*gifts)[i];
            // The visit paying is still among those in progress when its gift is written.
            auto v = open_.find(g.cat_id);
            // Without an open visit for the cat, the latest arrival's day is used, or day 1 before
            // any arrival.
            DayFigures& d = day(v != open_.end() ? v->second.start : lastArrival_);
            d.silverEarned += g.money;
            d.goldEarned += g.gold;
        }
    } else if (gifts->empty() && !old->empty() && !sessions_.empty()) {
        int silver = 0, gold = 0;
        for (const Gift& g : *old) {
            silver += g.money;
            gold += g.gold;
        }
        SessionFigures& s = sessions_.back();
        s.silverCollected += silver;
        s.goldCollected += gold;
        DayFigures& d = days_[size_t(s.day - 1)];
        d.silverCollected += silver;
        d.goldCollected += gold;
    }
}

void PlayRecorder::foodWritten(float before, float after) {
    // Rises are not meals, and drops while acting_ is set are left out. A level written below zero
    // counts as zero, so 3 to -1 is 3 eaten.
    if (acting_ || !(after < before)) return;
    pendingFood_ += double(before) - double(std::max(0.0f, after));
}

void PlayRecorder::sessionStarted(const DateTime& start) {
    SessionFigures s;
    s.index = int(sessions_.size()) + 1;
    s.day = dayOf(start);
    s.start = start;
    sessions_.push_back(s);
    ++days_[size_t(s.day - 1)].sessions;
}

void PlayRecorder::sessionEnded(const DateTime& end) {
    if (!sessions_.empty()) sessions_.back().minutes = (end - sessions_.back().start).totalMinutes();
    finish();
}

void PlayRecorder::finish() {
    // Food eaten by a visit that was refused afterwards stays eaten; it counts for the last day seen.
    if (pendingFood_ > 0) {
        day(lastArrival_).foodUsed += pendingFood_;
        // Clearing the amount makes a repeated call harmless.
        pendingFood_ = 0;
    }
}

void PlayRecorder::refilled(const DateTime& at) {
    if (sessions_.empty()) {
        ++day(at).refills;
        return;
    }
    // The session's starting day takes the refill even past a day boundary; `at` matters only when
    // no session exists.
    ++sessions_.back().refills;
    ++days_[size_t(sessions_.back().day - 1)].refills;
}

void PlayRecorder::purchased(const std::string& what) {
    if (!sessions_.empty()) sessions_.back().purchases.push_back(what);
}

void PlayRecorder::snapshot(const DateTime& at, int itemsOwned, int itemsPlaced, int roomsOwned, int silver,
                            int gold) {
    // The session's day, like the coins collected in it, even when it ends after the boundary.
    const int d = sessions_.empty() ? dayOf(at) : sessions_.back().day;
    // A later snapshot of the same day replaces the earlier one.
    snapshots_[size_t(d - 1)] = Snapshot{itemsOwned, itemsPlaced, roomsOwned, silver, gold};
}

void PlayRecorder::catsMetBefore(const std::vector<int32_t>& ids) {
    // A day before the launch puts these cats in catsMet from day 1 without counting a visit.
    for (int32_t id : ids) firstVisit_.emplace(id, firstLaunch_.addDays(-1));
}

void PlayRecorder::fill(SimulationRun& run, const std::map<int32_t, std::string>& catNames) const {
    run.dayFigures = days_;
    Snapshot held;
    for (size_t i = 0; i < run.dayFigures.size(); ++i) {
        // Days without a snapshot repeat the last one: with snapshots on days 1 and 4, days 2 and
        // 3 show day 1's holdings. Days before the first snapshot show the defaults.
        if (snapshots_[i]) held = *snapshots_[i];
        DayFigures& d = run.dayFigures[i];
        d.itemsOwned = held.itemsOwned;
        d.itemsPlaced = held.itemsPlaced;
        d.roomsOwned = held.roomsOwned;
        d.silverBalance = held.silver;
        d.goldBalance = held.gold;
        const DateTime dayEnd = firstLaunch_.addDays(double(i) + 1);
        // The count is cumulative, and the strict comparison agrees with dayOf: a cat first met
        // exactly 24 hours after launch belongs to day 2.
        d.catsMet = int(std::count_if(firstVisit_.begin(), firstVisit_.end(),
                                      [&](const auto& f) { return f.second < dayEnd; }));
    }

    // Each session takes the visits of its day from its start to the next session of that day
    // (the first one of a day from the day's start, the last one to the day's end), so that the
    // sessions of a day add up to the day.
    run.sessionFigures = sessions_;
    // Relies on sessions being stored in time order. With sessions at hours 9 and 15 of a day,
    // visits at hours 7 and 14 go to the first and one at hour 15 to the second. Visits on a day
    // without sessions go to none.
    for (size_t i = 0; i < run.sessionFigures.size(); ++i) {
        const SessionFigures& s = run.sessionFigures[i];
        const bool firstOfDay = i == 0 || run.sessionFigures[i - 1].day != s.day;
        const bool lastOfDay = i + 1 == run.sessionFigures.size() || run.sessionFigures[i + 1].day != s.day;
        const DateTime from = firstOfDay ? DateTime::minValue() : s.start;
        const DateTime to = lastOfDay ? DateTime::maxValue() : run.sessionFigures[i + 1].start;
        run.sessionFigures[i].visits =
            int(std::count_if(arrivals_.begin(), arrivals_.end(),
                              [&](const DateTime& a) { return a >= from && a < to && dayOf(a) == s.day; }));
    }

    run.cats.clear();
    for (const auto& [id, visits] : perCat_) {
        auto name = catNames.find(id);
        run.cats.push_back({id, name != catNames.end() ? name->second : "Cat " + std::to_string(id), visits});
    }
    // Most visits first; equal counts are ordered by the lower id, so the order is fully
    // determined.
    std::stable_sort(run.cats.begin(), run.cats.end(), [](const CatFigures& a, const CatFigures& b) {
        return a.visits != b.visits ? a.visits > b.visits : a.id < b.id;
    });
}

}  // namespace pawvilla
