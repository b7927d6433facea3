#pragma once
// The visit generator of an open level: it decides when cats come. The level's places fall into
// two zones (the start room and its extension, each a group of places with its own bowl); each
// zone runs a routine that, at its next generation time, tries to bring one cat to one of the
// zone's items and then schedules the next time a few minutes later (sooner with better food).
//
// Generation times are stored, so when the player comes back after hours the generator first
// replays the missed times of both zones, oldest first, producing the visits (and so the coin
// gifts) that would have happened meanwhile, and then goes on in real time. A zone stops when
// its bowl is empty or it holds no items, and starts again when the player refills the bowl or
// sets the first item there.
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace pawvilla {

class Bowl;
class Cat;
class ItemWithCells;
class SpaceGroup;
class SpaceToPlaceItem;
struct JsonAnimations;

class CatGenerator : public SingletonComponent<CatGenerator, SingletonScope::Scene> {
public:
    // Zone 0 is the start room, the level's second group of places; zone 1 the extension, its
    // first group.
    static constexpr int kStartZone = 0;
    static constexpr int kExtensionZone = 1;
    // The shortest delay between two generation times, in minutes (about ten seconds).
    static constexpr float kMinimumDelayMinutes = 0.17f;
    // The most generation times one return replays (a month away at the defaults takes about
    // 4000; at the shortest delay the settings allow, a month takes about 500000).
    static constexpr int kMaxCatchUpSteps = 200'000;

    // The generation time each zone published last (the minimum date before its first).
    DateTime szTime;
    DateTime ezTime;
    // The level's groups of places, in the level's order.
    std::vector<Ref<SpaceGroup>> spaceGroups;

    // Empty `updatedSpace`: stops both zones, replays what was missed and starts both again.
    // A place id: restarts (in real time, without a replay) the zone whose group holds it.
    // `uniqueOnly` limits every attempt to special guests.
    void startGeneration(const std::string& updatedSpace, bool uniqueOnly);
    // Seats the cats of every current visit on their cells (restored cats stay at least 30 s).
    void loadVisitors();
    // One attempt at `currentTime` on the zone's places; at most one visit.
    bool generateInSpaces(const std::vector<SpaceToPlaceItem*>& spaces, const DateTime& currentTime,
                          int activeCats, bool uniqueOnly, bool forced);
    // One cat's attempt on one item.
    bool commonCatVisit(const std::vector<JsonAnimations>& allowedAnimations, const Cat& cat,
                        const std::set<std::string>& itemAnimations, ItemWithCells& item, int activeCats,
                        const DateTime& currentTime, bool forced);
    // Cats on these places' items whose leaving time has come by `time` leave.
    void setCurrentTimeForItems(const std::vector<SpaceToPlaceItem*>& spaces, const DateTime& time);

    // The zone's places: its group's places without the food place.
    std::vector<SpaceToPlaceItem*> zoneSpaces(int zone) const;
    bool isZoneRunning(int zone) const;
    // Gathers the level's groups (from the placement controller, or from the scene).
    void collectSpaceGroups();
    // Generation steps taken by the last replay (both zones together).
    int lastCatchUpSteps() const { return catchUpSteps_; }

    void start() override;
    void onPause() override;
    void onResume() override;
    void onDestroy() override;

private:
    Routine startGenerateForSpaces(int zone, std::vector<Ref<SpaceToPlaceItem>> spaces, bool sceneUpdate,
                                   bool uniqueOnly, bool forced);
    void catchUp(bool uniqueOnly);
    void stopZones();
    void startZone(int zone, bool sceneUpdate, bool uniqueOnly);
    DateTime& published(int zone) { return zone == kStartZone ? szTime : ezTime; }
    RoutineHandle& handle(int zone) { return zone == kStartZone ? startZoneRoutine_ : extensionZoneRoutine_; }
    // The bowl of the zone whose first place is `firstSpace`.
    Bowl* zoneBowl(const std::string& firstSpace) const;

    RoutineHandle startZoneRoutine_;
    RoutineHandle extensionZoneRoutine_;
    int catchUpSteps_ = 0;
};

// Puts the visit generator into every level that opens, and connects the placement records and
// the level to it (quick restarts, seating visitors, ending visits on removed items).
// Needs the engine to exist (it watches the engine's scene changes).
void registerVisitGeneration();

}  // namespace pawvilla
