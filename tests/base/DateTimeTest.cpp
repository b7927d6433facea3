/*
 * Checks DateTime's 64-bit stored form, its calendar arithmetic and its ISO parsing. A local value
 * is stored as its UTC instant under flag bits, so those tests put a ZoneGuard in place before
 * converting, then read the number back or mask the flags off and compare bare ticks. Around
 * changes of the clocks the expected offset comes from the C library through systemOffsetSeconds,
 * which keeps the check independent of DateTime's own conversion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>

#include "base/DateTime.h"
#include "tests/support/ZoneGuard.h"

namespace pawvilla {
namespace {

TEST(DateTime, MinAndMaxHaveTheirStoredForms) {
    EXPECT_EQ(DateTime::minValue().toBinary(), 0);
    // One tick short of 3,652,059 whole days of 864,000,000,000 ticks. No flag bits are set, so
    // the stored number equals the tick count.
    EXPECT_EQ(DateTime::maxValue().toBinary(), 3155378975999999999LL);
    EXPECT_EQ(DateTime::fromBinary(0), DateTime::minValue());
    EXPECT_EQ(DateTime::fromBinary(3155378975999999999LL), DateTime::maxValue());
}

TEST(DateTime, LocalRoundTripsInZonesWithAndWithoutDaylightSaving) {
    for (const char* tz : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Tokyo", "Australia/Lord_Howe"}) {
        ZoneGuard g(tz);
        // None of these times is skipped by a change of the clocks. A skipped one could not come
        // back as itself: 02:30 in Berlin on 2026-03-29 is stored as 01:30 UTC and would read as
        // 03:30.
        for (auto d : {DateTime::fromYmd(2026, 1, 15, 10, 30, 0, DateTimeKind::Local),
                       DateTime::fromYmd(2026, 7, 1, 23, 59, 59, DateTimeKind::Local),
                       DateTime::fromYmd(2026, 12, 31, 0, 0, 0, DateTimeKind::Local)}) {
            int64_t b = d.toBinary();
            EXPECT_LT(b, 0) << tz;  // local values carry the top bit
            DateTime back = DateTime::fromBinary(b);
            EXPECT_EQ(back, d) << tz << " " << d.toIsoString() << " -> " << back.toIsoString();
            EXPECT_EQ(back.kind(), DateTimeKind::Local);
        }
    }
}

// The offset the system's own resolution of a wall time gives (mktime, then the rule for wall
// times skipped by a change of the clocks), in seconds.
int64_t systemOffsetSeconds(const DateTime& local) {
    std::tm lt{.tm_sec = local.second(),
               .tm_min = local.minute(),
               .tm_hour = local.hour(),
               .tm_mday = local.day(),
               .tm_mon = local.month() - 1,
               .tm_year = local.year() - 1900,
               .tm_wday = 0,
               .tm_yday = 0,
               .tm_isdst = -1,
               .tm_gmtoff = 0,
               .tm_zone = nullptr};
    // The failure marker lets the caller stop with an assertion instead of comparing against a
    // made-up offset.
    if (mktime(&lt) == time_t(-1)) return INT64_MIN;
    const int64_t offset = lt.tm_gmtoff;
    // Taken from the input and not from lt, because mktime rewrites lt when the wall time does not
    // exist.
    const int64_t wallSeconds = (local.ticks() - DateTime::fromYmd(1970, 1, 1, 0, 0, 0).ticks()) / 10000000;
    const time_t instant = time_t(wallSeconds - offset);
    std::tm at{};
    localtime_r(&instant, &at);
    // If the instant has another offset than the one used to reach it, the wall time was skipped,
    // and the smaller offset wins whichever side mktime chose. For 02:30 in Berlin on 2026-03-29,
    // an offset of 7200 leads to 00:30 UTC, where 3600 applies; an offset of 3600 leads to 01:30
    // UTC, where 7200 applies. Both give 3600. A repeated time agrees with itself and keeps
    // mktime's choice.
    return at.tm_gmtoff != offset ? std::min<int64_t>(offset, at.tm_gmtoff) : offset;
}

TEST(DateTime, StoredInstantsAgreeWithTheSystemAcrossChangesOfTheClocks) {
    struct Case {
        const char* tz;
        DateTime day;  // a day with a change of the clocks (or a skipped day)
    };
    const Case cases[] = {
        {"Europe/Berlin", DateTime::fromYmd(2026, 3, 29)},       // 02:00 -> 03:00
        {"Europe/Berlin", DateTime::fromYmd(2026, 10, 25)},      // 03:00 -> 02:00
        {"America/Santiago", DateTime::fromYmd(2024, 9, 8)},     // midnight skipped
        {"America/Santiago", DateTime::fromYmd(2024, 4, 6)},     // midnight repeated
        {"Australia/Lord_Howe", DateTime::fromYmd(2026, 4, 5)},  // half an hour back
        {"Pacific/Apia", DateTime::fromYmd(2011, 12, 30)},       // a whole day skipped
        {"Asia/Tokyo", DateTime::fromYmd(2026, 6, 1)},           // no change at all
    };
    // Clears the top two bits, leaving the 62 bits that hold the ticks.
    constexpr int64_t mask = 0x3FFFFFFFFFFFFFFFLL;
    for (const Case& c : cases) {
        ZoneGuard g(c.tz);
        // Steps of 15 minutes from 36 hours before the day's midnight to 36 hours after it, so the
        // half-hour change and the wholly skipped day are both crossed with normal time on either
        // side.
        for (int quarter = -4 * 36; quarter <= 4 * 36; ++quarter) {
            const DateTime wall =
                DateTime::fromTicks(c.day.ticks() + quarter * 15 * 60 * 10000000LL, DateTimeKind::Local);
            const int64_t offset = systemOffsetSeconds(wall);
            ASSERT_NE(offset, INT64_MIN);
            EXPECT_EQ(wall.toBinary() & mask, wall.ticks() - offset * 10000000LL)
                << c.tz << " " << wall.toIsoString();
        }
    }
}

TEST(DateTime, LocalValueStoresTheUtcInstant) {
    ZoneGuard g("Europe/Berlin");
    // 10:00 in Berlin in winter is 09:00 UTC; in summer it is 08:00 UTC.
    auto winter = DateTime::fromYmd(2026, 1, 15, 10, 0, 0, DateTimeKind::Local);
    auto summer = DateTime::fromYmd(2026, 7, 15, 10, 0, 0, DateTimeKind::Local);
    constexpr int64_t mask = 0x3FFFFFFFFFFFFFFFLL;
    EXPECT_EQ(winter.toBinary() & mask, DateTime::fromYmd(2026, 1, 15, 9, 0, 0).ticks());
    EXPECT_EQ(summer.toBinary() & mask, DateTime::fromYmd(2026, 7, 15, 8, 0, 0).ticks());
}

// Only the instant is stored, not the zone: noon in Tokyo is kept as 03:00 UTC, and a reader in
// UTC sees 03:00, not noon.
TEST(DateTime, ReadingUsesTheOffsetThatAppliesNow) {
    int64_t b;
    {
        ZoneGuard g("Asia/Tokyo");
        b = DateTime::fromYmd(2026, 3, 1, 12, 0, 0, DateTimeKind::Local).toBinary();
    }
    ZoneGuard g("UTC");
    EXPECT_EQ(DateTime::fromBinary(b), DateTime::fromYmd(2026, 3, 1, 3, 0, 0));
}

TEST(DateTime, EarliestLocalTimeEastOfUtcWrapsAndComesBack) {
    ZoneGuard g("Asia/Tokyo");
    // 01:00 on the first day minus Tokyo's offset lies before tick zero, so the stored ticks wrap
    // round, and reading has to undo that to return the same wall time.
    auto early = DateTime::fromYmd(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    int64_t b = early.toBinary();
    EXPECT_LT(b, 0);
    EXPECT_EQ(DateTime::fromBinary(b), early);
}

TEST(DateTime, CalendarPartsAndArithmetic) {
    auto d = DateTime::fromYmd(2024, 2, 28, 23, 30, 0, DateTimeKind::Local);
    // 23:30 plus 45 minutes is 00:15 the next day, which is 29 February because 2024 is a leap
    // year.
    auto next = d.addMinutes(45);
    EXPECT_EQ(next.day(), 29);
    EXPECT_EQ(next.month(), 2);
    EXPECT_EQ(next.hour(), 0);
    EXPECT_EQ(next.kind(), DateTimeKind::Local);
    EXPECT_EQ(d.addDays(2).date(), DateTime::fromYmd(2024, 3, 1));
    EXPECT_EQ(d.addHours(-24).day(), 27);
    EXPECT_EQ((d.addDays(1.5) - d).days(), 1);
    EXPECT_DOUBLE_EQ((d.addDays(1.5) - d).totalDays(), 1.5);
    EXPECT_EQ((d - d.addDays(1.5)).days(), -1);                 // truncated toward zero
    EXPECT_EQ(DateTime::fromYmd(2026, 12, 23).dayOfWeek(), 3);  // a Wednesday
}

TEST(DateTime, ParsesIsoText) {
    auto d = DateTime::parseIso("2026-12-22T10:00:00");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->toIsoString(), "2026-12-22T10:00:00");
    EXPECT_EQ(d->kind(), DateTimeKind::Local);
    // One text for each way to fail: empty, month out of range, day not in that month, hour out of
    // range, wrong separator, and no date at all.
    for (const char* bad : {"", "2026-13-01", "2026-02-30", "2026-12-22T25:00", "2026-12-22X10:00", "abc"})
        EXPECT_FALSE(DateTime::parseIso(bad)) << bad;
}

}  // namespace
}  // namespace pawvilla
