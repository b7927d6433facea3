#pragma once
// Calendar date-time with 100 ns ticks since 0001-01-01 00:00:00, a kind, and the 64-bit binary
// form that every stored date uses. Times taken from the clock are local; the binary form of a
// local time holds the same instant in UTC, so a save stays right when the player travels.
#include <cstdint>
#include <optional>
#include <string>

namespace pawvilla {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    static TimeSpan fromSeconds(double s);
    static TimeSpan fromMinutes(double m);
    static TimeSpan fromHours(double h);
    static TimeSpan fromDays(double d);
    static TimeSpan fromMilliseconds(double ms);

    // Whole units, truncated toward zero.
    int64_t days() const { return ticks / TicksPerDay; }
    int64_t hours() const { return (ticks / TicksPerHour) % 24; }
    // Fractional totals.
    double totalDays() const { return double(ticks) / TicksPerDay; }
    double totalHours() const { return double(ticks) / TicksPerHour; }
    double totalMinutes() const { return double(ticks) / TicksPerMinute; }
    double totalSeconds() const { return double(ticks) / TicksPerSecond; }
    double totalMilliseconds() const { return double(ticks) / TicksPerMillisecond; }

    TimeSpan operator-() const { return {-ticks}; }
    TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;

    constexpr DateTime() = default;
    // Ticks outside the calendar's range are clamped.
    static DateTime fromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime fromYmd(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime minValue() { return {}; }
    static DateTime maxValue() { return fromTicks(MaxTicks); }

    // Converts a UTC instant (seconds since 1970 plus 100 ns remainder) to local time with the
    // system's time-zone rules.
    static DateTime localFromUnix(int64_t unixSeconds, int64_t extraTicks = 0);

    int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    bool isMin() const { return ticks_ == MinTicks; }
    bool isMax() const { return ticks_ == MaxTicks; }

    // The 64-bit binary form: tick count in bits 0-61, kind in bits 62-63. A local value is
    // stored as the same instant in UTC, using the offset that applied at that local time.
    int64_t toBinary() const;
    // A local value is converted back with the offset that applies at the stored instant now.
    static DateTime fromBinary(int64_t data);

    // Seconds since 1970 of this value taken as a UTC instant (a local value is converted first).
    int64_t toUnixSeconds() const;
    DateTime toLocal() const;
    DateTime toUtc() const;

    // Arithmetic keeps the kind. Fractional amounts are rounded to whole milliseconds.
    DateTime addTicks(int64_t t) const { return fromTicks(ticks_ + t, kind_); }
    DateTime add(TimeSpan s) const { return addTicks(s.ticks); }
    DateTime addMilliseconds(double v) const;
    DateTime addSeconds(double v) const;
    DateTime addMinutes(double v) const;
    DateTime addHours(double v) const;
    DateTime addDays(double v) const;

    DateTime date() const { return fromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return int((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int minute() const { return int((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int second() const { return int((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int millisecond() const { return int((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    // 0 = Sunday ... 6 = Saturday.
    int dayOfWeek() const { return int((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int dayOfYear() const;
    TimeSpan timeOfDay() const { return {ticks_ % TimeSpan::TicksPerDay}; }

    TimeSpan operator-(const DateTime& o) const { return {ticks_ - o.ticks_}; }
    DateTime operator+(TimeSpan s) const { return add(s); }
    DateTime operator-(TimeSpan s) const { return add(-s); }
    // Comparisons look at the ticks only, whatever the kinds.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // "2026-12-22T10:00:00" (seconds precision; milliseconds added when not zero).
    std::string toIsoString() const;
    // Accepts "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" and "YYYY-MM-DDTHH:MM:SS" (a blank may stand for T).
    static std::optional<DateTime> parseIso(const std::string& text, DateTimeKind kind = DateTimeKind::Local);

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

private:
    constexpr DateTime(int64_t t, DateTimeKind k) : ticks_(t), kind_(k) {}
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// UTC offset, in ticks, that applied at a local wall time (system time-zone rules).
int64_t localOffsetAtLocal(int64_t localTicks);
// UTC offset, in ticks, that applies at a UTC instant.
int64_t localOffsetAtUtc(int64_t utcTicks);

}  // namespace pawvilla
