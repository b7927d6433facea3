/*
 * Checks the text scripts that drive a run of the game, and the clock such a run can be stepped
 * with. A script line holds a time, an action and its arguments; parsing gives either the list of
 * steps or an error with no steps. ScriptCursor then hands the steps out as time reaches them.
 * SteppedClock keeps wall time and uptime apart: frames and advance() move both, jumpWall() moves
 * the wall time alone and reboot() resets the uptime alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/RunScript.h"
#include "platform/SteppedClock.h"
#include "tests/support/ZoneGuard.h"

namespace pawvilla {
namespace {

// The number may have a fraction and the unit is one of s, m, h and d, so "1.5h" is 1.5 * 3600 =
// 5400 seconds. A sign, a space before the unit, an unknown unit or a missing number gives no
// value instead of zero.
TEST(RunScriptTest, DurationsTakeAUnitOrCountSeconds) {
    struct Case {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        {"90s", 90}, {"15m", 900}, {"10h", 36000}, {"2d", 172800}, {"1.5h", 5400}, {"45", 45},  {"0s", 0},
        {"", {}},    {"s", {}},    {"-5m", {}},    {"10w", {}},    {"ten", {}},    {"5 m", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto span = parseDuration(c.text);
        // Presence is compared first, so a row that expects no value ends here and the expected
        // seconds are read only when they exist.
        ASSERT_EQ(span.has_value(), c.seconds.has_value());
        if (span) {
            EXPECT_DOUBLE_EQ(span->totalSeconds(), *c.seconds);
        }
    }
}

TEST(RunScriptTest, ReadsEveryStepAndSkipsCommentsAndBlankLines) {
    auto script = parseRunScript(
        "# consent first\n"
        "\n"
        "1.5 tap AcceptButton\n"
        "  3 back  \n"
        "4 pause\n"
        "4 advance 15m\n"
        "4 resume\n"
        "6 tap Shop Button\n"
        "7 hold Holder_A1/Background\n"
        "9 quit\n");
    // The streamed text is evaluated only when the check fails, which is when error holds a value.
    ASSERT_FALSE(script.error) << *script.error;
    ASSERT_EQ(script.steps.size(), 8u);
    EXPECT_EQ(script.steps[0].action, ScriptAction::Tap);
    EXPECT_EQ(script.steps[0].node, "AcceptButton");
    EXPECT_DOUBLE_EQ(script.steps[0].at, 1.5);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[1].action, ScriptAction::Back);
    EXPECT_EQ(script.steps[3].action, ScriptAction::Advance);
    EXPECT_DOUBLE_EQ(script.steps[3].span.totalMinutes(), 15);
    EXPECT_EQ(script.steps[5].node, "Shop Button");
    EXPECT_EQ(script.steps[6].action, ScriptAction::Hold);
    EXPECT_EQ(script.steps[6].node, "Holder_A1/Background");
    EXPECT_EQ(script.steps[7].action, ScriptAction::Quit);
    EXPECT_EQ(script.steps[7].line, 10);
}

// Node names may contain spaces, so the word "to" is what divides the two in the second line, and
// the 2 at its end stays part of "Target/Slot 2". Without that word the last two numbers are the
// point.
TEST(RunScriptTest, ADragGoesToAScreenPointOrToAnotherNode) {
    auto script = parseRunScript(
        "1 drag BonePosition_3 540 960.5\n"
        "2 drag Holder A/Piece to Target/Slot 2\n");
    ASSERT_FALSE(script.error) << *script.error;
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].action, ScriptAction::Drag);
    EXPECT_EQ(script.steps[0].node, "BonePosition_3");
    EXPECT_EQ(script.steps[0].toPoint, (Vec2{540, 960.5f}));
    EXPECT_EQ(script.steps[0].toNode, "");
    EXPECT_EQ(script.steps[1].node, "Holder A/Piece");
    EXPECT_EQ(script.steps[1].toNode, "Target/Slot 2");
}

// The stray x after 90.5 fails the whole script although its first line is good; parsing that line
// alone then shows it was not the cause. The node turned around goes into toNode, and the sign of
// the angle is kept.
TEST(RunScriptTest, ADragAroundANodeTurnsByDegrees) {
    auto script = parseRunScript("1 drag Ring1/Grip around Ring1 -135\n2 drag A around B 90.5 x\n");
    ASSERT_TRUE(script.error);
    EXPECT_NE(script.error->find("line 2"), std::string::npos) << *script.error;
    script = parseRunScript("1 drag Ring1/Grip around Ring1 -135\n");
    ASSERT_FALSE(script.error) << *script.error;
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].action, ScriptAction::Drag);
    EXPECT_EQ(script.steps[0].node, "Ring1/Grip");
    EXPECT_EQ(script.steps[0].toNode, "Ring1");
    ASSERT_TRUE(script.steps[0].turnDegrees);
    EXPECT_EQ(*script.steps[0].turnDegrees, -135.0f);
}

TEST(RunScriptTest, ABadLineIsNamedByItsNumberAndNoStepsAreKept) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 tap A\nsoon tap B\n", "line 2: \"soon\" is not a time"},
        {"-1 pause\n", "line 1: \"-1\" is not a time"},
        {"5 pause\n3 resume\n", "line 2: steps must come in time order"},
        {"1 jump\n", "line 1: unknown step \"jump\""},
        {"1 tap\n", "line 1: tap needs a node name"},
        {"1 hold\n", "line 1: hold needs a node name"},
        {"\n# note\n1 pause now\n", "line 3: pause takes nothing after it"},
        {"1 pause\n2 advance\n", "line 2: advance needs one duration"},
        {"1 pause\n2 advance 3 weeks\n", "line 2: advance needs one duration"},
        {"1 advance 5m\n", "line 1: advance is for time away from the game"},
        {"1 pause\n2 resume\n3 advance 5m\n", "line 3: advance is for time away"},
        {"7\n", "line 1: a step is missing"},
        {"1 drag Bone\n", "line 1: drag needs a node and where to"},
        {"1 drag Bone 10\n", "line 1: drag needs a node and where to"},
        {"1 drag Bone to\n", "line 1: drag needs a node and where to"},
        {"1 drag 10 20\n", "line 1: drag needs a node and where to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto script = parseRunScript(c.text);
        ASSERT_TRUE(script.error);
        // Only the start of the message is compared, so a row may give a shortened text, as the
        // ones for advance outside a pause do.
        EXPECT_EQ(script.error->rfind(c.error, 0), 0u) << *script.error;
        EXPECT_TRUE(script.steps.empty());
    }
}

// One sign at most is taken and none means forward, so "2d" and "+2d" both stand for 172800
// seconds. In a script a clock step may come at any point, before a pause or inside one, while a
// reboot outside a pause is an error.
TEST(RunScriptTest, ClockStepsTakeASignedDurationAndRebootNeedsAPause) {
    struct Case {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        {"+3h", 3 * 3600}, {"-2d", -2 * 86400}, {"+90m", 5400}, {"2d", 2 * 86400}, {"-0s", 0},   {"", {}},
        {"+", {}},         {"+-3h", {}},        {"--1h", {}},   {"+ 3h", {}},      {"-ten", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto span = parseSignedDuration(c.text);
        ASSERT_EQ(span.has_value(), c.seconds.has_value());
        if (span) {
            EXPECT_DOUBLE_EQ(span->totalSeconds(), *c.seconds);
        }
    }

    auto script = parseRunScript("1 clock -3h\n2 pause\n3 clock +2d\n4 reboot\n5 resume\n");
    ASSERT_FALSE(script.error) << *script.error;
    ASSERT_EQ(script.steps.size(), 5u);
    EXPECT_EQ(script.steps[0].action, ScriptAction::Clock);
    EXPECT_DOUBLE_EQ(script.steps[0].span.totalHours(), -3);
    EXPECT_DOUBLE_EQ(script.steps[2].span.totalDays(), 2);
    EXPECT_EQ(script.steps[3].action, ScriptAction::Reboot);

    EXPECT_TRUE(parseRunScript("1 reboot\n").error);
    EXPECT_TRUE(parseRunScript("1 clock\n").error);
}

// Two steps due at the same time come out one per call, so a caller has to ask again until it gets
// null. The cursor counts as finished once the last step is handed out, and a step asked for late,
// at 5 instead of 2, is still given.
TEST(RunScriptTest, CursorHandsOutEachDueStepOnceInOrder) {
    auto script = parseRunScript("1 pause\n1 resume\n2 quit\n");
    ScriptCursor cursor(script.steps);
    EXPECT_EQ(cursor.nextDue(0.99), nullptr);
    const ScriptStep* a = cursor.nextDue(1.0);
    const ScriptStep* b = cursor.nextDue(1.0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->action, ScriptAction::Pause);
    EXPECT_EQ(b->action, ScriptAction::Resume);
    EXPECT_EQ(cursor.nextDue(1.5), nullptr);
    EXPECT_FALSE(cursor.finished());
    ASSERT_NE(cursor.nextDue(5), nullptr);
    EXPECT_TRUE(cursor.finished());
}

// A frame lasts 1000 / 60 = 16.67 ms, which is no whole number. Rounded to 17 ms each, the 5400
// frames would add up to 91,800 ms instead of 90,000, so the clock must carry the fractions along.
TEST(SteppedClockTest, SixtyFramesAreExactlyOneSecondOfWallTimeAndUptime) {
    const DateTime start = DateTime::fromYmd(2026, 12, 22, 10, 0, 0, DateTimeKind::Local);
    SteppedClock clock(start, 5000);
    for (int i = 0; i < 60 * 90; ++i) clock.stepFrame();
    EXPECT_EQ(clock.now(), start.addSeconds(90));
    EXPECT_EQ(clock.now().kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.uptimeMillis(), 5000 + 90'000);

    clock.advance(TimeSpan::fromMinutes(15));
    EXPECT_EQ(clock.now(), start.addSeconds(90 + 900));
    EXPECT_EQ(clock.uptimeMillis(), 5000 + 990'000);

    // The wall ends up 990 - 3600 = -2610 seconds from the start, before the time it began at,
    // while the uptime must not go back.
    clock.jumpWall(TimeSpan::fromHours(-1));
    EXPECT_EQ(clock.now(), start.addSeconds(990 - 3600));
    EXPECT_EQ(clock.uptimeMillis(), 5000 + 990'000);
}

TEST(SteppedClockTest, AClockChangeMovesOnlyTheWallAndARebootOnlyTheUptime) {
    SteppedClock clock(DateTime::fromYmd(2026, 12, 22, 10, 0, 0, DateTimeKind::Local), 5000);
    clock.jumpWall(-TimeSpan::fromHours(3));
    EXPECT_EQ(clock.now(), DateTime::fromYmd(2026, 12, 22, 7, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.uptimeMillis(), 5000);
    // The uptime restarts from 0 and not from the 5000 given to the constructor, so 60 frames
    // later it reads 1000.
    clock.reboot();
    EXPECT_EQ(clock.uptimeMillis(), 0);
    EXPECT_EQ(clock.now(), DateTime::fromYmd(2026, 12, 22, 7, 0, 0, DateTimeKind::Local));
    for (int i = 0; i < 60; ++i) clock.stepFrame();
    EXPECT_EQ(clock.uptimeMillis(), 1000);
}

TEST(SteppedClockTest, ASpringForwardNightSkipsTheMissingHour) {
    // Berlin springs from 02:00 to 03:00 on 29 March 2026: 02:30 never happens there.
    ZoneGuard zone("Europe/Berlin");
    // The guard above has to be in force before this local time is made, since it is Berlin's
    // clock change that is tested. Twenty minutes after 01:50 the wall shows 03:10, not 02:10.
    SteppedClock clock(DateTime::fromYmd(2026, 3, 29, 1, 50, 0, DateTimeKind::Local), 5000);
    for (int i = 0; i < 60 * 60 * 20; ++i) clock.stepFrame();  // 20 minutes of play
    EXPECT_EQ(clock.now(), DateTime::fromYmd(2026, 3, 29, 3, 10, 0, DateTimeKind::Local));
    clock.advance(TimeSpan::fromHours(1));
    EXPECT_EQ(clock.now(), DateTime::fromYmd(2026, 3, 29, 4, 10, 0, DateTimeKind::Local));
    // The uptime knows nothing of the skipped hour: 20 minutes of frames and 60 of advance make 80
    // minutes, although the wall moved from 01:50 to 04:10.
    EXPECT_EQ(clock.uptimeMillis(), 5000 + 80 * 60'000);
}

}  // namespace
}  // namespace pawvilla
