// Reading many runs together: the bands, the seeds of a mix of players, the values of a sweep,
// and a run's way back from another process.
#include <gtest/gtest.h>

#include "game/sim/SimulationStudy.h"
#include "game/sim/report/SimulationReport.h"

namespace pawvilla {
namespace {

TEST(SimulationStudy, BandsAreTheMedianAndThe5thTo95thPercentileBetweenClosestRanks) {
    struct Case {
        std::vector<double> values;
        // Filled in the order median, low, high; the mean is checked separately below.
        Band expected;
    };
    const Case cases[] = {
        // Ranks 0.5, 5 and 9.5 of eleven values, given out of order.
        {{11, 3, 1, 4, 9, 2, 6, 5, 10, 8, 7}, {6, 1.5, 10.5}},
        {{0, 10}, {5, 0.5, 9.5}},
        {{42}, {42, 42, 42}},
        {{}, {0, 0, 0}},
    };
    // A percentile p sits at rank p × (n − 1) of the sorted values, counted from 0. For {0, 10}
    // the 5th is at rank 0.05, which gives 0.5, and the 95th at 0.95, which gives 9.5. One value
    // is its own band, and no values give zeros.
    for (const Case& c : cases) {
        const Band b = bandOf(c.values);
        EXPECT_DOUBLE_EQ(b.median, c.expected.median) << c.values.size() << " values";
        EXPECT_DOUBLE_EQ(b.low, c.expected.low) << c.values.size() << " values";
        EXPECT_DOUBLE_EQ(b.high, c.expected.high) << c.values.size() << " values";
    }
    // The median of these values would be 2, so a mean of 4 can't be mistaken for it.
    EXPECT_DOUBLE_EQ(bandOf({1, 2, 9}).mean, 4);
    // Both bands contain 6, and a shared end counts as overlap; starting at 6.5 leaves a gap.
    EXPECT_TRUE((Band{5, 4, 6}).overlaps(Band{7, 6, 8}));
    EXPECT_FALSE((Band{5, 4, 6}).overlaps(Band{7, 6.5, 8}));
}

TEST(SimulationStudy, AMixOfPlayersSharesTheSeedsByLargestRemainder) {
    PlayerMixResult r = parsePlayerMix("casual=0.5, engaged=0.3,idle=0.2");
    ASSERT_EQ(r.error, "");
    // assignSeeds returns an error text or nothing, so false means success, and it writes the
    // counts into the mix.
    ASSERT_FALSE(assignSeeds(r.mix, 32));
    // 16, 9.6 and 6.4 seeds.
    EXPECT_EQ(r.mix[0].seeds, 16);
    // Rounding down gives 16 + 9 + 6 = 31, and the seed left over goes to the largest remainder,
    // 0.6.
    EXPECT_EQ(r.mix[1].seeds, 10);
    EXPECT_EQ(r.mix[2].seeds, 6);
    // Seeds are handed out in blocks in the order of the mix: 0 to 15 casual, 16 to 25 engaged, 26
    // to 31 idle.
    EXPECT_EQ(kindOfSeed(r.mix, 15), PlayerKind::Casual);
    EXPECT_EQ(kindOfSeed(r.mix, 16), PlayerKind::Engaged);
    EXPECT_EQ(kindOfSeed(r.mix, 31), PlayerKind::Idle);
    // Shares are relative to their sum.
    PlayerMixResult halves = parsePlayerMix("casual=1,idle=1");
    ASSERT_EQ(halves.error, "");
    EXPECT_DOUBLE_EQ(halves.mix[1].share, 0.5);
    // A kind that would get no seed at all is said, not dropped.
    PlayerMixResult three = parsePlayerMix("casual=0.5,engaged=0.3,idle=0.2");
    // Two seeds split into 1, 0.6 and 0.4, so idle would end up with none.
    const std::optional<std::string> tooFew = assignSeeds(three.mix, 2);
    ASSERT_TRUE(tooFew);
    EXPECT_NE(tooFew->find("--seeds"), std::string::npos) << *tooFew;

    // An unknown kind, a missing share, a negative one, one that is no number, shares that sum to
    // 0, and a kind given twice.
    for (const char* bad : {"whale=1", "casual", "casual=-1", "casual=lots", "casual=0", "casual=1,casual=1"})
        EXPECT_NE(parsePlayerMix(bad).error, "") << bad;
}

TEST(SimulationStudy, SweepValuesComeFromARangeOrAList) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    const Case good[] = {
        {"VisitThreshold=30:60:10", {"30", "40", "50", "60"}},
        {"VisitThreshold=60:30:-15", {"60", "45", "30"}},
        {"FoodDelayEffect=0.5:1:0.25", {"0.50", "0.75", "1.00"}},
        {"VisitThreshold=30:35:10", {"30"}},
        {"VisitThreshold=30, 45,90", {"30", "45", "90"}},
    };
    // Values are compared as text, so the decimals matter: a step of 0.25 turns 0.5 into "0.50". A
    // range includes its end only when a step lands on it, so 30:35:10 stops at 30, and spaces
    // around list entries are dropped.
    for (const Case& c : good) {
        const SweepResult r = parseSweep(c.text);
        EXPECT_EQ(r.error, "") << c.text;
        EXPECT_EQ(r.values, c.values) << c.text;
    }
    EXPECT_EQ(parseSweep("VisitThreshold=1,2").key, "VisitThreshold");
    const std::pair<const char*, const char*> bad[] = {
        {"VisitThreshold=30:60:0", "must not be 0"},
        {"VisitThreshold=30:60:-10", "never goes from 30 to 60"},
        {"VisitThreshold=a:60:10", "numbers"},
        {"VisitThreshold", "KEY=FROM:TO:STEP"},
        {"=1,2", "KEY=FROM:TO:STEP"},
        {"VisitThreshold=30:60", "KEY=FROM:TO:STEP"},
        {"VisitThreshold=1,,2", "empty"},
        {"VisitThreshold=1,1", "twice"},
        {"VisitThreshold=0:1000:1", "at most 50"},
    };
    // The last range would make 1001 values, far over the limit its message names.
    for (const auto& [text, reason] : bad) {
        const SweepResult r = parseSweep(text);
        EXPECT_NE(r.error.find(reason), std::string::npos) << text << ": " << r.error;
    }
}

TEST(SimulationStudy, ARunComesBackFromJsonWithEveryFigureExact) {
    SimulationRun run;
    run.label = "VisitThreshold=40";
    run.settingsSource = "tuning.json";
    run.settingsValues = {{"VisitThreshold", "40"}};
    run.player = "casual";
    // The quotes and the ampersand need escaping in JSON and HTML, so a slip there would show in
    // the comparisons below.
    run.playerDescription = "plays \"now & then\"";
    // The largest 64-bit value; a double is exact only up to 2^53, so a seed passed through one
    // would come back changed.
    run.seed = 18446744073709551615ULL;
    run.days = 2;
    run.firstLaunch = DateTime::fromYmd(2026, 1, 5, 9, 0, 0, DateTimeKind::Local);
    run.level = "TwoStoriedHouseScene";
    run.intent = {280, 4, 15, 0.1f, 4.6667f, 60.0f, 0.3f};
    for (int d = 1; d <= 2; ++d) {
        DayFigures f;
        f.day = d;
        f.visits = 40 + d;
        // Thirds have no finite binary or decimal form, so too few written digits would change the
        // value.
        f.foodUsed = 1.0 / 3.0 * d;
        f.silverBalance = -3;
        run.dayFigures.push_back(f);
    }
    SessionFigures s;
    s.index = 1;
    s.day = 1;
    // A quarter of a minute puts the start at 09:00:15, so the seconds have to survive as well.
    s.start = run.firstLaunch.addMinutes(0.25);
    s.minutes = 3.14159;
    s.purchases = {"item Sofa"};
    run.sessionFigures.push_back(s);
    run.cats = {{7, "Mochi", 12}};
    run.itemsOwned = {"Sofa"};
    run.roomsOwned = {"TwoStoriedHouseScene"};
    run.notes = {"a note"};

    const SimulationRun back = runFromJson(runToJson(run));
    EXPECT_EQ(back.seed, run.seed);
    EXPECT_EQ(back.firstLaunch, run.firstLaunch);
    EXPECT_EQ(back.sessionFigures.at(0).start, s.start);
    // Compared with EXPECT_EQ and not a tolerance, because the figure must come back bit for bit.
    EXPECT_EQ(back.dayFigures.at(1).foodUsed, run.dayFigures[1].foodUsed);
    // Everything the report shows is the same, byte for byte.
    EXPECT_EQ(reportJson({back}), reportJson({run}));
    EXPECT_EQ(reportHtml({back}), reportHtml({run}));
    // Valid JSON with a number where the label's text belongs must throw, just like text that
    // isn't JSON.
    EXPECT_THROW(runFromJson("{\"label\": 1}"), std::runtime_error);
    EXPECT_THROW(runFromJson("half a run"), std::runtime_error);
}

}  // namespace
}  // namespace pawvilla
