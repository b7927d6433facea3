// The cost of coming back: the full restart's replay of the time the player was away, on a real
// level furnished for eight cats with the dearest food, the real rules and the SQLite save.
//
// Beside it, in the same run, yardsticks for the same absences:
//   Naive       the same replay on the save as one would first write it: a SQLite table with the
//               library's defaults (rollback journal, full sync) where every single write is a
//               statement of its own, committed at once;
//   CommitEach  the same replay on our own save (write-ahead log, normal sync) asked to commit
//               after every single write: what the per-frame commit alone saves;
//   Floor       what any replay of the same absence must at least do: the random draws of the
//               visits the replay made (the orders of the items and the cats, the score, the cell,
//               the animation, the stay and its pay), the draw and the arithmetic of the delay of
//               every generation step it took, and one commit of what it changed in the save (the
//               same keys and values, written into the same SQLite save). A replay under its floor
//               means the floor leaves out work the replay does not need either: the run fails.
// After each replay the run prints how many times faster it was than the naive save (the goal is
// at least 100) and than committing each write, and how many times slower than the floor (the
// goal is at most 3). The ratios use the mean times measured so far in this run (the medians with
// --benchmark_repetitions), so the replay is run after the yardsticks. The run exits with 1 when
// a replay came in under its floor.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/cats/CatRoster.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/data/PrefsCodec.h"
#include "game/goods/GoodsRegistration.h"
#include "game/items/CellForCat.h"
#include "game/level/CatGenerator.h"
#include "game/level/LevelScenes.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace pawvilla {
namespace {

constexpr char kHouse[] = "TwoStoriedHouseScene";
constexpr char kStartFood[] = "TSH_g0_food";
constexpr char kExtensionFood[] = "TSH_g1_food";
constexpr char kDearestFood[] = "Bowl5";

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pawvilla-catchup-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

class BenchClock : public Clock {
public:
    DateTime at = DateTime::fromYmd(2026, 3, 10, 20, 0, 0, DateTimeKind::Local);
    DateTime now() const override { return at; }
    int64_t uptimeMillis() const override { return 3'600'000; }
};

class KeysAsTexts : public Localization {
public:
    bool load(const std::string&) override { return true; }
    void setLanguage(const std::string&) override {}
    std::string language() const override { return "en"; }
    std::optional<std::string> find(const std::string&) const override { return std::nullopt; }
    std::string text(const std::string& key) const override { return key; }
};

class TenthSession : public AppInfo {
public:
    std::string version() const override { return "1.6.0"; }
    int64_t sessionCount() const override { return 10; }
    std::string systemLanguage() const override { return "en"; }
    std::string platformName() const override { return "Linux"; }
};

// The naive save: one SQLite table with the library's defaults, every write its own statement
// and so its own transaction, made durable at once.
class NaiveSqliteSave : public KeyValueStore {
public:
    explicit NaiveSqliteSave(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return;
        exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER, value)");
        sqlite3_prepare_v2(db_, "SELECT kind, value FROM prefs WHERE key = ?", -1, &get_, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", -1, &put_, nullptr);
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &erase_, nullptr);
    }
    ~NaiveSqliteSave() override {
        for (sqlite3_stmt* s : {get_, put_, erase_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    bool ok() const { return get_ && put_ && erase_; }

    int32_t getInt(const std::string& k, int32_t d) const override {
        auto v = read(k);
        return v && std::holds_alternative<int32_t>(*v) ? std::get<int32_t>(*v) : d;
    }
    float getFloat(const std::string& k, float d) const override {
        auto v = read(k);
        return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : d;
    }
    std::string getString(const std::string& k, const std::string& d) const override {
        auto v = read(k);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : d;
    }
    void setInt(const std::string& k, int32_t v) override { write(k, v); }
    void setFloat(const std::string& k, float v) override { write(k, v); }
    void setString(const std::string& k, const std::string& v) override { write(k, v); }
    bool hasKey(const std::string& k) const override { return read(k).has_value(); }
    void deleteKey(const std::string& k) override {
        sqlite3_bind_text(erase_, 1, k.data(), int(k.size()), SQLITE_TRANSIENT);
        sqlite3_step(erase_);
        sqlite3_reset(erase_);
    }
    void deleteAll() override { exec("DELETE FROM prefs"); }
    std::map<std::string, StoredValue> all() const override {
        std::map<std::string, StoredValue> out;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key FROM prefs ORDER BY key", -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
            if (auto v = read(key)) out.emplace(key, *v);
        }
        sqlite3_finalize(s);
        return out;
    }
    bool commit() override { return true; }  // every write is already durable
    bool hasPendingChanges() const override { return false; }

private:
    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    std::optional<StoredValue> read(const std::string& k) const {
        std::optional<StoredValue> v;
        sqlite3_bind_text(get_, 1, k.data(), int(k.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(get_) == SQLITE_ROW) {
            switch (sqlite3_column_int(get_, 0)) {
                case 0:
                    v = int32_t(sqlite3_column_int(get_, 1));
                    break;
                case 1:
                    v = float(sqlite3_column_double(get_, 1));
                    break;
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_blob(get_, 1));
                    v = std::string(text ? text : "", size_t(sqlite3_column_bytes(get_, 1)));
                }
            }
        }
        sqlite3_reset(get_);
        return v;
    }
    void write(const std::string& k, const StoredValue& v) {
        sqlite3_bind_text(put_, 1, k.data(), int(k.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(put_, 2, int(v.index()));
        if (auto* i = std::get_if<int32_t>(&v)) sqlite3_bind_int(put_, 3, *i);
        if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(put_, 3, *f);
        if (auto* t = std::get_if<std::string>(&v))
            sqlite3_bind_blob(put_, 3, t->data(), int(t->size()), SQLITE_TRANSIENT);
        sqlite3_step(put_);
        sqlite3_reset(put_);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

// Our own save, asked to make every write durable on its own, at once.
class CommitEveryWrite : public KeyValueStore {
public:
    explicit CommitEveryWrite(std::unique_ptr<SqliteKeyValueStore> inner) : inner_(std::move(inner)) {}
    int32_t getInt(const std::string& k, int32_t d) const override { return inner_->getInt(k, d); }
    float getFloat(const std::string& k, float d) const override { return inner_->getFloat(k, d); }
    std::string getString(const std::string& k, const std::string& d) const override {
        return inner_->getString(k, d);
    }
    void setInt(const std::string& k, int32_t v) override {
        inner_->setInt(k, v);
        inner_->commit();
    }
    void setFloat(const std::string& k, float v) override {
        inner_->setFloat(k, v);
        inner_->commit();
    }
    void setString(const std::string& k, const std::string& v) override {
        inner_->setString(k, v);
        inner_->commit();
    }
    bool hasKey(const std::string& k) const override { return inner_->hasKey(k); }
    void deleteKey(const std::string& k) override {
        inner_->deleteKey(k);
        inner_->commit();
    }
    void deleteAll() override {
        inner_->deleteAll();
        inner_->commit();
    }
    std::map<std::string, StoredValue> all() const override { return inner_->all(); }
    bool commit() override { return inner_->commit(); }
    bool hasPendingChanges() const override { return inner_->hasPendingChanges(); }

private:
    std::unique_ptr<SqliteKeyValueStore> inner_;
};

// The furnished level, opened once for the whole run, and the two saves it can run on.
struct House {
    ScratchFolder folder;
    std::shared_ptr<BenchClock> clock = std::make_shared<BenchClock>();
    std::shared_ptr<KeyValueStore> buffered;
    std::shared_ptr<KeyValueStore> naive;
    std::shared_ptr<KeyValueStore> commitEach;
    std::unique_ptr<Engine> engine;
    std::string error;

    static House& get() {
        static House house;
        return house;
    }

    House() {
        auto a = SqliteKeyValueStore::open(folder.path + "/save.db");
        auto b = SqliteKeyValueStore::open(folder.path + "/commit-each.db");
        auto plain = std::make_shared<NaiveSqliteSave>(folder.path + "/naive.db");
        if (!a.store || !b.store || !plain->ok()) {
            error = "cannot open a save in " + folder.path;
            return;
        }
        buffered = std::shared_ptr<KeyValueStore>(std::move(a.store));
        commitEach = std::make_shared<CommitEveryWrite>(std::move(b.store));
        naive = plain;
        use(buffered);
        furnish(*buffered);
        furnish(*commitEach);
        furnish(*naive);

        EngineConfig config;
        config.assetsRoot = PAWVILLA_ASSETS_DIR;
        config.clock = clock;
        engine = std::make_unique<Engine>(config);
        registerGoodsComponents(engine->componentRegistry());
        registerLevelScenes(*engine, nullptr);
        registerVisitGeneration();
        engine->loadScene(kHouse);
        engine->frame(1.0f / 60);
        engine->frame(1.0f / 60);
        if (!CatGenerator::instance()) error = "the level did not open with its visit generator";
        buffered->commit();
    }

    void use(const std::shared_ptr<KeyValueStore>& store) {
        HeadlessPlatformOptions headless;
        headless.store = store;
        Platform p = makeHeadlessPlatform(headless).platform;
        p.clock = clock;  // held still, unlike the stepped one
        p.appInfo = std::make_shared<TenthSession>();
        p.localization = std::make_shared<KeysAsTexts>();
        p.remoteSettings = std::make_shared<MemoryRemoteSettings>();
        installPlatform(std::move(p));
        GameState::resetContext();
    }

    // A player of two months: tutorial done, the room and its extension furnished for eight cats
    // and more, both bowls holding the dearest food. (A first launch within the longest absence
    // would replay the player's first days, when the cats are let in a few at a time and most
    // generation times find none that may come: 317 steps for 30 days away against 239 for 1 to 7.)
    void furnish(KeyValueStore& store) {
        auto previous = platform().store;
        use(std::shared_ptr<KeyValueStore>(&store, [](KeyValueStore*) {}));
        store.setString(Keys::activeLevel, kHouse);
        GameState::setTutorialFinished(true);
        GameState::setFirstLaunchDate(clock->at.addDays(-60));
        GameState::setSessionNumber(10);
        PrefsCodec::SetStringArray(Keys::expandedLevels, {kHouse});
        PlacedItemContainer items;
        for (const auto& [place, item] :
             std::vector<std::pair<std::string, std::string>>{{"TSH_g0_l1", "L_Sofa1"},
                                                              {"TSH_g0_s1", "S_Basket1"},
                                                              {"TSH_g0_s2", "S_Crate1"},
                                                              {"TSH_g0_s3", "S_Teacup1"},
                                                              {"TSH_g1_l1", "L_CatTree1"},
                                                              {"TSH_g1_s1", "S_Slipper1"},
                                                              {"TSH_g1_s2", "S_HayBale1"}})
            items.locations.emplace_back(item, place);
        store.setString(Keys::placedItems(kHouse), items.toJson());
        PlacedItemContainer bowls;
        bowls.locations.emplace_back(kDearestFood, kStartFood);
        bowls.locations.emplace_back(kDearestFood, kExtensionFood);
        store.setString(Keys::placedBowls(kHouse), bowls.toJson());
        // Until a replay is asked for, both zones wait.
        GameState::setNextGenerationTime(0, clock->at.addDays(1));
        GameState::setNextGenerationTime(1, clock->at.addDays(1));
        store.commit();
        furnished = store.all();
        use(previous);
    }

    std::map<std::string, StoredValue> furnished;

    // The save and the room as the player left them `away` ago, the same for every run: the
    // furnished save, nobody on the cells, full bowls.
    void leave(const std::shared_ptr<KeyValueStore>& store, TimeSpan away) {
        use(store);
        for (CellForCat* cell : engine->findObjectsOfType<CellForCat>(true)) cell->releaseCat();
        store->deleteAll();
        for (const auto& [key, value] : furnished) {
            if (auto* i = std::get_if<int32_t>(&value)) store->setInt(key, *i);
            if (auto* f = std::get_if<float>(&value)) store->setFloat(key, *f);
            if (auto* t = std::get_if<std::string>(&value)) store->setString(key, *t);
        }
        GameState::setCounter(Keys::Counters::catVisitsTotal, 100);
        GameState::setAvailableFood(kStartFood, 100);
        GameState::setAvailableFood(kExtensionFood, 100);
        GameState::setNextGenerationTime(0, clock->at - away);
        GameState::setNextGenerationTime(1, clock->at - away);
        store->commit();
    }
};

// Seconds per replay (the mean of a run, or the median of repeated runs), by absence and save,
// shared between the benchmarks of one run.
std::map<std::string, double>& replaySeconds() {
    static std::map<std::string, double> m;
    return m;
}
// What a replay of an absence did: its steps, its visits and what it left changed in the save.
struct ReplayWork {
    int steps = 0;
    int64_t visits = 0;
    std::map<std::string, StoredValue> changed;
};
std::map<int64_t, ReplayWork>& workFor() {
    static std::map<int64_t, ReplayWork> m;
    return m;
}
bool& replayUnderFloor() {
    static bool under = false;
    return under;
}

TimeSpan absence(int64_t minutes) {
    return TimeSpan::fromMinutes(double(minutes));
}

void replay(benchmark::State& state, const std::shared_ptr<KeyValueStore> House::*save) {
    House& house = House::get();
    if (!house.error.empty()) {
        state.SkipWithError(house.error.c_str());
        return;
    }
    const int64_t minutes = state.range(0);
    const auto& store = house.*save;
    int steps = 0;
    int64_t visits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        house.leave(store, absence(minutes));
        const int64_t before = GameState::getCounter(Keys::Counters::catVisitsTotal);
        state.ResumeTiming();

        CatGenerator::instance()->startGeneration("", false);
        store->commit();  // the end of the frame

        state.PauseTiming();
        steps = CatGenerator::instance()->lastCatchUpSteps();
        visits = GameState::getCounter(Keys::Counters::catVisitsTotal) - before;
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    state.counters["visits"] = double(visits);
}

// Replays an absence once on our own save and notes what it did, for the floor.
const ReplayWork& learnWork(House& house, int64_t minutes) {
    auto it = workFor().find(minutes);
    if (it != workFor().end()) return it->second;
    house.leave(house.buffered, absence(minutes));
    const std::map<std::string, StoredValue> before = house.buffered->all();
    const int64_t visitsBefore = GameState::getCounter(Keys::Counters::catVisitsTotal);
    CatGenerator::instance()->startGeneration("", false);
    house.buffered->commit();
    ReplayWork work;
    work.steps = CatGenerator::instance()->lastCatchUpSteps();
    work.visits = GameState::getCounter(Keys::Counters::catVisitsTotal) - visitsBefore;
    for (const auto& [key, value] : house.buffered->all()) {
        auto was = before.find(key);
        if (was == before.end() || was->second != value) work.changed.emplace(key, value);
    }
    return workFor().emplace(minutes, std::move(work)).first->second;
}

void BM_CatchUpNaiveSave(benchmark::State& state) {
    replay(state, &House::naive);
}

void BM_CatchUpCommitEachWrite(benchmark::State& state) {
    replay(state, &House::commitEach);
}

void BM_CatchUpFloor(benchmark::State& state) {
    House& house = House::get();
    if (!house.error.empty()) {
        state.SkipWithError(house.error.c_str());
        return;
    }
    house.use(house.buffered);
    const int64_t minutes = state.range(0);
    const ReplayWork& work = learnWork(house, minutes);
    const int cats = int(GameState::getAllCats().size());
    // The settings a step reads, read once.
    const float deviation = CloudSettings::getDelayDeviation();
    const float foodEffect = CloudSettings::getFoodDelayEffect();
    const float durationDeviation = CloudSettings::getVisitDurationDeviation();
    const float payDeviation = CloudSettings::getPaymentDeviation();
    std::vector<double> keys(size_t(cats), 0.0);
    std::vector<int> items = {0, 1, 2, 3};
    std::vector<int> cells = {0, 1};
    std::vector<int> animations = {0, 1, 2, 3, 4};
    for (auto _ : state) {
        state.PauseTiming();
        house.leave(house.buffered, absence(minutes));
        state.ResumeTiming();
        Random& random = Random::shared();
        random.seed(7);
        DateTime t = house.clock->at - absence(minutes);
        for (int i = 0; i < work.steps; ++i) {
            const float typical = (t.hour() >= 1 && t.hour() <= 5 ? 1000.0f : 300.0f) * 3 / 15;
            if (i < work.visits) {
                // A visit's draws: the order of the items and the cats, the score, the cell and
                // the animation, the length of the stay and what it pays.
                random.shuffle(items);
                for (double& k : keys) k = random.value();
                std::sort(keys.begin(), keys.end());
                benchmark::DoNotOptimize(random.range(0, 100));
                random.shuffle(cells);
                random.shuffle(animations);
                benchmark::DoNotOptimize(
                    typical + random.range(-typical * durationDeviation, typical * durationDeviation));
                benchmark::DoNotOptimize(random.range(0.0f, 1.0f) +
                                         random.range(-payDeviation, payDeviation) +
                                         float(random.range(0, 100)));
            }
            // The delay to the next time.
            const float delay = typical / 3;
            float next = delay + random.range(-delay * deviation, delay * deviation) - foodEffect;
            next = std::max(next, CatGenerator::kMinimumDelayMinutes);
            t = t.addMinutes(next);
        }
        benchmark::DoNotOptimize(t);
        // What the replay left changed, written and made durable once.
        KeyValueStore& store = *house.buffered;
        for (const auto& [key, value] : work.changed) {
            if (auto* i = std::get_if<int32_t>(&value)) store.setInt(key, *i);
            if (auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
            if (auto* text = std::get_if<std::string>(&value)) store.setString(key, *text);
        }
        store.commit();
    }
    state.counters["steps"] = work.steps;
    state.counters["visits"] = double(work.visits);
    state.counters["keys"] = double(work.changed.size());
}

void BM_CatchUp(benchmark::State& state) {
    replay(state, &House::buffered);
}

// The ratios need the yardsticks' times: a reporter that keeps them and prints the ratios.
// With --benchmark_repetitions the ratios use the medians, printed once after them.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0 || !counts(r)) continue;
            const double seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            replaySeconds()[r.run_name.str()] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.run_name.str();
            if (name.rfind("BM_CatchUp/", 0) != 0 || r.error_occurred || !counts(r)) continue;
            const std::string arg = name.substr(std::string("BM_CatchUp/").size());
            const double mine = replaySeconds()[name];
            const double naive = replaySeconds()["BM_CatchUpNaiveSave/" + arg];
            const double each = replaySeconds()["BM_CatchUpCommitEachWrite/" + arg];
            const double floor = replaySeconds()["BM_CatchUpFloor/" + arg];
            if (mine <= 0 || naive <= 0 || each <= 0 || floor <= 0) continue;
            printf(
                "  away %6s min: %7.1fx faster than the naive save (goal >= 100), %5.1fx faster than "
                "committing "
                "each write, %4.1fx the floor (goal <= 3)\n",
                arg.c_str(), naive / mine, each / mine, mine / floor);
            if (mine < floor) {
                printf(
                    "  FAILED: away %s min, the replay took less than its floor: the floor is no lower "
                    "bound\n",
                    arg.c_str());
                replayUnderFloor() = true;
            }
        }
    }

private:
    // A single run, or the median of repeated ones.
    static bool counts(const Run& r) {
        if (r.run_type == Run::RT_Aggregate) return r.aggregate_name == "median";
        return r.repetitions <= 1;
    }
};

// One hour, one day, seven days and thirty days away, in minutes.
#define ABSENCES Arg(60)->Arg(24 * 60)->Arg(7 * 24 * 60)->Arg(30 * 24 * 60)
BENCHMARK(BM_CatchUpNaiveSave)->ABSENCES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpCommitEachWrite)->ABSENCES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatchUpFloor)->ABSENCES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatchUp)->ABSENCES->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pawvilla

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    pawvilla::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return pawvilla::replayUnderFloor() ? 1 : 0;
}
