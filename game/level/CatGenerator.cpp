#include "game/level/CatGenerator.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/cats/CatRosterReader.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/goods/Bowl.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "game/level/AwaySummary.h"
#include "game/level/LevelData.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelScenes.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceGroup.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/visits/HatPicker.h"
#include "game/visits/VisitDecision.h"
#include "game/visits/VisitHooks.h"
#include "game/visits/VisitSeating.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime now() {
    return platform().clock->now();
}

constexpr char kEmptyItem[] = "EmptyItem";

ItemWithCells* itemAt(SpaceToPlaceItem& place) {
    return dynamic_cast<ItemWithCells*>(place.item.get());
}

std::vector<SpaceToPlaceItem*> live(const std::vector<Ref<SpaceToPlaceItem>>& refs) {
    std::vector<SpaceToPlaceItem*> out;
    for (const auto& r : refs)
        if (SpaceToPlaceItem* p = r.get(); p && !p->isDestroying()) out.push_back(p);
    return out;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
}

// The catalogue entry of a picture set. Every attempt asks for every free cat, so where each set
// stands in the catalogue is remembered; a remembered place that no longer holds the set (the
// catalogue was read again) makes the index be built anew.
struct AnimationIndex {
    std::unordered_map<std::string, size_t> index;
};

const std::vector<std::string>* animationsOf(const std::vector<JsonAnimations>& catalogue,
                                             const std::string& set) {
    auto& index = gameContext().get<AnimationIndex>().index;
    auto stale = [&](std::unordered_map<std::string, size_t>::const_iterator it) {
        return it->second >= catalogue.size() || catalogue[it->second].name != set;
    };
    auto it = index.find(set);
    if (index.size() != catalogue.size() || (it != index.end() && stale(it))) {
        index.clear();
        for (size_t i = 0; i < catalogue.size(); ++i) index.emplace(catalogue[i].name, i);
        it = index.find(set);
    }
    return it == index.end() || stale(it) ? nullptr : &catalogue[it->second].animations;
}

// Drops the settings snapshot however the replay ends.
struct SettingsSnapshot {
    SettingsSnapshot() { CloudSettings::cacheSettings(); }
    ~SettingsSnapshot() { CloudSettings::cleanCachedSettings(); }
    SettingsSnapshot(const SettingsSnapshot&) = delete;
    SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;
};

// Every level that opens gets its generator: the watch on the engine's scene changes.
struct LevelOpenedLink {
    Subscription subscription;
};

}  // namespace

// --- lifecycle ---

void CatGenerator::start() {
    collectSpaceGroups();
    if (Engine* e = Engine::instance())
        if (const LevelData* level = LevelScenes::get(e->resources(), e->currentSceneName()))
            HatPicker::setHats(level->hats);
    loadVisitors();
    startGeneration("", false);
    // The sulking guest looks at the room once the time away has been replayed.
    if (auto& smokey = levelHooks().updateSmokeyState) smokey();
}

void CatGenerator::onPause() {
    if (GlobalPauseListener::reloading()) return;
    stopZones();
}

void CatGenerator::onResume() {
    if (GlobalPauseListener::reloading()) return;
    if (spaceGroups.empty()) collectSpaceGroups();
    startGeneration("", false);
}

void CatGenerator::onDestroy() {
    stopZones();
    SingletonComponent::onDestroy();
}

void CatGenerator::collectSpaceGroups() {
    spaceGroups.clear();
    std::vector<SpaceGroup*> groups;
    if (PlacingScript* placing = PlacingScript::instance())
        groups = placing->getSpaceGroups();
    else if (Engine* e = Engine::instance())
        groups = e->findObjectsOfType<SpaceGroup>(true);
    for (SpaceGroup* g : groups) spaceGroups.emplace_back(g);
}

std::vector<SpaceToPlaceItem*> CatGenerator::zoneSpaces(int zone) const {
    const size_t index = zone == kStartZone ? 1 : 0;
    std::vector<SpaceToPlaceItem*> out;
    if (index >= spaceGroups.size()) return out;
    SpaceGroup* group = spaceGroups[index].get();
    if (!group) return out;
    for (SpaceToPlaceItem* p : group->getSpaces())
        if (!p->spaceForFood) out.push_back(p);
    return out;
}

bool CatGenerator::isZoneRunning(int zone) const {
    return (zone == kStartZone ? startZoneRoutine_ : extensionZoneRoutine_).isRunning();
}

void CatGenerator::stopZones() {
    startZoneRoutine_.stop();
    extensionZoneRoutine_.stop();
    startZoneRoutine_ = {};
    extensionZoneRoutine_ = {};
}

// --- restarts ---

void CatGenerator::startGeneration(const std::string& updatedSpace, bool uniqueOnly) {
    if (!GameState::isTutorialFinished()) return;
    Random::shared().seed(uint64_t(now().millisecond()));
    if (spaceGroups.empty()) collectSpaceGroups();
    stopZones();

    if (!updatedSpace.empty()) {
        SpaceGroup* extension = spaceGroups.size() > 0 ? spaceGroups[0].get() : nullptr;
        SpaceGroup* startRoom = spaceGroups.size() > 1 ? spaceGroups[1].get() : nullptr;
        if (extension && extension->containsSpace(updatedSpace)) startZone(kExtensionZone, true, uniqueOnly);
        if (startRoom && startRoom->containsSpace(updatedSpace)) startZone(kStartZone, true, uniqueOnly);
        return;
    }

    catchUp(uniqueOnly);
    for (int zone : {kStartZone, kExtensionZone}) {
        const auto spaces = zoneSpaces(zone);
        setCurrentTimeForItems(spaces, now().addSeconds(-6));
        setCurrentTimeForItems(spaces, now());
    }
    startZone(kStartZone, false, uniqueOnly);
    startZone(kExtensionZone, false, uniqueOnly);
}

void CatGenerator::startZone(int zone, bool sceneUpdate, bool uniqueOnly) {
    std::vector<Ref<SpaceToPlaceItem>> refs;
    for (SpaceToPlaceItem* p : zoneSpaces(zone)) refs.emplace_back(p);
    handle(zone) = startRoutine(startGenerateForSpaces(zone, std::move(refs), sceneUpdate, uniqueOnly, false),
                                zone == kStartZone ? "CatGenerator.startZone" : "CatGenerator.extensionZone");
}

// The replay of the time the game was closed: both zones are stepped by hand through every
// generation time that lies before now, the older of the two first (ties to the start zone),
// without waiting for anything.
void CatGenerator::catchUp(bool uniqueOnly) {
    const SettingsSnapshot snapshot;
    catchUpSteps_ = 0;
    szTime = DateTime::minValue();
    ezTime = DateTime::minValue();
    Routine zones[2];
    for (int zone : {kStartZone, kExtensionZone}) {
        std::vector<Ref<SpaceToPlaceItem>> refs;
        for (SpaceToPlaceItem* p : zoneSpaces(zone)) refs.emplace_back(p);
        zones[zone] = startGenerateForSpaces(zone, std::move(refs), false, uniqueOnly, false);
        zones[zone].setName(zone == kStartZone ? "CatGenerator.catchUp.startZone"
                                               : "CatGenerator.catchUp.extensionZone");
    }
    bool active[2] = {true, true};
    auto step = [&](int zone) {
        zones[zone].stepToNextWait();
        ++catchUpSteps_;
        active[zone] = !zones[zone].done() && published(zone) < now();
    };
    while (active[kStartZone] || active[kExtensionZone]) {
        if (catchUpSteps_ >= kMaxCatchUpSteps) {
            // Only settings far off their defaults time the zones this densely. The rest of the
            // absence is left out, and both zones go on from now.
            log::warning("The visits of the time away were replayed for " + std::to_string(catchUpSteps_) +
                         " generation times and no further; visits go on from now");
            for (int zone : {kStartZone, kExtensionZone}) {
                GameState::setNextGenerationTime(zone, now());
                published(zone) = now();
            }
            break;
        }
        if (active[kStartZone] && (!(szTime > ezTime) || !active[kExtensionZone])) step(kStartZone);
        if (active[kExtensionZone] && (szTime > ezTime || !active[kStartZone])) step(kExtensionZone);
    }
}

// --- a zone's routine ---

Bowl* CatGenerator::zoneBowl(const std::string& firstSpace) const {
    const bool oneBowl = CloudSettings::getOneBowlModeEnabled();
    for (const auto& ref : spaceGroups) {
        SpaceGroup* group = ref.get();
        if (!group) continue;
        Bowl* bowl = group->getBowl();
        if (bowl && (oneBowl || group->containsSpace(firstSpace))) return bowl;
    }
    return nullptr;
}

Routine CatGenerator::startGenerateForSpaces(int zone, std::vector<Ref<SpaceToPlaceItem>> spaceRefs,
                                             bool sceneUpdate, bool uniqueOnly, bool forced) {
    // The dearest food of the catalogue, against which the zone's food shortens the delay.
    int highestBowlPrice = 0;
    for (const auto& bowl : GameState::getBowls())
        highestBowlPrice = std::max(highestBowlPrice, bowl->getAbsPrice());

    // A restart in play waits a little before the first attempt.
    DateTime t = sceneUpdate ? now() : GameState::getNextGenerationTime(zone);
    if (sceneUpdate && !uniqueOnly) {
        const int delay = CloudSettings::getTimerStartDelay();
        GameState::setNextGenerationTime(zone, now().addSeconds(delay));
        co_await waitRealtime(delay);
        t = now();
    }

    // A zone that never generated starts now; one whose next time lies ahead waits for it (and
    // shows when that is).
    if (t.isMin()) t = now();
    published(zone) = t;
    if (t > now()) co_await waitRealtime((t - now()).totalSeconds());

    // One attempt per generation time, for as long as the zone has goods and food in its bowl;
    // times already past (the time away) are replayed one a frame.
    for (;;) {
        const std::vector<SpaceToPlaceItem*> spaces = live(spaceRefs);
        setCurrentTimeForItems(spaces, t);
        Bowl* bowl = spaces.empty() ? nullptr : zoneBowl(spaces.front()->getSpaceId());
        const bool anyGoods =
            std::any_of(spaces.begin(), spaces.end(), [](SpaceToPlaceItem* p) { return p->showsGoods(); });
        if (!bowl || GameState::getAvailableFood(bowl->getSpaceId()) <= 0 || !anyGoods) break;
        const int bowlPrice = bowl->getAbsPrice();

        // The visits current at t (the in-memory list, read without closing any).
        const int present = GameState::countCatVisits(t);
        if (present < CloudSettings::getMaxVisitors())
            generateInSpaces(spaces, t, present, uniqueOnly, forced);

        const float delay = CloudSettings::getNextCatsVisitDelay(t);
        const float spread = delay * CloudSettings::getDelayDeviation();
        float next = delay + Random::shared().range(-spread, spread);
        if (highestBowlPrice > 0)
            next -= CloudSettings::getFoodDelayEffect() * float(bowlPrice) / float(highestBowlPrice);
        // Also catches a NaN, which would leave t where it is and the zone spinning.
        if (!(next >= kMinimumDelayMinutes)) next = kMinimumDelayMinutes;

        t = t.addMinutes(next);
        GameState::setNextGenerationTime(zone, t);
        published(zone) = t;
        if (t > now())
            co_await waitRealtime((t - now()).totalSeconds());
        else
            co_await nextFrame();
    }

    // Cats that left while nobody generated leave the items too.
    const std::vector<SpaceToPlaceItem*> spaces = live(spaceRefs);
    setCurrentTimeForItems(spaces, now().addSeconds(-6));
    setCurrentTimeForItems(spaces, now());
    handle(zone) = {};
}

void CatGenerator::setCurrentTimeForItems(const std::vector<SpaceToPlaceItem*>& spaces,
                                          const DateTime& time) {
    for (SpaceToPlaceItem* place : spaces)
        if (ItemWithCells* item = itemAt(*place)) VisitSeating::setCurrentTime(*item, time);
}

// --- seating the visits in progress ---

void CatGenerator::loadVisitors() {
    const DateTime t = now();
    for (const CatVisit& visit : GameState::getAllCatVisits(t)) {
        for (const auto& ref : spaceGroups) {
            SpaceGroup* group = ref.get();
            if (!group) continue;
            for (SpaceToPlaceItem* place : group->getSpaces()) {
                if (place->spaceForFood) continue;
                ItemWithCells* item = itemAt(*place);
                if (!item) continue;
                for (const std::string& cellId : item->getNotOccupiedCells()) {
                    if (cellId != visit.space_id) continue;
                    CellForCat* cell = item->getCell(cellId);
                    if (!cell) continue;
                    const double remaining = double(int64_t((visit.getVisitEndTime() - t).totalSeconds()));
                    // A restored cat stays long enough to be seen.
                    VisitSeating::seatOnCell(*cell, std::max(30.0, remaining), false, t, visit);
                }
            }
        }
    }
}

// --- one attempt ---

bool CatGenerator::generateInSpaces(const std::vector<SpaceToPlaceItem*>& spaces, const DateTime& currentTime,
                                    int activeCats, bool uniqueOnly, bool forced) {
    // The second visit of the game is guaranteed, and so is any visit begun so long ago that
    // it would be over by now.
    const float typical = CloudSettings::getCatVisitDuration(currentTime);
    if (GameState::getCounter(Keys::Counters::catVisitsTotal) == 1) forced = true;
    if ((now() - currentTime).totalMinutes() >=
        double(typical * (1.0f + CloudSettings::getVisitDurationDeviation())))
        forced = true;

    // The items with a free cell now (asked once: nothing frees a cell during the attempt,
    // and its first visit ends it). A forced attempt never sends a seated cat away either: that
    // would cut a paid visit short and waste the food it ate, so a replay of a full room would
    // earn less than the same hours played.
    std::vector<ItemWithCells*> items;
    for (SpaceToPlaceItem* place : spaces) {
        ItemWithCells* item = itemAt(*place);
        if (!item) continue;
        VisitSeating::setCurrentTime(*item, currentTime);
        if (!item->getNotOccupiedCells().empty()) items.push_back(item);
    }
    if (items.empty()) return false;

    // Random orders of the items and of the cats without a visit at `currentTime`.
    Random& random = Random::shared();
    random.shuffle(items);
    const std::vector<int32_t> busy = GameState::visitingCatIds(currentTime);
    // Cats that the delays after the first launch keep away cannot come to any item now; the
    // decision would refuse them before drawing or changing anything, so they are left out here,
    // once, rather than asked item by item. Every free cat still draws its key, and leaving some
    // out before the (stable) sort gives the others the order they would have had among all.
    const HeldLaunchDelays held(currentTime);
    const LaunchDelays& delays = held.delays();
    // A forced visit skips the cat's daily limit, but the replay of an absence is forced for
    // most of its moments: the limit still holds there, counted for the replayed day.
    const int32_t dailyLimit = CloudSettings::getVisitLimitation();
    auto overDailyLimit = [&](const Cat& cat) {
        return forced && GameState::getTodayCatVisits(cat.id, currentTime) >= dailyLimit;
    };
    std::vector<std::pair<double, const Cat*>> keyed;
    const auto& roster = GameState::getAllCats();
    keyed.reserve(roster.size());
    for (const auto& cat : roster) {
        if (std::find(busy.begin(), busy.end(), cat->id) != busy.end()) continue;
        if (uniqueOnly && cat->type != CatType::Unique) continue;
        const double key = random.value();
        if (delays.letIn(*cat) && !overDailyLimit(*cat)) keyed.emplace_back(key, cat.get());
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Cat*> guests;
    std::vector<const Cat*> ordinary;
    for (const auto& [key, cat] : keyed) (cat->type == CatType::Unique ? guests : ordinary).push_back(cat);

    // The empty item is only for guests' own visits: a forced attempt never uses it.
    if (forced) std::erase_if(items, [](const ItemWithCells* item) { return item->id == kEmptyItem; });

    // Special guests keep to the daily limit, keep apart, and sleep in.
    const DateTime lastGuest =
        GameState::getEventTime(Keys::Events::lastUniqueCatVisitTime, DateTime::minValue());
    // Until the guests' wait after the first launch is over, the decision refuses each of them
    // before it draws or changes anything; they are not asked (unless the debug log is to show
    // each of them being tried). The day's count, which reads every guest's record, is asked last.
    const bool logging = log::willWrite(LogLevel::Debug);
    const bool guestsMayCome =
        !guests.empty() && currentTime.hour() >= 6 && (logging || delays.guestsWaitOver()) &&
        (lastGuest.isMin() ||
         (currentTime - lastGuest).totalMinutes() >= double(CloudSettings::getUniqueCatsIntervalMin())) &&
        GameState::getTodayUniqueCatsVisits(currentTime) < CloudSettings::getMaxUniqueCatsPerDay();

    // Item by item in their random order, the guests are asked first, then the ordinary cats;
    // the first cat that comes ends the attempt.
    const std::vector<JsonAnimations>& catalogue = GameState::getJsonAnimations();
    for (ItemWithCells* candidate : items) {
        ItemWithCells& item = *candidate;
        if (logging) log::debug("CatGenerator: item " + item.getTitle());
        const std::set<std::string>& itemAnimations = item.getAllAllowedAnimations();
        if (guestsMayCome) {
            for (const Cat* guest : guests) {
                if (logging) log::debug("CatGenerator: " + guest->name);
                if (commonCatVisit(catalogue, *guest, itemAnimations, item, activeCats, currentTime, false))
                    return true;
            }
        }
        if (item.id == kEmptyItem) continue;
        for (const Cat* cat : ordinary) {
            if (logging) log::debug("CatGenerator: cat " + cat->name);
            if (commonCatVisit(catalogue, *cat, itemAnimations, item, activeCats, currentTime, forced))
                return true;
        }
    }
    return false;
}

bool CatGenerator::commonCatVisit(const std::vector<JsonAnimations>& allowedAnimations, const Cat& cat,
                                  const std::set<std::string>& itemAnimations, ItemWithCells& item,
                                  int activeCats, const DateTime& currentTime, bool forced) {
    static const std::vector<std::string> none;
    const std::vector<std::string>* catAnimations = &none;
    if (const auto* found = animationsOf(allowedAnimations, cat.visual_type)) catAnimations = found;
    if (log::willWrite(LogLevel::Debug)) {
        log::debug("CatGenerator.CommonVisit.CatAnimations " + joined(*catAnimations));
        log::debug("CatGenerator.CommonVisit.ItemAnimations " +
                   joined(std::vector<std::string>(itemAnimations.begin(), itemAnimations.end())));
    }
    const bool shared = std::any_of(catAnimations->begin(), catAnimations->end(),
                                    [&](const std::string& a) { return itemAnimations.count(a) > 0; });
    if (!shared) return false;

    if (log::willWrite(LogLevel::Debug)) log::debug("CatGenerator.CommonVisit tryToVisit");
    if (!tryToVisit(cat, item, activeCats, currentTime, forced, nullptr, true)) return false;
    if (GameState::getCounter(Keys::Counters::catVisitsTotal) > 1)
        if (auto& cancel = visitHooks().cancelSecondVisitorNotification) cancel();
    return true;
}

// --- wiring ---

void registerVisitGeneration() {
    GoodsHooks& goods = goodsHooks();
    goods.startGeneration = [](const std::string& spaceId) {
        if (CatGenerator* generator = CatGenerator::instance()) generator->startGeneration(spaceId, false);
    };
    // The cats on a removed or replaced item leave without paying.
    goods.removeCatsFromItem = [](const std::string& itemId) {
        std::vector<std::string> cells;
        if (auto item = GameState::getItemById(itemId)) cells = item->getAllCellsIds();
        GameState::removeCatsFromCells(cells);
    };
    goods.clearVisits = [] { GameState::saveCatVisits({}); };
    // The cells answer for themselves (the visitor notification asks which items offer more
    // than idling); the catalogue's own item is asked, since the question may build its cells.
    goods.cellsWithAnimationSupport = [](const ItemWithCells& item,
                                         const std::vector<std::string>& animations, bool blackList) {
        auto own = GameState::getItemById(item.id);
        return own ? own->getAllCellsWithAnimationSupport(animations, blackList) : std::vector<std::string>{};
    };
    // Every room, as it is built, watches for a long absence to sum up once it is replayed.
    levelHooks().buildIntoLevel.push_back([](Node& root) { AwaySummary::attachTo(root); });
    levelHooks().loadVisitors = [] {
        if (CatGenerator* generator = CatGenerator::instance()) generator->loadVisitors();
    };

    // Every level that opens gets its generator, after the placement controller that shows the
    // items the cats come to.
    Subscription& levelOpened = gameContext().get<LevelOpenedLink>().subscription;
    levelOpened = {};
    Engine* engine = Engine::instance();
    if (!engine) {
        log::error("CatGenerator: no engine to put the visit generator into the levels");
        return;
    }
    levelOpened = engine->sceneChanged.subscribe([engine](const std::string&, const std::string&) {
        if (!PlacingScript::instance() || CatGenerator::instance()) return;
        if (Scene* scene = engine->currentScene())
            scene->root().createChild("CatGenerator").addComponent<CatGenerator>();
    });
}

}  // namespace pawvilla
