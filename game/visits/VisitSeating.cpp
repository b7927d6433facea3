/*
 * Puts the cat of a recorded visit on a cell and takes it away again, keeping the cell, its
 * SeatedVisit component and the visit records in step. Seating first clears the cell through
 * hideCat, then takes the new cat, raises catShown and starts a departure timer. A stay ends
 * through that timer, through setCurrentTime or when another cat needs the place, and each way
 * goes through hideCat.
 */
#include "game/visits/VisitSeating.h"

#include <cmath>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/cats/Cat.h"
#include "game/cats/CatAnimation.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime now() {
    return platform().clock->now();
}

// Arrivals and departures dated this close to the present are the ones the player sees happen.
bool happensNow(const DateTime& t) {
    return std::abs((t - now()).totalSeconds()) < 5.0;
}

// The component is added at the cell's first seating and reused by later visits.
SeatedVisit& record(CellForCat& cell) {
    SeatedVisit* s = cell.node().getComponent<SeatedVisit>();
    return s ? *s : cell.node().addComponent<SeatedVisit>();
}

Routine departAt(Ref<CellForCat> cell, double seconds, DateTime leaving) {
    co_await waitRealtime(seconds);
    CellForCat* c = cell.get();
    // During the wait the cell may have been destroyed, emptied or given to another cat. Comparing
    // the leaving time keeps an outdated timer from sending away a later guest.
    if (!c || !c->isCatPresented() || c->leavingTime() != leaving) co_return;
    VisitSeating::hideCat(*c, now());
}

}  // namespace

void VisitSeating::setCat(ItemWithCells& item, double visitTimeSeconds, bool isEffectRequired,
                          const DateTime& currentTime, const CatVisit& visit) {
    if (!item.largeItem) {
        // A small item is taken whole by one cat.
        for (const auto& [cellId, cell] : item.getCatCells()) {
            // The visit's own cell is skipped because seatOnCell clears it.
            if (cellId == visit.space_id || !cell->isCatPresented()) continue;
            // Ten seconds back falls outside the five-second window of happensNow, so a live
            // arrival does not set off departure effects in the other cells.
            hideCat(*cell, currentTime.addSeconds(-10));
            GameState::removeVisit(cellId, currentTime);
        }
    }
    if (CellForCat* cell = item.getCell(visit.space_id))
        seatOnCell(*cell, visitTimeSeconds, isEffectRequired, currentTime, visit);
}

void VisitSeating::seatOnCell(CellForCat& cell, double visitTimeSeconds, bool isEffectRequired,
                              const DateTime& currentTime, const CatVisit& visit) {
    if (visitTimeSeconds <= 0) return;
    const std::optional<int32_t> state = cell.stateFor(visit.animation);
    // This test comes before hideCat, so a visit that cannot be shown leaves the cell's present
    // cat where it is.
    if (!state) {
        std::vector<CatVisit> visits = GameState::getAllCatVisits(currentTime);
        std::erase_if(visits, [&](const CatVisit& v) { return v.cat_id == visit.cat_id; });
        GameState::saveCatVisits(std::move(visits));
        return;
    }
    SeatedVisit& seat = record(cell);
    seat.departure.stop();
    hideCat(cell, currentTime);

    std::shared_ptr<Cat> cat = GameState::getCatById(visit.cat_id);
    if (!cat) {
        log::warning("VisitSeating: no cat " + std::to_string(visit.cat_id) + " in the roster to seat on " +
                     visit.space_id);
        return;
    }
    const DateTime leaving = currentTime.addSeconds(visitTimeSeconds);
    // Set only after hideCat above, which clears this flag for the previous cat.
    seat.seated = true;
    seat.visit = visit;
    if (leaving < now()) {
        // Over already: the cell is taken until the next time update, and nothing is shown.
        cell.takeCat(std::move(cat), leaving, 0, nullptr);
        return;
    }

    std::shared_ptr<const CatAnimation> animation;
    // Without an engine the animation stays null, yet the cat is still seated and catShown still
    // raised. The look is read here because the next step moves `cat` away.
    if (Engine* engine = Engine::instance())
        animation = CatAnimation::build(engine->resources(), cat->visual_type, visit.animation);
    cell.takeCat(std::move(cat), leaving, *state, animation);
    catShown()(cell, seat.visit, animation, isEffectRequired);
    // With no engine there is no timer, and the stay ends through setCurrentTime.
    if (Engine::instance())
        seat.departure =
            cell.startRoutine(departAt(Ref<CellForCat>(&cell), visitTimeSeconds, leaving), "CatDeparture");
}

void VisitSeating::hideCat(CellForCat& cell, const DateTime& currentTime) {
    if (!cell.isCatPresented()) return;
    // The returned list is not used; the call is there to close the records of visits that are
    // over by then.
    GameState::getAllCatVisits(currentTime.addSeconds(2));
    // Raised before the seat is cleared and the cat released, so listeners can still ask
    // seatedVisit who is leaving.
    catLeaving()(cell, happensNow(currentTime));
    if (SeatedVisit* seat = cell.node().getComponent<SeatedVisit>()) {
        seat->departure.stop();
        seat->seated = false;
    }
    cell.releaseCat();
}

void VisitSeating::setCurrentTime(ItemWithCells& item, const DateTime& time) {
    for (const auto& [cellId, cell] : item.getCatCells()) setCurrentTime(*cell, time);
}

void VisitSeating::setCurrentTime(CellForCat& cell, const DateTime& time) {
    // The leaving moment itself counts as over: a cat due at 10:40 goes when the time is 10:40.
    if (cell.isCatPresented() && time >= cell.leavingTime()) hideCat(cell, time);
}

// The pointer leads into the cell's component, so the next seating on that cell overwrites what it
// shows. Copy the visit to keep it longer.
const CatVisit* VisitSeating::seatedVisit(const CellForCat& cell) {
    if (!cell.isCatPresented() || !cell.hasNode()) return nullptr;
    const SeatedVisit* seat = cell.node().getComponent<SeatedVisit>();
    return seat && seat->seated ? &seat->visit : nullptr;
}

namespace {

struct SeatingEvents {
    Event<CellForCat&, const CatVisit&, const std::shared_ptr<const CatAnimation>&, bool> shown;
    Event<CellForCat&, bool> leaving;
};

}  // namespace

Event<CellForCat&, const CatVisit&, const std::shared_ptr<const CatAnimation>&, bool>&
VisitSeating::catShown() {
    return gameContext().get<SeatingEvents>().shown;
}

Event<CellForCat&, bool>& VisitSeating::catLeaving() {
    return gameContext().get<SeatingEvents>().leaving;
}

}  // namespace pawvilla
