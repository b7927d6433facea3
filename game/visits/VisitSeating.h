#pragma once
// Seating the cat of a recorded visit on its cell, and sending it away again. This is the part
// of a seated cat that the visit model needs whether or not anyone watches: the cell counts as
// taken, the item shows the state the cat's animation asks for, and the cat leaves when its time
// has come (closing the visit records as of then). Whoever draws cats subscribes to `catShown`
// and `catLeaving` to build and remove the cat's view.
#include <memory>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/data/CatVisit.h"

namespace pawvilla {

class CatAnimation;
class CellForCat;
class ItemWithCells;

// Kept on a cell's node: the visit whose cat sits there, and its departure timer.
class SeatedVisit : public Component {
public:
    bool seated = false;
    CatVisit visit;
    RoutineHandle departure;
};

class VisitSeating {
public:
    // Seats the visit's cat on the visit's cell of `item` for `visitTimeSeconds`. On a small item
    // every other cat goes first (silently, dated 10 seconds before `currentTime`), its visit
    // closed as of `currentTime` and paid for the time it stayed.
    static void setCat(ItemWithCells& item, double visitTimeSeconds, bool isEffectRequired,
                       const DateTime& currentTime, const CatVisit& visit);
    // Seats the visit's cat on `cell`. A cell that does not map the visit's animation cannot show
    // it: every current visit of that cat is dropped (unpaid). A visit whose leaving time has
    // already passed counts as seated but is not shown; it leaves at the next time update.
    static void seatOnCell(CellForCat& cell, double visitTimeSeconds, bool isEffectRequired,
                           const DateTime& currentTime, const CatVisit& visit);
    // Sends the seated cat away as of `currentTime`; nothing when the cell is free.
    static void hideCat(CellForCat& cell, const DateTime& currentTime);
    // Cats whose leaving time has come by `time` leave.
    static void setCurrentTime(ItemWithCells& item, const DateTime& time);
    static void setCurrentTime(CellForCat& cell, const DateTime& time);
    // The visit of the cat seated on the cell, or null.
    static const CatVisit* seatedVisit(const CellForCat& cell);

    // A cat is seated and shown now: (cell, visit, its animation or null, show the arrival effect).
    static Event<CellForCat&, const CatVisit&, const std::shared_ptr<const CatAnimation>&, bool>& catShown();
    // The seated cat is about to leave: (cell, show the departure effect).
    static Event<CellForCat&, bool>& catLeaving();
};

}  // namespace pawvilla
