/*
 * Writes small JSON files into a temporary folder and checks how readSimulationSettings answers
 * them. A refused file gives an empty `settings` and an `error` naming the path and the reason; an
 * accepted one gives its values as text. The tests set up a TestPlatform first, and the accepted
 * case also checks that reading leaves the platform's own remote settings in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/CloudSettings.h"
#include "game/sim/SimulationSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

struct BadFile {
    // Written to the file as it stands, so a case can be broken JSON, such as the first one with
    // its closing brace left off.
    const char* text;
    // Every part must appear in the message.
    std::vector<std::string> mentions;
};

TEST(SimulationSettings, RefusedFilesSayWhichKeyAndValueAndWhy) {
    TestPlatform tp;
    TempDir dir;
    const BadFile cases[] = {
        {"{\"VisitThreshold\": 45", {"not JSON"}},
        {"[1, 2]", {"not a JSON object"}},
        {"{\"VisitTreshold\": 45}",
         {"unknown setting", "\"VisitTreshold\"", "\"45\"", "did you mean \"VisitThreshold\""}},
        {"{\"VisitThreshold\": \"abc\"}", {"\"VisitThreshold\"", "\"abc\"", "a number"}},
        // An integer setting served as a fraction or a boolean is refused by the integer reader.
        {"{\"MaxVisitors\": 2.5}", {"\"MaxVisitors\"", "\"2.5\"", "whole number"}},
        {"{\"DailySessionCount\": true}", {"\"DailySessionCount\"", "\"true\""}},
        {"{\"MaxVisitors\": 3000000000}", {"\"MaxVisitors\"", "\"3000000000\""}},
        {"{\"EnableOneBowlMode\": \"yes\"}", {"\"EnableOneBowlMode\"", "\"yes\"", "true or false"}},
        // Read as a float although its default is an integer.
        {"{\"SociabilityEffect\": \"ten\"}", {"\"SociabilityEffect\"", "\"ten\""}},
        {"{\"RefillBowlPushStart\": \"nine\"}", {"\"RefillBowlPushStart\"", "\"nine\"", "time of day"}},
        {"{\"FoodDelayEffect\": {\"value\": 3}}", {"\"FoodDelayEffect\"", "no plain value"}},
        {"{\"DurationBetweenSessions\": 0}", {"\"DurationBetweenSessions\"", "\"0\"", "outside 1 to 10080"}},
    };
    for (const BadFile& c : cases) {
        // The cases share one path, so only this trace tells which text a failure belongs to.
        SCOPED_TRACE(c.text);
        const std::string path = dir.file("settings.json");
        writeFile(path, c.text);
        const SimulationSettingsResult r = readSimulationSettings(path);
        EXPECT_FALSE(r.settings);
        EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
        // Each part is searched for on its own, so the wording between parts may change, but the
        // quotes around a key or value are required.
        for (const std::string& part : c.mentions)
            EXPECT_NE(r.error.find(part), std::string::npos) << r.error;
    }
}

TEST(SimulationSettings, AcceptedFileKeepsItsTextsAndLeavesThePlatformAsItWas) {
    TestPlatform tp;
    // Holding the shared_ptr keeps the old object alive, so the pointer comparison below can't
    // match a new object at a reused address.
    const std::shared_ptr<RemoteSettings> before = platform().remoteSettings;
    TempDir dir;
    const std::string path = dir.file("tuning.json");
    // The float reader takes designers' number styles.
    writeFile(path,
              "{\"VisitThreshold\": 60, \"FoodDelayEffect\": \"12,5\", \"EnableOneBowlMode\": true,"
              " \"NightSessionTimeEnabled\": false, \"NightDurationBetweenSessions\": 600,"
              " \"FoodNotificationFrequency \": 3}");
    const SimulationSettingsResult r = readSimulationSettings(path);
    // The last key in the file ends in a space and must be accepted with it.
    ASSERT_TRUE(r.settings) << r.error;
    EXPECT_EQ(r.settings->source, path);
    EXPECT_EQ(r.settings->values.at("VisitThreshold"), "60");
    // The text is kept as written, comma included, not rewritten as the number it parses to.
    EXPECT_EQ(r.settings->values.at("FoodDelayEffect"), "12,5");
    EXPECT_EQ(settingTextFor(*r.settings, "VisitThreshold"), "60");
    // The file doesn't set this key, so its text has to come from the default.
    EXPECT_EQ(settingTextFor(*r.settings, "DailySilverCoinsAmount"), "280");

    // The check served the values only while it ran.
    EXPECT_EQ(platform().remoteSettings, before);
    // The file asked for 60, so 50 shows that its value is no longer being served.
    EXPECT_FLOAT_EQ(CloudSettings::getVisitThreshold(), 50.0f);
}

TEST(SimulationSettings, MissingFileIsNamed) {
    TestPlatform tp;
    const SimulationSettingsResult r = readSimulationSettings("/nonexistent/settings.json");
    EXPECT_FALSE(r.settings);
    EXPECT_NE(r.error.find("/nonexistent/settings.json"), std::string::npos);
}

}  // namespace
}  // namespace pawvilla
