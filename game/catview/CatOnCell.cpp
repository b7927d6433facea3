/*
 * Turns the seating of visits into cat views on cells. install() listens to the visit model: a
 * shown cat leads through of() to show(), which builds the view, and a leaving cat leads to
 * remove(). A cell that empties by itself reaches remove() through the handler set in awake().
 * view_ is the state these paths share: show() replaces what it holds and remove() clears it.
 */
#include "game/catview/CatOnCell.h"

#include <cmath>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/cats/CatAnimation.h"
#include "game/catview/CatEffect.h"
#include "game/catview/CatImage.h"
#include "game/catview/ProgrammedMotions.h"
#include "game/data/CatVisit.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/CellForCat.h"
#include "game/visits/VisitSeating.h"

namespace pawvilla {
namespace {

// Without an engine this is the minimum date, so an ordinary leaving time lies far from it and the
// departure counts as unseen.
DateTime wallNow() {
    Engine* e = Engine::instance();
    return e ? e->wallNow() : DateTime::minValue();
}

// The seats' link to the visits, made once for each game.
struct SeatLinks {
    Subscription shown, leaving;
    bool installed = false;
};

}  // namespace

void CatOnCell::install() {
    // The flag and both subscriptions live in the game context, so each context is linked once. A
    // second pair of handlers would build every view twice and double the puff and sound.
    SeatLinks& links = gameContext().get<SeatLinks>();
    if (links.installed) return;
    links.installed = true;
    links.shown = VisitSeating::catShown().subscribe(
        [](CellForCat& cell, const CatVisit& visit, const std::shared_ptr<const CatAnimation>&, bool effect) {
            if (cell.hasNode()) CatOnCell::of(cell).show(visit, effect);
        });
    links.leaving = VisitSeating::catLeaving().subscribe([](CellForCat& cell, bool seen) {
        if (!cell.hasNode()) return;
        // Looks the seat up instead of calling of(): a cell that never showed a cat has nothing to
        // remove and gets no component here.
        if (CatOnCell* seat = cell.node().getComponent<CatOnCell>()) seat->remove(seen);
    });
}

CatOnCell& CatOnCell::of(CellForCat& cell) {
    if (CatOnCell* seat = cell.node().getComponent<CatOnCell>()) return *seat;
    return cell.node().addComponent<CatOnCell>();
}

void CatOnCell::awake() {
    cell_ = node().getComponent<CellForCat>();
    CellForCat* c = cell_.get();
    if (!c) return;
    // The handler captures a Ref and tests it on each call, so it does nothing once the seat is
    // gone.
    Ref<CatOnCell> self(this);
    // A cell can also let its cat go by itself (its item passed a time past the leaving time):
    // the view goes with it, seen only when that leaving time is now.
    stateChanges_ =
        c->stateChangedEvent.subscribe([self](int state, std::shared_ptr<const CatAnimation> animation) {
            CatOnCell* seat = self.get();
            // Only a change to state 0 without an animation can mean the cat left. If remove() has
            // already run for this departure, view_ is empty and the handler stops here, which
            // avoids a second puff.
            if (!seat || state != 0 || animation || !seat->view_) return;
            CellForCat* cell = seat->cell_.get();
            if (!cell || cell->isCatPresented()) return;
            // The gap counts in both directions: a leaving time 3 seconds ago is under
            // kLiveSeconds (5) and plays the puff and sound, while one 60 seconds ago removes the
            // view silently.
            seat->remove(std::fabs((cell->leavingTime() - wallNow()).totalSeconds()) < kLiveSeconds);
        });
}

void CatOnCell::onDestroy() {
    stateChanges_.reset();
}

std::shared_ptr<CatAnimation> CatOnCell::getAnimation(const std::string& catType,
                                                      const std::string& animation) {
    Engine* e = Engine::instance();
    if (!e) return nullptr;
    return std::shared_ptr<CatAnimation>(CatAnimation::build(e->resources(), catType, animation));
}

SpriteRef CatOnCell::hatPicture(const std::string& hat) {
    Engine* e = Engine::instance();
    if (hat.empty() || !e) return nullptr;
    // A name with a slash is taken as a full resource path; "SantaHat" becomes
    // "Images/Cats/Hats/SantaHat".
    return e->resources().sprite(hat.find('/') != std::string::npos ? hat
                                                                    : std::string(kHatsFolder) + "/" + hat);
}

void CatOnCell::show(const CatVisit& visit, bool isEffectRequired) {
    CellForCat* c = cell_.get();
    if (!c) return;
    // The old view goes before the roster lookup, so a visit with an unknown cat leaves the cell
    // without a view rather than with the previous cat.
    if (CatImage* old = view_.get()) old->node().destroy();
    view_.reset();

    std::shared_ptr<Cat> cat = GameState::getCatById(visit.cat_id);
    if (!cat) {
        log::warning("CellForCat: the roster has no cat " + std::to_string(visit.cat_id));
        return;
    }
    // The view plays its own copy: preparing the frames may reorder them.
    std::shared_ptr<CatAnimation> animation = getAnimation(cat->visual_type, visit.animation);
    // Stays null when the visit shows the real cat or the imitated cat is not in the roster; the
    // view then gets only the cat's own animation.
    std::shared_ptr<CatAnimation> imitation;
    if (!visit.showRealCat())
        if (std::shared_ptr<Cat> model = GameState::getCatById(visit.imitationCatId))
            imitation = getAnimation(model->visual_type, visit.imitationAnimation);

    // The cat's front part goes right over the item's front layer.
    Node* frontParent = nullptr;
    // These defaults hold when the cell has no item above it or the item has no front layer; the
    // front part then stays under the view itself. With a front layer at sibling index 2, the
    // front part goes to index 3 and is drawn just after it.
    int frontIndex = -1;
    if (ItemWithCells* item = c->node().getComponentInParent<ItemWithCells>())
        if (Image* patch = item->patch.get())
            if (Node* p = patch->node().parent()) {
                frontParent = p;
                frontIndex = patch->node().siblingIndex() + 1;
            }
    CatImage& view = CatImage::create(c->node(), frontParent, frontIndex);
    // The cell details are in place before setCat() hands over the cat and its animations.
    view.onCell = true;
    view.cell = c;
    view.node().setPosition({0, 0});
    view.node().setScale(c->catScale);
    view_ = &view;
    view.setCat(cat, animation, imitation, false);
    view.setHat(hatPicture(visit.hat));

    if (cat->id == kFloatingGuestId) ProgrammedMotions::attach("CatLevitation", view.node());

    // Entries are matched against the visit's own animation, not the imitated one, and the first
    // match wins. This is separate from the floating motion above, so the floating guest can carry
    // both.
    if (!c->additionalProgramAnimations.empty()) {
        const AdditionalAnimation* found = nullptr;
        for (const AdditionalAnimation& a : c->additionalProgramAnimations)
            if (a.animationImageName == visit.animation) {
                found = &a;
                break;
            }
        log::debug(std::string("CellForCat: program animation exists ") + (found ? "true" : "false"));
        if (found) {
            log::debug("CellForCat: try to find class");
            ProgrammedMotions::attach(found->animationClassName, view.node());
        }
    }

    if (isEffectRequired) {
        showEffect();
        if (MainMusic* music = MainMusic::instance()) music->playCatArrival();
    }
}

// The puff is placed by the cell, not the view, so it also plays when no view is left. Clearing
// view_ afterwards tells the state handler that the cat is gone.
void CatOnCell::remove(bool seen) {
    if (seen) {
        showEffect();
        if (MainMusic* music = MainMusic::instance()) music->playCatLeft();
    }
    if (CatImage* view = view_.get()) view->node().destroy();
    view_.reset();
}

void CatOnCell::showEffect() {
    CellForCat* c = cell_.get();
    if (!c || !c->node().parent()) return;
    // Hung from the cell's parent, so destroying the view under the cell does not take the puff
    // with it. A cell without a parent shows none.
    CatEffect::show(*c->node().parent(), c->node().worldPosition());
}

}  // namespace pawvilla
