/*
 * Brings the sulking guest in and holds its visit to a set end. sulkAnchor picks the moment the
 * sulk counts from; without one nothing happens. If the guest is absent, updateSmokeyState opens
 * the shared permission and forces a visit on an empty item. It then moves the end of the guest's
 * visit to kSulkHours after the anchor, saves the visits and has reseat show the new length on the
 * cell.
 */
#include "game/guests/SmokeyAppearance.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "game/visits/VisitDecision.h"
#include "game/visits/VisitSeating.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr char kEmptyItem[] = "EmptyItem";

// The moment the guest's sulking counts from, or none when it has no reason to sulk.
std::optional<DateTime> sulkAnchor(const DateTime& now) {
    // The hint wins over the level changes and is used up here, so it causes one sulk, starting
    // now.
    if (GameState::isHintShown(Keys::Hints::needToShowSmokey)) {
        GameState::forgetHint(Keys::Hints::needToShowSmokey);
        return now;
    }
    const std::vector<DateTime> changes = GameState::getChangeLevelsTimes();
    if (changes.size() < SmokeyAppearance::kLevelChanges) return std::nullopt;
    const DateTime latest = changes.back();
    // Counts back from the newest entry, so the list must run from oldest to newest. The size test
    // above keeps this index from wrapping below zero.
    const DateTime third = changes[changes.size() - SmokeyAppearance::kLevelChanges];
    if ((latest - third).totalDays() > SmokeyAppearance::kLevelChangeDays) return std::nullopt;
    if ((now - latest).totalHours() >= SmokeyAppearance::kSulkHours) return std::nullopt;
    return latest;
}

// Shows the moved visit on its cell again, so the guest stays on screen until its new end.
void reseat(const std::vector<ItemWithCells*>& items, const CatVisit& visit, const DateTime& now) {
    for (ItemWithCells* item : items) {
        CellForCat* cell = item ? item->getCell(visit.space_id) : nullptr;
        if (!cell) continue;
        const double seconds = (visit.getVisitEndTime() - now).totalSeconds();
        if (seconds > 0) VisitSeating::seatOnCell(*cell, seconds, false, now, visit);
        return;
    }
}

}  // namespace

void SmokeyAppearance::updateSmokeyState(GuestFlags& flags, const std::vector<ItemWithCells*>& items,
                                         const DateTime& now) {
    const std::optional<DateTime> anchor = sulkAnchor(now);
    if (!anchor) return;
    std::shared_ptr<Cat> smokey = GameState::getCatById(kSulkingGuestId);
    if (!smokey) {
        log::warning("SmokeyAppearance: the roster has no cat " + std::to_string(kSulkingGuestId));
        return;
    }

    const std::vector<int32_t> present = GameState::visitingCatIds(now);
    if (std::find(present.begin(), present.end(), smokey->id) == present.end()) {
        flags.allowSmokeyVisit = true;
        for (ItemWithCells* item : items)
            if (item && item->id == kEmptyItem && tryToVisit(*smokey, *item, 0, now, true, nullptr, true))
                break;
        // Closed even when no visit came about: an attempt that never reached the rule would
        // otherwise leave the permission open for a later check.
        flags.allowSmokeyVisit = false;
    }

    // However it came, the guest stays until a day after the cause.
    const DateTime end = anchor->addHours(kSulkHours);
    std::vector<CatVisit> visits = GameState::getAllCatVisits(now);
    for (CatVisit& visit : visits) {
        if (visit.cat_id != smokey->id) continue;
        // Later calls with the same anchor stop here, without saving and seating again.
        if (std::abs((visit.getVisitEndTime() - end).totalMinutes()) <= kEndToleranceMinutes) return;
        // The start stays put and the length follows the new end: a 60-minute visit ending at
        // 14:00 and moved to 20:00 keeps its 13:00 start and becomes 420 minutes.
        const DateTime start = visit.getVisitEndTime().addMinutes(-double(visit.visit_time_minutes));
        visit.setVisitEndTime(end);
        visit.visit_time_minutes = int32_t(std::lround((end - start).totalMinutes()));
        // Copied first because `visit` refers into the vector that the next line gives away.
        const CatVisit moved = visit;
        GameState::saveCatVisits(std::move(visits));
        reseat(items, moved, now);
        return;
    }
}

void SmokeyAppearance::updateSmokeyState(GuestFlags& flags) {
    Engine* engine = Engine::instance();
    Scene* scene = engine ? engine->currentScene() : nullptr;
    if (!scene) return;
    updateSmokeyState(flags, scene->root().getComponentsInChildren<ItemWithCells>(), platform().clock->now());
}

}  // namespace pawvilla
