// Served values are judged when they are activated: a value its getter cannot use keeps that
// key's default, with one log line naming the key and the value, while the other keys apply.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/data/CloudSettings.h"
#include "game/sim/Simulation.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

class ServedValueCheck : public SettingsTest {
protected:
    // A fetch that serves `values`, activated the way the game does it.
    void syncWith(std::map<std::string, std::string> values) {
        CloudSettings::reset();
        remote->serve(std::move(values));
        CloudSettings::sync(false);
    }
};

std::string defaultText(const std::string& key) {
    return CloudSettings::settingText(CloudSettings::findDefault(key)->value);
}

struct Bad {
    const char* key;
    const char* value;
};

// Integer, float, price, probability, count and time-of-day settings, each served what its
// getter cannot take: text, a number beyond any range, a negative, NaN and a time where a
// number belongs (and the other way round).
const Bad kBadValues[] = {
    {"VisitLimitation", "abc"},       {"VisitLimitation", "1e30"},        {"VisitLimitation", "-5"},
    {"VisitLimitation", "NaN"},       {"VisitLimitation", "12:30"},       {"VisitLimitation", "3000000000"},
    {"MaxVisitors", "2.5"},           {"DailySilverCoinsAmount", "1e30"}, {"SessionCatsSemiNumber", "0"},
    {"MomentCatsNumber", "-1"},       {"VisitThreshold", "abc"},          {"VisitThreshold", "1e30"},
    {"VisitThreshold", "NaN"},        {"VisitThreshold", "09:00"},        {"DelayDeviation", "-0.5"},
    {"FoodDelayEffect", "Infinity"},  {"ProbabilityToGetGold", "1.5"},    {"ProbabilityToGetGold", "-0.1"},
    {"GoodsPriceCoefficient", "-3"},  {"GoodsPriceCoefficient", "0"},     {"GoodsPriceCoefficient", "1e30"},
    {"GoodsPriceCoefficient", "NaN"}, {"HalfInteriorPrice", "abc"},       {"HalfInteriorPrice", "-140"},
    {"HalfInteriorPrice", "1e30"},    {"GoldExchangeRate", "0"},          {"RefillBowlPushStart", "abc"},
    {"RefillBowlPushStart", "25:00"}, {"RefillBowlPushStart", "09:75"},   {"RefillBowlPushStart", "-1:00"},
    {"RefillBowlPushStart", "9"},     {"SpecialGuestPushStop", "1e30"},   {"EnableOneBowlMode", "yes"},
};

TEST_F(ServedValueCheck, AValueItsGetterCannotUseKeepsTheDefaultAndTheOthersApply) {
    for (const Bad& bad : kBadValues) {
        SCOPED_TRACE(std::string(bad.key) + " = " + bad.value);
        LogCapture log;
        syncWith({{bad.key, bad.value}, {"MaxTip", "7"}});
        EXPECT_EQ(CloudSettings::getString(bad.key), defaultText(bad.key));
        EXPECT_EQ(CloudSettings::getMaxTip(), 7) << "a good key beside it still applies";
        EXPECT_EQ(log.count(std::string("\"") + bad.key + "\" served as \"" + bad.value + "\""), 1);
    }
    // The getters that read them do not fail.
    EXPECT_EQ(CloudSettings::getVisitLimitation(), 100);
    EXPECT_FLOAT_EQ(CloudSettings::getGoodsPriceCoefficient(), 1.0f);
    EXPECT_EQ(CloudSettings::getPushStart(0).ticks, TimeSpan::TicksPerHour * 9);
}

TEST_F(ServedValueCheck, ValuesWithinTheirRangeInAnyAcceptedStyleApply) {
    syncWith({{"DelayDeviation", "0,25"},
              {"RefillBowlPushStart", "\"08:30\""},
              {"RefillBowlPushStop", "23:59"},
              {"MaxVisitors", " 12 "},
              {"EnableOneBowlMode", "TRUE"},
              {"GoodsPriceCoefficient", "0.1"},
              {"SessionCatsSemiNumber", "1000"},
              {"VisitThreshold", "-20"},
              {"TermsOfUseLink", "anything at all"}});
    EXPECT_FLOAT_EQ(CloudSettings::getDelayDeviation(), 0.25f);
    EXPECT_EQ(CloudSettings::getPushStart(0).ticks,
              TimeSpan::TicksPerHour * 8 + TimeSpan::TicksPerMinute * 30);
    EXPECT_EQ(CloudSettings::getPushStop(0).ticks,
              TimeSpan::TicksPerHour * 23 + TimeSpan::TicksPerMinute * 59);
    EXPECT_EQ(CloudSettings::getMaxVisitors(), 12);
    EXPECT_TRUE(CloudSettings::getOneBowlModeEnabled());
    EXPECT_FLOAT_EQ(CloudSettings::getGoodsPriceCoefficient(), 0.1f);
    EXPECT_EQ(CloudSettings::getSessionCatsSemiNumber(), 1000);
    EXPECT_FLOAT_EQ(CloudSettings::getVisitThreshold(), -20.0f);
    EXPECT_EQ(CloudSettings::getTermsOfUseLink(), "anything at all");
}

TEST_F(ServedValueCheck, EveryDefaultPassesItsOwnCheck) {
    for (const SettingDefault& d : CloudSettings::defaultsTable()) {
        const std::string text = CloudSettings::settingText(d.value);
        EXPECT_FALSE(CloudSettings::checkServedValue(d.key, text)) << d.key << " = " << text;
    }
}

// The whole table served at once to the real game, headless, for two days of play: every bad
// value is named once, and cats come as they do on the defaults.
TEST(BadSettingsPlay, CatsStillComeWhenEveryServedValueIsUnusable) {
    LogCapture log;
    SimulationConfig c;
    c.days = 2;
    c.seed = 3;
    c.assets = PAWVILLA_ASSETS_DIR;
    for (const Bad& bad : kBadValues) c.settings.values[bad.key] = bad.value;
    const SimulationRun run = runSimulation(c);
    EXPECT_GT(run.totalVisits(), 10);
    EXPECT_GT(run.totalSilverEarned(), 0);
    for (const auto& [key, value] : c.settings.values)
        EXPECT_TRUE(log.contains("\"" + key + "\" served as \"" + value + "\"")) << key;
}

// Every ranged setting at the low end of its range, then at the high end, then served 0: a day of
// play still ends (a setting that could stall it would hang here), and cats come whenever the
// game is allowed to bring any.
TEST(BadSettingsPlay, EveryRangedSettingAtEitherEndOrZeroLetsADayOfPlayEnd) {
    for (int end = 0; end < 3; ++end) {
        SCOPED_TRACE(end == 0 ? "low ends" : end == 1 ? "high ends" : "zero");
        LogCapture log;
        SimulationConfig c;
        c.days = 1;
        c.assets = PAWVILLA_ASSETS_DIR;
        for (const SettingDefault& d : CloudSettings::defaultsTable()) {
            if (!d.range) continue;
            const double v = end == 0 ? d.range->min : end == 1 ? d.range->max : 0.0;
            c.settings.values[d.key] = v == std::floor(v) && std::fabs(v) < 1e15
                                           ? std::to_string(int64_t(v))
                                           : CloudSettings::settingText(v);
        }
        const SimulationRun run = runSimulation(c);
        EXPECT_EQ(run.dayFigures.size(), 1u);
        if (end == 1) {
            EXPECT_GT(run.totalVisits(), 0);
        }
    }
}

}  // namespace
}  // namespace pawvilla
