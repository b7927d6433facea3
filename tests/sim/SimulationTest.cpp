// Simulations on the real game with the shipped assets: the same seed gives the same report, the
// coins land where the settings say they should, and the save the simulation leaves is the
// game's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "game/data/CloudSettings.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "game/sim/Simulation.h"
#include "game/sim/report/SimulationReport.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

SimulationConfig engaged(int days, uint64_t seed) {
    SimulationConfig c;
    c.days = days;
    c.seed = seed;
    c.player = PlayerKind::Engaged;
    c.assets = PAWVILLA_ASSETS_DIR;
    return c;
}

std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = readFile(e.path().string());
    return files;
}

TEST(Simulation, SameSeedSameReportByteForByteAndAnotherSeedPlaysOtherwise) {
    LogCapture quiet;  // the game's own lines, a few per session
    TempDir dir;
    const SimulationRun first = runSimulation(engaged(2, 7));
    const SimulationRun again = runSimulation(engaged(2, 7));
    ASSERT_GT(first.totalVisits(), 0);
    // Every step the player took went through the game's screens.
    for (const std::string& n : first.notes) ADD_FAILURE() << n;
    ASSERT_FALSE(writeSimulationReport(dir.file("first"), {first}));
    ASSERT_FALSE(writeSimulationReport(dir.file("again"), {again}));

    const auto a = filesUnder(dir.file("first"));
    const auto b = filesUnder(dir.file("again"));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_GE(a.size(), 6u + reportCharts({first}).size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between two runs with the same seed";
    }

    // The seed reaches the game's draws: another one gives other days.
    const SimulationRun other = runSimulation(engaged(2, 8));
    EXPECT_NE(daysCsv({other}), daysCsv({first}));
}

TEST(Simulation, DailySilverLandsWhereTheDefaultSettingsPutIt) {
    LogCapture quiet;  // the game's own lines, a few per session
    TempDir dir;
    SimulationConfig c = engaged(3, 7);
    c.savePath = dir.file("save.db");
    const SimulationRun run = runSimulation(c);
    const SettingsIntent& in = run.intent;

    // The intent is for a player in the starting room: the extension zone adds places, and with
    // them visits, so only the days before the one on which more room was bought are measured.
    int firstDayWithMoreRoom = run.days + 1;
    for (const SessionFigures& s : run.sessionFigures)
        for (const std::string& p : s.purchases)
            if (p.rfind("extension of ", 0) == 0 || p.rfind("room ", 0) == 0)
                firstDayWithMoreRoom = std::min(firstDayWithMoreRoom, s.day);
    double n = 0, silver = 0;
    int days = 0;
    for (const DayFigures& d : run.dayFigures) {
        if (d.day >= firstDayWithMoreRoom) break;
        n += d.visits;
        silver += d.silverEarned;
        ++days;
    }
    ASSERT_GE(days, 1) << "the player had more room from day " << firstDayWithMoreRoom;
    ASSERT_GT(n, 0);

    // The settings intend "DailySilverCoinsAmount" coins a day, "ProbabilityToGetGold" of them paid
    // in gold: 280 × 0.9 = 252 silver a day.
    const double intended = in.silverPerDay();
    EXPECT_NEAR(intended, 252.0, 1e-3);
    // Each visit pays ceil(base ± "PaymentDeviation" × base), base = its minutes / the coin tick,
    // and its minutes vary by ± "VisitDurationDeviation" around the mean. Rounding up adds between
    // 0 and 1 coin to a visit worth `coinsPerVisit` on average, so the day may lie up to
    // 1 / coinsPerVisit above the intent. Over n visits the two uniform spreads (variance d² / 3
    // each) and the draw between silver and gold (relative variance p / (1 − p)) leave a relative
    // standard deviation of sqrt((pd² / 3 + vd² / 3 + p / (1 − p)) / n); three of them either way.
    const double pd = in.paymentDeviation;
    const double vd = CloudSettings::getVisitDurationDeviation();
    const double p = in.probabilityGold;
    const double sigma = std::sqrt((pd * pd / 3 + vd * vd / 3 + p / (1 - p)) / n);
    const double perDay = silver / days;
    EXPECT_GE(perDay, intended * (1 - 3 * sigma)) << n << " visits";
    EXPECT_LE(perDay, intended * (1 + 1 / in.coinsPerVisit + 3 * sigma)) << n << " visits";

    // Every coin counted was paid into the jar: what the player collected and what still waits
    // there at the end add up to it.
    SaveOpenOptions readOnly;
    readOnly.readOnly = true;
    auto save = SqliteKeyValueStore::open(c.savePath, readOnly);
    ASSERT_TRUE(save.store) << save.status.message;
    int waitingSilver = 0, waitingGold = 0;
    for (const Gift& g : GiftContainer::fromJson(save.store->getString(Keys::gifts, "")).gifts) {
        waitingSilver += g.money;
        waitingGold += g.gold;
    }
    int collectedSilver = 0, collectedGold = 0;
    for (const DayFigures& d : run.dayFigures) {
        collectedSilver += d.silverCollected;
        collectedGold += d.goldCollected;
    }
    EXPECT_EQ(run.totalSilverEarned(), collectedSilver + waitingSilver);
    EXPECT_EQ(run.totalGoldEarned(), collectedGold + waitingGold);
}

TEST(Simulation, TheSaveLeftBehindHoldsWhatTheReportSays) {
    LogCapture quiet;  // the game's own lines, a few per session
    TempDir dir;
    SimulationConfig c = engaged(2, 5);
    c.savePath = dir.file("save.db");
    const SimulationRun run = runSimulation(c);
    ASSERT_FALSE(run.dayFigures.empty());
    const DayFigures& last = run.dayFigures.back();
    EXPECT_GT(last.itemsOwned, 0);
    EXPECT_GT(last.catsMet, 0);

    SaveOpenOptions readOnly;
    readOnly.readOnly = true;
    auto save = SqliteKeyValueStore::open(c.savePath, readOnly);
    ASSERT_TRUE(save.store) << save.status.message;
    // The items bought are the save's bought items.
    std::set<std::string> bought;
    for (const std::string& id : run.itemsOwned) bought.insert(id);
    const std::string stored = save.store->getString(Keys::boughtItems, "");
    for (const std::string& id : bought) EXPECT_NE(stored.find(id), std::string::npos) << id;
    // Every cat met has its visits counted in the save, as the game's gallery reads them.
    int met = 0;
    for (const CatFigures& cat : run.cats) {
        EXPECT_EQ(save.store->getInt(Keys::catVisits(cat.id), 0), cat.visits) << cat.name;
        ++met;
    }
    EXPECT_EQ(met, last.catsMet);
    EXPECT_EQ(save.store->getInt(Keys::money, -1), last.silverBalance);
}

TEST(Simulation, AnEngagedPlayerWithAFullRoomBuysItsExtensionThroughTheRoomShop) {
    LogCapture quiet;
    TempDir dir;
    SimulationConfig c = engaged(3, 2);
    c.savePath = dir.file("save.db");
    const SimulationRun run = runSimulation(c);
    for (const std::string& n : run.notes) ADD_FAILURE() << n;
    bool bought = false;
    for (const SessionFigures& s : run.sessionFigures)
        for (const std::string& p : s.purchases)
            bought = bought || p.rfind("extension of TwoStoriedHouseScene", 0) == 0;
    EXPECT_TRUE(bought);

    SaveOpenOptions readOnly;
    readOnly.readOnly = true;
    auto save = SqliteKeyValueStore::open(c.savePath, readOnly);
    ASSERT_TRUE(save.store) << save.status.message;
    EXPECT_NE(save.store->getString(Keys::expandedLevels, "").find("TwoStoriedHouseScene"),
              std::string::npos);
    // The extension's places were furnished too: more than the start room holds.
    EXPECT_GT(run.dayFigures.back().itemsPlaced, 4);
}

TEST(Simulation, RefusesToSimulateNoDays) {
    SimulationConfig c = engaged(0, 1);
    EXPECT_THROW(runSimulation(c), SimulationError);
}

}  // namespace
}  // namespace pawvilla
