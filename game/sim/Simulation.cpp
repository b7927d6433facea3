#include "game/sim/Simulation.h"

#include <memory>

#include "base/Random.h"
#include "game/cats/Cat.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/StoredDataError.h"
#include "game/goods/ItemWithCells.h"
#include "game/scenes/GameScenes.h"
#include "game/sim/GameSession.h"
#include "game/sim/ObservedStore.h"
#include "game/sim/PlayRecorder.h"
#include "game/sim/SessionScheduler.h"
#include "game/sim/SimulatedPlayer.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "platform/SteppedClock.h"
#include "platform/real/JsonLocalization.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

#ifndef PAWVILLA_VERSION_STRING
#define PAWVILLA_VERSION_STRING ""
#endif

namespace pawvilla {
namespace {

// The scheduler draws from its own source, apart from the game's, so the game's draws never
// move the sessions (and two settings files compare on the same sessions where their gaps agree).
constexpr uint64_t kScheduleStream = 0x5e55'10e5'0000'0001ULL;

// An installation that exists only for the simulation: each opening of the game is one start.
class SimulatedAppInfo : public AppInfo {
public:
    std::string version() const override { return PAWVILLA_VERSION_STRING; }
    int64_t sessionCount() const override { return starts; }
    std::string systemLanguage() const override { return "en"; }
    std::string platformName() const override { return "Linux"; }

    // Raised just before each game.open(), so the game already counts the current opening when it
    // asks for sessionCount().
    int64_t starts = 0;
};

// The game reads its texts at every start; the assets do not change during a simulation, so
// each folder is read once.
class OnceLoadedLocalization : public Localization {
public:
    bool load(const std::string& folder) override {
        if (auto it = loaded_.find(folder); it != loaded_.end()) return it->second;
        return loaded_[folder] = texts_.load(folder);
    }
    void setLanguage(const std::string& language) override { texts_.setLanguage(language); }
    std::string language() const override { return texts_.language(); }
    std::optional<std::string> find(const std::string& key) const override { return texts_.find(key); }
    std::string text(const std::string& key) const override { return texts_.text(key); }

private:
    JsonLocalization texts_;
    std::map<std::string, bool> loaded_;
};

// The simulated game runs on a platform and a game context of its own; what was installed before
// is back once the simulation ends, however it ends.
class PlatformScope {
public:
    explicit PlatformScope(Platform p) : saved_(platform()), installed_(context_) {
        installPlatform(std::move(p));
    }
    ~PlatformScope() {
        context_.reset();  // while the simulated save is still the installed one
        installPlatform(saved_);
    }
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

private:
    Platform saved_;
    GameContext context_;
    GameContextScope installed_;
};

// For a save on disk both pointers share one object: store serves reads and writes, file is kept
// for commit(). For a save in memory, file is null and there is nothing to commit.
struct OpenedSave {
    std::shared_ptr<KeyValueStore> store;
    std::shared_ptr<SqliteKeyValueStore> file;
};

OpenedSave openSave(const std::string& path) {
    if (path.empty()) return {std::make_shared<MemoryKeyValueStore>(), nullptr};
    auto opened = SqliteKeyValueStore::open(path);
    if (!opened.store) throw SimulationError(opened.status.message);
    // The save is what was asked to be played on: a fresh game in its place answers another question.
    if (opened.status.code == SaveStatus::Recovered)
        throw SimulationError(path + " is not a save the game can read (it was set aside as " +
                              opened.status.keptAs + ")");
    std::shared_ptr<SqliteKeyValueStore> file = std::move(opened.store);
    return {file, file};
}

// The first session: the one asked for, else the fixed first launch, or for a save played
// later than that, 09:00 on the morning after its last session.
DateTime firstSession(const SimulationConfig& c, const KeyValueStore& save) {
    const std::optional<DateTime> last = lastPlayed(save);
    if (c.firstLaunch) {
        // Time does not run backwards for a save: the game would see its player return before leaving.
        if (last && *c.firstLaunch < *last)
            throw SimulationError("the first session " + c.firstLaunch->toIsoString() +
                                  " is before the save was last played, " + last->toIsoString());
        return *c.firstLaunch;
    }
    DateTime first = defaultFirstLaunch();
    if (last && *last >= first) first = last->date().addDays(1).addHours(9);
    return first;
}

// Cats a given save had already met.
std::vector<int32_t> catsMetIn(const KeyValueStore& save) {
    std::vector<int32_t> ids;
    const std::string prefix = Keys::catVisitsPrefix;
    for (const auto& [key, value] : save.all()) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = key.substr(prefix.size());
        // Only an all-digit remainder is a cat id; other keys that merely begin with the same
        // prefix are skipped.
        if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos) continue;
        // A value of another type, or a count of zero, does not make the cat a met one.
        if (const auto* n = std::get_if<int32_t>(&value); n && *n > 0) ids.push_back(std::stoi(rest));
    }
    return ids;
}

// Reads the settings through CloudSettings, the way they resolve in the running game, and takes
// the visit duration for 12:00 on the given day.
SettingsIntent readIntent(const DateTime& day) {
    SettingsIntent in;
    in.dailySilverCoins = CloudSettings::getDailySilverCoinsAmount();
    in.dailySessions = CloudSettings::getDailySessionsCount();
    in.sessionCats = CloudSettings::getSessionCatsSemiNumber();
    in.probabilityGold = CloudSettings::getProbabilityToGetGold();
    in.coinsPerVisit = CloudSettings::getCatSilverCoinsAmount();
    in.visitMinutesByDay = CloudSettings::getCatVisitDuration(day.date().addHours(12));
    in.paymentDeviation = CloudSettings::getPaymentDeviation();
    return in;
}

void takeSnapshot(PlayRecorder& recorder, const DateTime& at) {
    int owned = 0, placed = 0;
    for (const auto& item : GameState::getItemsListForStorage()) {
        ++owned;
        if (item->isPlaced()) ++placed;
    }
    recorder.snapshot(at, owned, placed, int(GameState::getBoughtLevelIds().size()), GameState::getMoney(),
                      GameState::getGold());
}

}  // namespace

std::optional<DateTime> lastPlayed(const KeyValueStore& save) {
    const std::string text = save.getString(Keys::endSessionTime, "");
    if (text.empty()) return std::nullopt;
    try {
        const DateTime last = GameState::string2DateTime(text);
        if (last == DateTime::minValue()) return std::nullopt;
        return last;
    } catch (const StoredDataError&) {
        return std::nullopt;
    }
}

DateTime defaultFirstLaunch() {
    return DateTime::fromYmd(2026, 1, 5, 9, 0, 0, DateTimeKind::Local);
}

SimulationRun runSimulation(const SimulationConfig& c) {
    if (c.days < 1) throw SimulationError("a simulation needs at least one day");
    const PlayerProfile profile = playerProfile(c.player);

    OpenedSave save = openSave(c.savePath);
    auto store = std::make_shared<ObservedStore>(save.store);
    const DateTime first = firstSession(c, *save.store);
    const DateTime until = first.addDays(c.days);

    HeadlessPlatformOptions headless;
    headless.start = first;
    headless.store = store;
    headless.assetsRoot = c.assets.string();
    HeadlessPlatform composed = makeHeadlessPlatform(headless);
    std::shared_ptr<SteppedClock> clock = composed.clock;
    auto appInfo = std::make_shared<SimulatedAppInfo>();
    auto remote = std::make_shared<MemoryRemoteSettings>();
    remote->serve(c.settings.values);
    composed.platform.appInfo = appInfo;
    composed.platform.localization = std::make_shared<OnceLoadedLocalization>();
    composed.platform.remoteSettings = remote;
    PlatformScope installed(std::move(composed.platform));
    gameContext().reset();
    Random::shared().seed(c.seed);
    if (c.skipTutorial) GameState::setTutorialFinished(true);

    PlayRecorder recorder(first, c.days);
    recorder.visitsAtStart(save.store->getString(Keys::catVisitList, ""));
    recorder.catsMetBefore(catsMetIn(*save.store));
    store->watchString(Keys::catVisitList,
                       [&](const std::string&, const std::string& before, const std::string& after) {
                           recorder.visitsWritten(before, after);
                       });
    store->watchString(Keys::gifts, [&](const std::string&, const std::string& before,
                                        const std::string& after) { recorder.giftsWritten(before, after); });
    store->watchFloats(Keys::availableFoodPrefix, [&](const std::string&, float before, float after) {
        recorder.foodWritten(before, after);
    });

    SimulationRun run;
    run.label = c.label;
    run.settingsSource = c.settings.source;
    run.settingsValues = c.settings.values;
    run.player = profile.name;
    run.playerDescription = profile.description;
    run.seed = c.seed;
    run.days = c.days;
    run.firstLaunch = first;

    auto commit = [&] {
        if (save.file && !save.file->commit())
            throw SimulationError("cannot write the save " + save.file->path() + ": " +
                                  describeCommitProblem(save.file->lastCommitProblem()));
    };

    GameSession game(c.assets, clock);
    SimulatedPlayer player(profile, game, recorder);
    SessionScheduler scheduler(profile, first, until, c.seed ^ kScheduleStream);
    while (const auto session = scheduler.next()) {
        if (session->start > clock->now()) clock->advance(session->start - clock->now());
        recorder.sessionStarted(clock->now());
        ++appInfo->starts;
        game.open();
        if (run.level.empty()) {
            run.level = GameState::getLevel();
            run.intent = readIntent(first);
        }
        player.play(*session);
        takeSnapshot(recorder, clock->now());
        game.close();
        recorder.sessionEnded(clock->now());
        commit();
        if (c.progress) c.progress(recorder.dayOf(session->start));
    }

    // One more opening at the end, without playing, replays the last absence so that its visits
    // count for the last day.
    if (until > clock->now()) clock->advance(until - clock->now());
    ++appInfo->starts;
    game.open();
    game.close();
    recorder.finish();
    commit();

    std::map<int32_t, std::string> names;
    for (const auto& [id, visits] : recorder.visitsPerCat()) {
        if (auto cat = GameState::getCatById(id)) names[id] = cat->getName();
    }
    recorder.fill(run, names);
    for (const auto& item : GameState::getItemsListForStorage()) run.itemsOwned.push_back(item->id);
    run.roomsOwned = GameState::getBoughtLevelIds();
    run.notes = player.notes();
    return run;
}

}  // namespace pawvilla
