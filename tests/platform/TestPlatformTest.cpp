/*
 * Checks the test helpers themselves: the fake platform's services come and go with its lifetime,
 * the fake clock separates wall time from uptime, and the zone guard restores the time zone.
 * Platform checks go through the global platform(), the same access point the fakes are installed
 * behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/DateTime.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/ZoneGuard.h"

namespace pawvilla {
namespace {

TEST(TestPlatform, InstallsFakesAndLeavesTheNullServices) {
    std::shared_ptr<KeyValueStore> fakeStore;
    std::shared_ptr<Analytics> fakeAnalytics;
    {
        TestPlatform tp;
        EXPECT_EQ(platform().store, tp.store);
        EXPECT_EQ(platform().clock, tp.clock);
        platform().store->setInt("money", 5);
        platform().analytics->logEvent("e", {{"k", "v"}});
        EXPECT_EQ(tp.analytics->count("e"), 1);

        // Keeping the old store alive stops a new one from reusing its address and comparing equal
        // by accident.
        auto old = tp.store;
        tp.reset();
        EXPECT_NE(platform().store, old);
        EXPECT_FALSE(platform().store->hasKey("money"));
        EXPECT_TRUE(tp.analytics->events().empty());
        fakeStore = tp.store;
        fakeAnalytics = tp.analytics;
    }
    EXPECT_EQ(platform().missingPort(), nullptr);
    EXPECT_FALSE(platform().store == fakeStore);
    EXPECT_FALSE(platform().analytics == fakeAnalytics);
    EXPECT_TRUE(platform().store->all().empty());
}

TEST(FakeClock, WallAndUptimeMoveTogetherUnlessTheWallJumps) {
    FakeClock clock(DateTime::fromYmd(2026, 12, 22, 23, 59, 0), 1000);
    EXPECT_EQ(clock.now().kind(), DateTimeKind::Local);
    // 90 seconds carry 23:59:00 past midnight to 00:00:30, and uptime from 1000 to 1000 + 90,000 =
    // 91,000 ms.
    clock.advanceSeconds(90);
    EXPECT_EQ(clock.now(), DateTime::fromYmd(2026, 12, 23, 0, 0, 30));
    EXPECT_EQ(clock.uptimeMillis(), 91'000);
    clock.jumpWall(TimeSpan::fromHours(-2));
    EXPECT_EQ(clock.now(), DateTime::fromYmd(2026, 12, 22, 22, 0, 30));
    EXPECT_EQ(clock.uptimeMillis(), 91'000);
}

TEST(ZoneGuard, TestsStartInUtcAndTheGuardPutsTheZoneBack) {
    const char* start = std::getenv("TZ");
    ASSERT_NE(start, nullptr);
    const std::string expected = std::getenv("PAWVILLA_TEST_TZ") ? std::getenv("PAWVILLA_TEST_TZ") : "UTC";
    EXPECT_EQ(std::string(start), expected);
    const int64_t instant = DateTime::fromYmd(2026, 7, 1, 12, 0, 0).ticks();
    // Measured rather than taken as 0, since PAWVILLA_TEST_TZ may name a zone other than UTC.
    const int64_t before = localOffsetAtUtc(instant);
    {
        ZoneGuard g("Asia/Tokyo");
        EXPECT_EQ(localOffsetAtUtc(instant), 9 * TimeSpan::TicksPerHour);
    }
    EXPECT_EQ(std::string(std::getenv("TZ")), expected);
    EXPECT_EQ(localOffsetAtUtc(instant), before);
}

}  // namespace
}  // namespace pawvilla
