// The recorder reads the figures off the documents the game writes; these feed it the writes
// of a few visits directly, in the order the game makes them.
#include <gtest/gtest.h>

#include <map>

#include "game/data/CatVisit.h"
#include "game/data/Gift.h"
#include "game/sim/PlayRecorder.h"

namespace pawvilla {
namespace {

const DateTime kStart = DateTime::fromYmd(2026, 1, 5, 9, 0, 0, DateTimeKind::Local);

CatVisit visit(int cat, const std::string& cell, const DateTime& start, int minutes) {
    return CatVisit(start.addMinutes(minutes), cat, cell, minutes, "Animation_1", 0, "", true, "");
}

std::string visits(std::vector<CatVisit> list) {
    return CatVisitContainer{std::move(list)}.toJson();
}

std::string gifts(std::vector<Gift> list) {
    return GiftContainer{std::move(list)}.toJson();
}

TEST(PlayRecorder, VisitsCoinsAndFoodBelongToTheDayTheVisitBegan) {
    PlayRecorder r(kStart, 3);
    r.sessionStarted(kStart);
    // Day 1, 23:30: food is taken, then the visit is recorded (the game's order).
    const DateTime lateEvening = kStart.addHours(14.5);
    const CatVisit mochi = visit(3, "cell_a", lateEvening, 60);
    r.foodWritten(100, 93.5f);
    r.visitsWritten("", visits({mochi}));
    // Day 2, 09:30: the visit ended overnight; its gift is written while it is still listed.
    r.giftsWritten(gifts({}), gifts({{3, 5, 0}}));
    r.visitsWritten("", visits({}));
    // The player collects on day 2.
    r.sessionStarted(kStart.addHours(24.5));
    r.giftsWritten(gifts({{3, 5, 0}}), gifts({}));
    r.sessionEnded(kStart.addHours(24.6));

    SimulationRun run;
    r.fill(run, {{3, "Mochi"}});
    ASSERT_EQ(run.dayFigures.size(), 3u);
    EXPECT_EQ(run.dayFigures[0].visits, 1);
    EXPECT_EQ(run.dayFigures[0].silverEarned, 5);
    EXPECT_DOUBLE_EQ(run.dayFigures[0].foodUsed, 6.5);
    EXPECT_EQ(run.dayFigures[1].visits, 0);
    EXPECT_EQ(run.dayFigures[1].silverCollected, 5);
    EXPECT_EQ(run.dayFigures[0].catsMet, 1);
    ASSERT_EQ(run.cats.size(), 1u);
    EXPECT_EQ(run.cats[0].name, "Mochi");
    EXPECT_EQ(run.sessionFigures[0].visits, 1);
    EXPECT_EQ(run.sessionFigures[1].visits, 0);
}

TEST(PlayRecorder, ANewcomerOnTheCellBeforeTheEndCutsTheVisitShort) {
    PlayRecorder r(kStart, 1);
    const CatVisit first = visit(1, "cell_a", kStart.addMinutes(10), 60);
    const CatVisit other = visit(2, "cell_b", kStart.addMinutes(10), 60);
    r.visitsWritten("", visits({first, other}));
    // Twenty minutes in, cat 3 takes cell_a: the first visit goes in the same write.
    const CatVisit newcomer = visit(3, "cell_a", kStart.addMinutes(30), 50);
    r.visitsWritten("", visits({other, newcomer}));
    // Cat 2 leaves at its end; cat 4 sits on cell_b afterwards: nothing was cut.
    r.visitsWritten("", visits({newcomer}));
    r.visitsWritten("", visits({newcomer, visit(4, "cell_b", kStart.addMinutes(75), 60)}));

    SimulationRun run;
    r.fill(run, {});
    EXPECT_EQ(run.dayFigures[0].visits, 4);
    EXPECT_EQ(run.dayFigures[0].visitsCutShort, 1);
    // A cat moving on to another cell before its end also ends its first visit early.
    PlayRecorder moving(kStart, 1);
    moving.visitsWritten("", visits({first}));
    moving.visitsWritten("", visits({visit(1, "cell_b", kStart.addMinutes(20), 60)}));
    SimulationRun m;
    moving.fill(m, {});
    EXPECT_EQ(m.dayFigures[0].visitsCutShort, 1);
}

TEST(PlayRecorder, FoodThePlayerMovesIsNotEaten) {
    PlayRecorder r(kStart, 1);
    r.setPlayerActing(true);
    r.foodWritten(80, 0);  // another food chosen: the bowl is emptied first
    r.foodWritten(0, 100);
    r.setPlayerActing(false);
    r.foodWritten(100, 93);
    r.finish();  // no visit followed: still eaten, on the last day seen
    SimulationRun run;
    r.fill(run, {});
    EXPECT_DOUBLE_EQ(run.dayFigures[0].foodUsed, 7.0);
}

TEST(PlayRecorder, VisitsOfAGivenSaveAreNotCountedAgain) {
    PlayRecorder r(kStart, 1);
    const CatVisit before = visit(5, "cell_a", kStart.addMinutes(-30), 60);
    r.visitsAtStart(visits({before}));
    r.catsMetBefore({5, 6});
    r.giftsWritten(gifts({}), gifts({{5, 4, 0}}));
    r.visitsWritten("", visits({}));
    SimulationRun run;
    r.fill(run, {});
    EXPECT_EQ(run.dayFigures[0].visits, 0);
    EXPECT_EQ(run.dayFigures[0].catsMet, 2);
    // Its coins are paid during the simulation and count for the first day.
    EXPECT_EQ(run.dayFigures[0].silverEarned, 4);
}

TEST(PlayRecorder, ASessionAcrossTheDayBoundaryCountsWhollyForTheDayItBegan) {
    PlayRecorder r(kStart, 2);
    // Day 1 ends at 09:00 the next morning; this session begins two minutes before.
    const DateTime begin = kStart.addHours(24).addMinutes(-2);
    r.sessionStarted(begin);
    r.giftsWritten(gifts({}), gifts({{3, 5, 1}}));
    r.giftsWritten(gifts({{3, 5, 1}}), gifts({}));
    r.refilled(begin.addMinutes(3));
    r.snapshot(begin.addMinutes(5), 2, 1, 1, 5, 1);
    r.sessionEnded(begin.addMinutes(5));

    SimulationRun run;
    r.fill(run, {});
    const DayFigures& d1 = run.dayFigures[0];
    EXPECT_EQ(d1.silverCollected, 5);
    EXPECT_EQ(d1.silverBalance, 5);
    EXPECT_EQ(d1.goldBalance, 1);
    EXPECT_EQ(d1.refills, 1);
    EXPECT_EQ(d1.itemsOwned, 2);
    // The next day has no session: nothing collected, the wallet as it was left.
    const DayFigures& d2 = run.dayFigures[1];
    EXPECT_EQ(d2.silverCollected, 0);
    EXPECT_EQ(d2.refills, 0);
    EXPECT_EQ(d2.silverBalance, 5);
}

TEST(PlayRecorder, TheSessionsOfADayAddUpToTheDaysVisits) {
    PlayRecorder r(kStart, 3);
    int cat = 0;
    auto arrive = [&](const DateTime& at) {
        const std::string cell = "cell_" + std::to_string(++cat);
        r.visitsWritten("", visits({visit(cat, cell, at, 10)}));
    };
    r.sessionStarted(kStart);
    arrive(kStart.addHours(1));
    r.sessionStarted(kStart.addHours(6));
    arrive(kStart.addHours(7));
    arrive(kStart.addHours(23.5));  // still day 1, after its last session
    arrive(kStart.addHours(24.5));  // day 2, before its first session
    r.sessionStarted(kStart.addHours(25));
    arrive(kStart.addHours(26));
    arrive(kStart.addHours(50));  // day 3 has no session

    SimulationRun run;
    r.fill(run, {});
    ASSERT_EQ(run.sessionFigures.size(), 3u);
    EXPECT_EQ(run.sessionFigures[0].visits, 1);
    EXPECT_EQ(run.sessionFigures[1].visits, 2);
    EXPECT_EQ(run.sessionFigures[2].visits, 2);
    std::map<int, int> perDay;
    for (const SessionFigures& s : run.sessionFigures) perDay[s.day] += s.visits;
    for (const DayFigures& d : run.dayFigures) {
        if (d.sessions > 0) {
            EXPECT_EQ(perDay[d.day], d.visits) << "day " << d.day;
        }
    }
    EXPECT_EQ(run.dayFigures[2].visits, 1);
}

}  // namespace
}  // namespace pawvilla
