#pragma once
// What one simulation measured, in plain numbers: per day, per session and per cat, with what
// the settings intend beside them. The report writer turns these into the page, the JSON and the
// CSV files; nothing here knows how they were produced.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace pawvilla {

// One simulated day: the 24 hours from the first launch's time of day on (day 1 starts at the
// first launch), so every day is a whole day.
struct DayFigures {
    int day = 0;  // from 1
    int sessions = 0;
    // Visits that began this day, and those of them another cat's arrival cut short.
    int visits = 0;
    int visitsCutShort = 0;
    // Coins paid by visits that began this day (their gifts, before the player collects them).
    int silverEarned = 0;
    int goldEarned = 0;
    // Coins the player collected from the gifts screen this day.
    int silverCollected = 0;
    int goldCollected = 0;
    // Food eaten from bowls and refills made this day.
    double foodUsed = 0;
    int refills = 0;
    // After the last session that began this day (held from the day before when none did).
    int itemsOwned = 0;
    int itemsPlaced = 0;
    int catsMet = 0;
    int roomsOwned = 0;
    int silverBalance = 0;
    int goldBalance = 0;
};

// A session belongs to the day it began, even when it ends after the next day has begun: what
// the player collected, refilled and bought in it and the state at its end count for that day.
struct SessionFigures {
    int index = 0;  // from 1
    int day = 0;
    DateTime start;
    double minutes = 0;
    // Visits that began on this session's day from its start until the next session of the day
    // began; the first session of a day also takes those since the day began, the last one those
    // until the day ends. The sessions of a day add up to the day's visits (a day without any
    // session has visits of no session).
    int visits = 0;
    int silverCollected = 0;
    int goldCollected = 0;
    int refills = 0;
    // What the player bought in this session, in order ("item Sofa", "food Bowl3", "room ...").
    std::vector<std::string> purchases;
};

struct CatFigures {
    int32_t id = 0;
    std::string name;
    int visits = 0;
};

// What the settings say a day should look like.
struct SettingsIntent {
    int dailySilverCoins = 0;     // "DailySilverCoinsAmount"
    int dailySessions = 0;        // "DailySessionCount"
    int sessionCats = 0;          // "SessionCatsSemiNumber"
    float probabilityGold = 0;    // "ProbabilityToGetGold"
    float coinsPerVisit = 0;      // the derived value: silver one visit should pay
    float visitMinutesByDay = 0;  // the derived visit duration at noon
    float paymentDeviation = 0;   // "PaymentDeviation"

    // Coins a day of visits should pay, split by the chance of gold.
    double silverPerDay() const { return dailySilverCoins * (1.0 - probabilityGold); }
    double goldPerDay() const { return dailySilverCoins * double(probabilityGold); }
    double visitsPerDay() const { return double(dailySessions) * sessionCats; }
};

struct SimulationRun {
    // "A" / "B" beside each other; the settings file's name for the page.
    std::string label;
    std::string settingsSource;
    // The values the file set (keys it did not name run on their defaults).
    std::map<std::string, std::string> settingsValues;
    std::string player;
    std::string playerDescription;
    uint64_t seed = 0;
    int days = 0;
    DateTime firstLaunch;
    std::string level;

    SettingsIntent intent;
    std::vector<DayFigures> dayFigures;
    std::vector<SessionFigures> sessionFigures;
    // Every roster cat that visited, most visits first (ties by id).
    std::vector<CatFigures> cats;
    // Ids of the items owned at the end, in catalogue order, and the rooms.
    std::vector<std::string> itemsOwned;
    std::vector<std::string> roomsOwned;
    // Steps of the player that the game did not let through, by session.
    std::vector<std::string> notes;

    // Totals over the whole run.
    int totalVisits() const;
    int totalVisitsCutShort() const;
    int totalSilverEarned() const;
    int totalGoldEarned() const;
    int totalRefills() const;
    double totalFoodUsed() const;
    int totalSessions() const { return int(sessionFigures.size()); }
};

// Which way a figure is better for the player, as the A/B table colours a change: more visits
// and coins are better, more visits cut short are worse, more food eaten is neither.
enum class Better { Higher, Lower, Neither };

// One line of the key-figures table.
struct KeyFigure {
    std::string name;
    std::string unit;
    double value = 0;
    // What the settings intend, when they say.
    bool hasIntent = false;
    double intent = 0;
    int decimals = 1;
    Better better = Better::Neither;
};

std::vector<KeyFigure> keyFigures(const SimulationRun& run);

}  // namespace pawvilla
