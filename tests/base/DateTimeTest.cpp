#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "tests/support/ZoneGuard.h"

namespace pawvilla {
namespace {

TEST(DateTime, MinAndMaxHaveTheirStoredForms) {
    EXPECT_EQ(DateTime::minValue().toBinary(), 0);
    EXPECT_EQ(DateTime::maxValue().toBinary(), 3155378975999999999LL);
    EXPECT_EQ(DateTime::fromBinary(0), DateTime::minValue());
    EXPECT_EQ(DateTime::fromBinary(3155378975999999999LL), DateTime::maxValue());
}

TEST(DateTime, LocalRoundTripsInZonesWithAndWithoutDaylightSaving) {
    for (const char* tz : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Tokyo", "Australia/Lord_Howe"}) {
        ZoneGuard g(tz);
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

TEST(DateTime, LocalValueStoresTheUtcInstant) {
    ZoneGuard g("Europe/Berlin");
    // 10:00 in Berlin in winter is 09:00 UTC; in summer it is 08:00 UTC.
    auto winter = DateTime::fromYmd(2026, 1, 15, 10, 0, 0, DateTimeKind::Local);
    auto summer = DateTime::fromYmd(2026, 7, 15, 10, 0, 0, DateTimeKind::Local);
    constexpr int64_t mask = 0x3FFFFFFFFFFFFFFFLL;
    EXPECT_EQ(winter.toBinary() & mask, DateTime::fromYmd(2026, 1, 15, 9, 0, 0).ticks());
    EXPECT_EQ(summer.toBinary() & mask, DateTime::fromYmd(2026, 7, 15, 8, 0, 0).ticks());
}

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
    auto early = DateTime::fromYmd(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    int64_t b = early.toBinary();
    EXPECT_LT(b, 0);
    EXPECT_EQ(DateTime::fromBinary(b), early);
}

TEST(DateTime, CalendarPartsAndArithmetic) {
    auto d = DateTime::fromYmd(2024, 2, 28, 23, 30, 0, DateTimeKind::Local);
    auto next = d.addMinutes(45);
    EXPECT_EQ(next.day(), 29);
    EXPECT_EQ(next.month(), 2);
    EXPECT_EQ(next.hour(), 0);
    EXPECT_EQ(next.kind(), DateTimeKind::Local);
    EXPECT_EQ(d.addDays(2).date(), DateTime::fromYmd(2024, 3, 1));
    EXPECT_EQ(d.addHours(-24).day(), 27);
    EXPECT_EQ((d.addDays(1.5) - d).days(), 1);
    EXPECT_DOUBLE_EQ((d.addDays(1.5) - d).totalDays(), 1.5);
    EXPECT_EQ((d - d.addDays(1.5)).days(), -1);  // truncated toward zero
    EXPECT_EQ(DateTime::fromYmd(2026, 12, 23).dayOfWeek(), 3);  // a Wednesday
}

TEST(DateTime, ParsesIsoText) {
    auto d = DateTime::parseIso("2026-12-22T10:00:00");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->toIsoString(), "2026-12-22T10:00:00");
    EXPECT_EQ(d->kind(), DateTimeKind::Local);
    for (const char* bad : {"", "2026-13-01", "2026-02-30", "2026-12-22T25:00", "2026-12-22X10:00", "abc"})
        EXPECT_FALSE(DateTime::parseIso(bad)) << bad;
}

}  // namespace
}  // namespace pawvilla
