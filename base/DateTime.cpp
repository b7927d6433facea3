#include "base/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace pawvilla {
namespace {

constexpr int64_t LocalMask = int64_t(0x8000000000000000ULL);
constexpr int64_t KindShift = 62;
constexpr int64_t TicksMask = 0x3FFFFFFFFFFFFFFFLL;
constexpr int64_t TicksCeiling = 0x4000000000000000LL;

// Days since 0001-01-01 for a proleptic Gregorian date.
int64_t daysFromCivil(int y, int m, int d) {
    static const int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t yy = y - 1;
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + cumulative[m - 1] + (d - 1);
    if (m > 2 && DateTime::isLeapYear(y)) days += 1;
    return days;
}

struct Civil {
    int year, month, day, dayOfYear;
};

Civil civilFromDays(int64_t n) {
    // n: days since 0001-01-01.
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    int year = int(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int doy = int(n);  // 0-based
    int month = 1;
    while (true) {
        int dim = DateTime::daysInMonth(year, month);
        if (doy - (daysFromCivil(year, month, 1) - daysFromCivil(year, 1, 1)) < dim) break;
        ++month;
    }
    int day = int(doy - (daysFromCivil(year, month, 1) - daysFromCivil(year, 1, 1))) + 1;
    return {year, month, day, doy + 1};
}

int64_t clampTicks(int64_t t) {
    if (t < DateTime::MinTicks) return DateTime::MinTicks;
    if (t > DateTime::MaxTicks) return DateTime::MaxTicks;
    return t;
}

int64_t roundedMillis(double value, double scale) {
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    if (std::isnan(millis)) return 0;      // no span at all rather than an undefined conversion
    if (millis > 3.2e14) millis = 3.2e14;  // beyond the calendar either way; clamped later
    if (millis < -3.2e14) millis = -3.2e14;
    return int64_t(millis);
}

}  // namespace

TimeSpan TimeSpan::fromSeconds(double s) {
    return {roundedMillis(s, 1000) * TicksPerMillisecond};
}
TimeSpan TimeSpan::fromMinutes(double m) {
    return {roundedMillis(m, 60'000) * TicksPerMillisecond};
}
TimeSpan TimeSpan::fromHours(double h) {
    return {roundedMillis(h, 3'600'000) * TicksPerMillisecond};
}
TimeSpan TimeSpan::fromDays(double d) {
    return {roundedMillis(d, 86'400'000) * TicksPerMillisecond};
}
TimeSpan TimeSpan::fromMilliseconds(double ms) {
    return {roundedMillis(ms, 1) * TicksPerMillisecond};
}

bool DateTime::isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::daysInMonth(int y, int m) {
    static const int dim[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && isLeapYear(y)) return 29;
    return dim[m - 1];
}

DateTime DateTime::fromTicks(int64_t ticks, DateTimeKind kind) {
    return DateTime(clampTicks(ticks), kind);
}

DateTime DateTime::fromYmd(int year, int month, int day, int hour, int minute, int second,
                           DateTimeKind kind) {
    if (year < 1) year = 1;
    if (year > 9999) year = 9999;
    if (month < 1) month = 1;
    if (month > 12) month = 12;
    if (day < 1) day = 1;
    if (day > daysInMonth(year, month)) day = daysInMonth(year, month);
    int64_t t = daysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
    return fromTicks(t, kind);
}

int64_t localOffsetAtUtc(int64_t utcTicks) {
    time_t t = time_t((utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    struct tm lt {};
    if (!localtime_r(&t, &lt)) return 0;
    return int64_t(lt.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

int64_t localOffsetAtLocal(int64_t localTicks) {
    // Most wall times lie far from any change of the clocks: the offsets a day before and a day
    // after agree, and the instant the wall time names with that offset has it too. Only near a
    // change is the system asked to resolve the wall time (mktime also re-reads the zone file on
    // every call, which costs a system call).
    const int64_t dayBefore = localOffsetAtUtc(localTicks - TimeSpan::TicksPerDay);
    if (dayBefore == localOffsetAtUtc(localTicks + TimeSpan::TicksPerDay) &&
        localOffsetAtUtc(localTicks - dayBefore) == dayBefore)
        return dayBefore;

    // Ask the time-zone rules which instant this wall time names, then read the offset there.
    DateTime local = DateTime::fromTicks(localTicks);
    struct tm lt {};
    lt.tm_year = local.year() - 1900;
    lt.tm_mon = local.month() - 1;
    lt.tm_mday = local.day();
    lt.tm_hour = local.hour();
    lt.tm_min = local.minute();
    lt.tm_sec = local.second();
    lt.tm_isdst = -1;
    time_t t = mktime(&lt);
    if (t == time_t(-1)) {
        // Outside what the system can convert: fall back to the offset of the plain reading.
        return localOffsetAtUtc(localTicks);
    }
    int64_t offset = int64_t(lt.tm_gmtoff) * TimeSpan::TicksPerSecond;
    // A wall time skipped when the clocks went forward (02:30 on a spring-forward night, or
    // midnight where the change happens at 00:00) names no instant. Read it with the offset from
    // before the change, so it lands after the gap on the same day; the later offset would put
    // it before the gap, and a stored midnight would come back as 23:00 of the previous day.
    int64_t atInstant = localOffsetAtUtc(localTicks - offset);
    if (atInstant != offset) return std::min(offset, atInstant);
    return offset;
}

DateTime DateTime::localFromUnix(int64_t unixSeconds, int64_t extraTicks) {
    int64_t utc = UnixEpochTicks + unixSeconds * TimeSpan::TicksPerSecond + extraTicks;
    return fromTicks(utc + localOffsetAtUtc(utc), DateTimeKind::Local);
}

int64_t DateTime::toBinary() const {
    if (kind_ == DateTimeKind::Local) {
        int64_t stored = ticks_ - localOffsetAtLocal(ticks_);
        if (stored < 0) stored += TicksCeiling;
        return stored | LocalMask;
    }
    return ticks_ | (int64_t(kind_) << KindShift);
}

DateTime DateTime::fromBinary(int64_t data) {
    if ((data & LocalMask) != 0) {
        int64_t t = data & TicksMask;
        if (t > TicksCeiling - TimeSpan::TicksPerDay) t -= TicksCeiling;
        int64_t local = t + localOffsetAtUtc(t);
        if (local < 0) local += TimeSpan::TicksPerDay;
        return fromTicks(local, DateTimeKind::Local);
    }
    auto kind = DateTimeKind((uint64_t(data) >> KindShift) & 3);
    if (kind != DateTimeKind::Utc) kind = DateTimeKind::Unspecified;
    return fromTicks(data & TicksMask, kind);
}

int64_t DateTime::toUnixSeconds() const {
    int64_t utc = kind_ == DateTimeKind::Local ? ticks_ - localOffsetAtLocal(ticks_) : ticks_;
    int64_t diff = utc - UnixEpochTicks;
    // Floor division so that times before 1970 round down like time_t does.
    int64_t s = diff / TimeSpan::TicksPerSecond;
    if (diff % TimeSpan::TicksPerSecond < 0) --s;
    return s;
}

DateTime DateTime::toLocal() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return fromTicks(ticks_ + localOffsetAtUtc(ticks_), DateTimeKind::Local);
}

DateTime DateTime::toUtc() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    int64_t off = kind_ == DateTimeKind::Local ? localOffsetAtLocal(ticks_) : localOffsetAtLocal(ticks_);
    return fromTicks(ticks_ - off, DateTimeKind::Utc);
}

DateTime DateTime::addMilliseconds(double v) const {
    return add(TimeSpan::fromMilliseconds(v));
}
DateTime DateTime::addSeconds(double v) const {
    return add(TimeSpan::fromSeconds(v));
}
DateTime DateTime::addMinutes(double v) const {
    return add(TimeSpan::fromMinutes(v));
}
DateTime DateTime::addHours(double v) const {
    return add(TimeSpan::fromHours(v));
}
DateTime DateTime::addDays(double v) const {
    return add(TimeSpan::fromDays(v));
}

int DateTime::year() const {
    return civilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::month() const {
    return civilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::day() const {
    return civilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::dayOfYear() const {
    return civilFromDays(ticks_ / TimeSpan::TicksPerDay).dayOfYear;
}

std::string DateTime::toIsoString() const {
    Civil c = civilFromDays(ticks_ / TimeSpan::TicksPerDay);
    char buf[48];
    if (millisecond() != 0) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", c.year, c.month, c.day, hour(),
                      minute(), second(), millisecond());
    } else {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, hour(),
                      minute(), second());
    }
    return buf;
}

std::optional<DateTime> DateTime::parseIso(const std::string& text, DateTimeKind kind) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = 0;
    int consumed = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &consumed);
    if (n != 3) return std::nullopt;
    size_t pos = size_t(consumed);
    if (pos < text.size()) {
        sep = text[pos];
        if (sep != 'T' && sep != ' ') return std::nullopt;
        int c2 = 0;
        int m = std::sscanf(text.c_str() + pos + 1, "%2d:%2d%n", &h, &mi, &c2);
        if (m != 2) return std::nullopt;
        pos += 1 + size_t(c2);
        if (pos < text.size()) {
            int c3 = 0;
            if (std::sscanf(text.c_str() + pos, ":%2d%n", &s, &c3) != 1) return std::nullopt;
            pos += size_t(c3);
        }
        if (pos != text.size()) return std::nullopt;
    }
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 ||
        s > 59 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    return fromYmd(y, mo, d, h, mi, s, kind);
}

}  // namespace pawvilla
