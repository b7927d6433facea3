#pragma once
// A holiday pack: items offered in the shop from a day of the year until another one. The days
// are authored without a year; the year is worked out from today (an end in January follows a
// start in December).
#include <optional>
#include <string>

#include "base/DateTime.h"

namespace pawvilla {

// A day of the year, with the full date it falls on.
struct Date {
    int mouth = 1;  // 1..12
    int day = 1;
    DateTime date;  // derived: midnight of the day, no zone
    // The day belongs to the year after the current one.
    bool nextYear = false;

    Date() = default;
    // The month and day of `from`.
    explicit Date(const DateTime& from);
    Date(int mouth, int day);

    // The current year, plus one when `nextYear` is set and either no start is given or the
    // start is not later than today.
    int getYear(const std::optional<DateTime>& startDate = std::nullopt) const;
    Date& update(const std::optional<DateTime>& startDate = std::nullopt);

    // Compare the date parts of `date`.
    bool operator>=(const Date& o) const { return date.date() >= o.date.date(); }
    bool operator<=(const Date& o) const { return date.date() <= o.date.date(); }
    bool operator>(const Date& o) const { return date.date() > o.date.date(); }
    bool operator<(const Date& o) const { return date.date() < o.date.date(); }
};

struct HolidayPack {
    std::string holidayId;
    Date start;
    Date end;
    std::string message;  // a localisation key

    // Refreshes the start, then the end relative to the new start.
    void update();
};

}  // namespace pawvilla
