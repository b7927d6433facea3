#pragma once
// Turns what the game writes into the figures of a simulation. Visits are counted when they
// appear in the visits in progress (at the moment they began, which during a replay lies in the
// past); each coin gift added to the money jar belongs to the visit of its cat that is ending,
// and so to the day that visit began; food taken from a bowl belongs to the visit that follows
// it. What the player does (collecting, refilling, buying) is told by the player.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/sim/SimulationFigures.h"

namespace pawvilla {

class PlayRecorder {
public:
    PlayRecorder(DateTime firstLaunch, int days);

    int dayOf(const DateTime& t) const;

    // --- the save as the game writes it ---
    // The visits in progress when the simulation begins: they began before it.
    void visitsAtStart(const std::string& text);
    void visitsWritten(const std::string& before, const std::string& after);
    void giftsWritten(const std::string& before, const std::string& after);
    void foodWritten(float before, float after);

    // --- the player ---
    void sessionStarted(const DateTime& start);
    void sessionEnded(const DateTime& end);
    // After the closing look at the end: food still waiting for its visit counts as eaten.
    void finish();
    // Food written while the player changes a bowl's food or moves rooms is not eaten.
    void setPlayerActing(bool acting) { acting_ = acting; }
    void refilled(const DateTime& at);
    void purchased(const std::string& what);
    // The state at the end of a session: it holds for the rest of its day.
    void snapshot(const DateTime& at, int itemsOwned, int itemsPlaced, int roomsOwned, int silver, int gold);
    // Cats that had visited before the simulation began (a save given to start from).
    void catsMetBefore(const std::vector<int32_t>& ids);

    // The figures so far; `catName` names the cats.
    void fill(SimulationRun& run, const std::map<int32_t, std::string>& catNames) const;
    const std::map<int32_t, int>& visitsPerCat() const { return perCat_; }
    int visitsSeen() const { return visitsSeen_; }

private:
    struct OpenVisit {
        std::string cell;
        std::string endText;
        DateTime start;
        DateTime end;
    };
    struct Snapshot {
        int itemsOwned = 0, itemsPlaced = 0, roomsOwned = 0, silver = 0, gold = 0;
    };

    DayFigures& day(const DateTime& t);
    void arrival(int32_t catId, const DateTime& start);

    DateTime firstLaunch_;
    std::vector<DayFigures> days_;
    std::vector<SessionFigures> sessions_;
    std::vector<DateTime> arrivals_;  // every visit's start, in the order seen
    std::map<int32_t, OpenVisit> open_;
    std::map<int32_t, int> perCat_;
    std::map<int32_t, DateTime> firstVisit_;
    std::vector<std::optional<Snapshot>> snapshots_;  // per day, the last one of the day
    double pendingFood_ = 0;
    DateTime lastArrival_;
    bool acting_ = false;
    int visitsSeen_ = 0;
};

}  // namespace pawvilla
