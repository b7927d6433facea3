// The replay of an absence must pay what the same hours would have paid in play. The same
// furnished save, for each of several seeds, is once played live for six hours and once closed
// for six hours and opened again; across the seeds the coins, the visits and the gifts of the two
// ways must agree.
//
// The room is small (three cells in the start room, one food bowl), so it is often full: that is
// where a replay that sent seated cats away, or skipped the daily limit, would show. The hours run
// from 20:00 to 02:00, so the player comes back at night, when a visit read at the night rate
// would pay far less than the evening visit earned.
//
// Tolerance. Each seed is one independent run of each way (the random source is seeded from the
// clock's milliseconds when the level opens, and each seed is a start time with its own
// milliseconds). Over the 12 seeds below one run varies, one standard deviation, by about 8 % in
// coins live and 4 % after the replay (the spread and gold draws of each payment, and how many
// visits fit before the bowl is empty), and by about 6 % and 4 % in visits and in gifts. The
// difference of the two means then has a standard error of about 2.5 % of the mean for coins and
// 2 % for visits and gifts. A tolerance of 10 % of the live mean is 4 to 5 standard errors: a
// replay that pays what play pays fails it by chance far less than once in ten thousand. A replay
// that sent seated cats away and skipped the daily limit showed here 12 % more visits and 22 %
// more gifts (partial ones) than play, 6 and 11 standard errors away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "tests/visits/VisitLevelFixture.h"

namespace pawvilla {
namespace {

struct Outcome {
    double coins = 0;
    double visits = 0;
    double gifts = 0;
};

// One run on a fresh level, in a clean process state.
class Session : public VisitLevelTest {
public:
    static constexpr double kHours = 6;
    void TestBody() override {}

    // The furnished save, the player away (or here) since `start`.
    void furnishedSave(const DateTime& start) {
        tp.clock->setNow(start);
        veteranPlayer();
        furnish({{"TSH_g0_l1", "L_Sofa1"}, {"TSH_g0_s1", "S_Basket1"}});
        setBowl(kStartFood, "Bowl4", 100);
        GameState::setNextGenerationTime(0, start);
        GameState::setNextGenerationTime(1, start);
    }

    Outcome outcome() {
        // Whatever finished by now is paid.
        GameState::getAllCatVisits(now());
        Outcome o;
        for (const Gift& g : GameState::getGifts()) {
            o.coins += g.money + g.gold;
            o.gifts += 1;
        }
        o.visits = double(reported("c_cat_arrived").size());
        return o;
    }

    Outcome playLive(const DateTime& start) {
        furnishedSave(start);
        openLevel();
        play(kHours * 3600 - 2.0 / 30, 2.0f);
        return outcome();
    }

    Outcome closedAndReopened(const DateTime& start) {
        furnishedSave(start);
        tp.clock->setNow(start.addHours(kHours));
        openLevel();
        return outcome();
    }
};

struct Stats {
    double mean = 0;
    double sd = 0;
};

Stats stats(const std::vector<double>& xs) {
    Stats s;
    for (double x : xs) s.mean += x;
    s.mean /= double(xs.size());
    for (double x : xs) s.sd += (x - s.mean) * (x - s.mean);
    s.sd = std::sqrt(s.sd / double(xs.size() - 1));
    return s;
}

TEST(CatchUpMatchesPlay, SixHoursAwayPayWhatSixHoursOfPlayPay) {
    constexpr int kSeeds = 12;
    constexpr double kTolerance = 0.10;
    std::vector<double> live[3], away[3];
    for (int seed = 0; seed < kSeeds; ++seed) {
        const DateTime start = local(2026, 3, 10, 20, 0).addMilliseconds(37 + 71 * seed);
        const Outcome l = Session().playLive(start);
        const Outcome a = Session().closedAndReopened(start);
        live[0].push_back(l.coins), live[1].push_back(l.visits), live[2].push_back(l.gifts);
        away[0].push_back(a.coins), away[1].push_back(a.visits), away[2].push_back(a.gifts);
    }
    const char* names[3] = {"coins", "visits", "gifts"};
    for (int i = 0; i < 3; ++i) {
        const Stats l = stats(live[i]);
        const Stats a = stats(away[i]);
        const double se = std::sqrt((l.sd * l.sd + a.sd * a.sd) / kSeeds);
        std::printf(
            "%-6s live %.1f (sd %.1f)  away %.1f (sd %.1f)  difference %+.1f%%  (%.1f standard errors)\n",
            names[i], l.mean, l.sd, a.mean, a.sd, 100 * (a.mean - l.mean) / l.mean,
            se > 0 ? (a.mean - l.mean) / se : 0.0);
        ASSERT_GT(l.mean, 0) << names[i];
        EXPECT_LE(std::abs(a.mean - l.mean), kTolerance * l.mean) << names[i];
    }
}

}  // namespace
}  // namespace pawvilla
