#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/sim/SessionScheduler.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

const DateTime kFirstLaunch = DateTime::fromYmd(2026, 1, 5, 9, 0, 0, DateTimeKind::Local);

std::vector<PlannedSession> plan(PlayerKind kind, int days, uint64_t seed) {
    SessionScheduler scheduler(playerProfile(kind), kFirstLaunch, kFirstLaunch.addDays(days), seed);
    std::vector<PlannedSession> sessions;
    while (auto s = scheduler.next()) sessions.push_back(*s);
    return sessions;
}

void serve(TestPlatform& tp, std::map<std::string, std::string> values) {
    auto remote = std::make_shared<MemoryRemoteSettings>();
    remote->activateValues(std::move(values));
    tp.remoteSettings = remote;
    tp.install();
}

TEST(SessionScheduler, TheDefaultGapsMakeAboutTheSessionsADayTheSettingsExpect) {
    TestPlatform tp;
    const auto sessions = plan(PlayerKind::Engaged, 30, 7);
    // 19 day hours at one return per 300 minutes and 5 night hours at one per 1000 minutes: 4.1.
    const double perDay = double(sessions.size()) / 30.0;
    EXPECT_GT(perDay, 3.7);
    EXPECT_LT(perDay, 4.5);

    ASSERT_FALSE(sessions.empty());
    EXPECT_EQ(sessions.front().start, kFirstLaunch);
    for (size_t i = 1; i < sessions.size(); ++i) {
        EXPECT_EQ(sessions[i].index, int(i));
        // Each session starts after the last one ended, within the run.
        EXPECT_GT(sessions[i].start, sessions[i - 1].end());
        EXPECT_LT(sessions[i].start, kFirstLaunch.addDays(30));
    }
}

TEST(SessionScheduler, NightHoursStretchTheGap) {
    TestPlatform tp;
    SessionScheduler scheduler(playerProfile(PlayerKind::Engaged), kFirstLaunch, kFirstLaunch.addDays(1), 1);
    // By day one return takes the day gap.
    const DateTime noon = DateTime::fromYmd(2026, 1, 5, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(scheduler.returnTime(noon, 1.0), noon.addMinutes(300));
    // From 00:00: one hour at the day pace covers 0.2 of a return, the five night hours at 1000
    // minutes a return cover 0.3, and the last 0.5 goes at the day pace from 06:00.
    const DateTime midnight = DateTime::fromYmd(2026, 1, 6, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(scheduler.returnTime(midnight, 1.0),
              DateTime::fromYmd(2026, 1, 6, 8, 30, 0, DateTimeKind::Local));

    // Without night time the night goes at the day pace.
    serve(tp, {{"NightSessionTimeEnabled", "false"}});
    EXPECT_EQ(scheduler.returnTime(midnight, 1.0), midnight.addMinutes(300));
}

TEST(SessionScheduler, FollowsTheSettingsGapAndThePlayerKind) {
    TestPlatform tp;
    const size_t engaged = plan(PlayerKind::Engaged, 20, 3).size();
    const size_t casual = plan(PlayerKind::Casual, 20, 3).size();
    const size_t idle = plan(PlayerKind::Idle, 20, 3).size();
    EXPECT_GT(engaged, casual);
    EXPECT_GT(casual, idle);

    serve(tp, {{"DurationBetweenSessions", "150"}, {"NightDurationBetweenSessions", "500"}});
    const size_t halfGaps = plan(PlayerKind::Engaged, 20, 3).size();
    EXPECT_NEAR(double(halfGaps) / double(engaged), 2.0, 0.2);
}

TEST(SessionScheduler, SameSeedSameScheduleOtherSeedAnother) {
    TestPlatform tp;
    const auto a = plan(PlayerKind::Casual, 10, 42);
    const auto b = plan(PlayerKind::Casual, 10, 42);
    const auto c = plan(PlayerKind::Casual, 10, 43);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].start, b[i].start);
        EXPECT_EQ(a[i].length, b[i].length);
    }
    bool differs = a.size() != c.size();
    for (size_t i = 1; !differs && i < a.size(); ++i) differs = a[i].start != c[i].start;
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace pawvilla
