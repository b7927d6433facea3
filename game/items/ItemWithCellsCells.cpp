// The side of ItemWithCells that cats see: its cells, its states and their animations.
#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "game/cats/Cat.h"
#include "game/cats/CatAnimation.h"
#include "game/cats/CatRoster.h"
#include "game/data/GameState.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/NestedFields.h"
#include "game/items/CellForCat.h"
#include "game/items/ItemLongPress.h"
#include "game/items/ItemMotion.h"

namespace pawvilla {
namespace {

constexpr double kDefaultFrameDelay = 0.15;

// One layer of the item: the picture at its own size, opaque when there is one.
void showLayer(Image* layer, const SpriteRef& picture, bool takesClicks) {
    if (!layer) return;
    layer->setSprite(picture);
    if (picture) layer->setNativeSize();
    layer->setAlpha(picture ? 1.0f : 0.0f);
    // A layer without a picture takes no clicks even when the caller asks for them, so a
    // transparent layer does not catch a tap.
    layer->setRaycastTarget(takesClicks && picture);
}

// The loop carries a Ref and a state index across the wait, never a bare pointer: the item is
// looked up again for each frame, and the routine ends by itself once the item is gone, the state
// no longer exists or it has no frames. The animation is held by shared pointer, so its delays
// stay readable for as long as the routine lives.
Routine stateFrames(Ref<ItemWithCells> item, int state, std::shared_ptr<const CatAnimation> animation) {
    int frame = 0;
    for (;;) {
        ItemWithCells* self = item.get();
        if (!self || state >= int(self->states.size())) co_return;
        const ItemState& s = self->states[size_t(state)];
        const int frames = s.getFrames();
        if (frames <= 0) co_return;
        // Both lists run on one counter that wraps at the longer of the two. With 4 background
        // frames and no patch frames the counter goes 0, 1, 2, 3, 0 and the patch keeps the
        // state's still picture.
        if (frame < int(s.patchImageAnim.size()))
            if (Image* patch = self->patch.get()) {
                patch->setSprite(s.patchImageAnim[size_t(frame)]);
                patch->setNativeSize();
            }
        if (Image* back = self->backgroundAnimation.get();
            back && frame < int(s.backgroundAnimatedPatchAnim.size())) {
            // setState leaves this layer transparent, so without the white colour the frames would
            // be set but stay invisible.
            back->setColor(Color::white());
            back->setSprite(s.backgroundAnimatedPatchAnim[size_t(frame)]);
            back->setNativeSize();
        }
        co_await waitSeconds(animation ? animation->getSecondsDelayBetweenFrames(frame) : kDefaultFrameDelay);
        frame = (frame + 1) % frames;
    }
}

}  // namespace

// Zero when both lists are empty, which makes stateFrames finish before it would take a remainder
// by zero.
int ItemState::getFrames() const {
    return int(std::max(backgroundAnimatedPatchAnim.size(), patchImageAnim.size()));
}

// Cells are gathered on the first call made with a node; before that the map is empty and the flag
// stays down, so a later call still gathers them. Each cell's event is routed to setState through
// a Ref, which turns the callback into nothing once the item is gone. The map is keyed by cell id,
// so of two cells with one id only the later would be reachable here.
const std::map<std::string, CellForCat*>& ItemWithCells::getCatCells() {
    if (!cellsCollected_ && hasNode()) {
        cellsCollected_ = true;
        for (CellForCat* cell : node().getComponentsInChildren<CellForCat>(true)) {
            catCells_[cell->getCellId()] = cell;
            Ref<ItemWithCells> self(this);
            cellSubscriptions_.push_back(cell->stateChangedEvent.subscribe(
                [self](int state, std::shared_ptr<const CatAnimation> animation) {
                    if (ItemWithCells* item = self.get()) item->setState(state, std::move(animation));
                }));
        }
    }
    return catCells_;
}

CellForCat* ItemWithCells::getCell(const std::string& cellId) {
    const auto& cells = getCatCells();
    auto it = cells.find(cellId);
    return it == cells.end() ? nullptr : it->second;
}

std::vector<std::string> ItemWithCells::getAllCellsIds() {
    std::vector<std::string> ids;
    for (const auto& [id, cell] : getCatCells()) ids.push_back(id);
    return ids;
}

bool ItemWithCells::containsCell(const std::string& cellId) {
    return getCell(cellId) != nullptr;
}

// An ordinary item counts as one however many cells it offers, because a single cat occupies all
// of it (see getNotOccupiedCells).
int ItemWithCells::getCellsCount() {
    return largeItem ? int(getCatCells().size()) : 1;
}

std::vector<std::string> ItemWithCells::getNotOccupiedCells() {
    std::vector<std::string> free;
    for (const auto& [id, cell] : getCatCells()) {
        if (!cell->isCatPresented()) {
            free.push_back(id);
        } else if (!largeItem) {
            // One seated cat blocks the whole of an ordinary item, so the ids gathered so far are
            // dropped. With three cells and one taken, a large item returns the other two and an
            // ordinary one returns none.
            return {};
        }
    }
    return free;
}

std::vector<std::string> ItemWithCells::getAllCellsWithAnimationSupport(
    const std::vector<std::string>& animations, bool blackList) {
    std::vector<std::string> ids;
    for (const auto& [id, cell] : getCatCells())
        if (cell->supportsAnimation(animations, blackList)) ids.push_back(id);
    return ids;
}

std::vector<std::string> ItemWithCells::getVisibleCells(const Rect& screenArea) {
    std::vector<std::string> ids;
    for (const auto& [id, cell] : getCatCells())
        if (cell->node().activeInHierarchy() && screenArea.contains(cell->node().worldPosition()))
            ids.push_back(id);
    return ids;
}

// The union of the animations mapped by the cells, built on the first call and then returned as it
// is. A later change to a cell's state map does not show here until the cached set is reset.
const std::set<std::string>& ItemWithCells::getAllAllowedAnimations() {
    if (!allAllowedAnimations_) {
        std::set<std::string> all;
        for (const auto& [id, cell] : getCatCells())
            for (const auto& [name, state] : cell->animationsStatesDict) all.insert(name);
        allAllowedAnimations_ = std::move(all);
    }
    return *allAllowedAnimations_;
}

void ItemWithCells::setCurrentTime(const DateTime& time) {
    for (const auto& [id, cell] : getCatCells()) cell->setCurrentTime(time);
}

// None covers three cases alike: an unknown cell, a cat whose look has no animation list in the
// roster, and a cell that finds no animation fitting both the cat and the filter.
std::optional<std::string> ItemWithCells::generateAnimation(const std::string& cellId, const Cat& cat,
                                                            const std::vector<std::string>& animations,
                                                            bool blackList) {
    CellForCat* cell = getCell(cellId);
    if (!cell) return std::nullopt;
    const std::vector<std::string>* catAnimations = CatRoster::animationsFor(cat.visual_type);
    if (!catAnimations) return std::nullopt;
    return cell->generateAnimation(*catAnimations, animations, blackList, Random::shared());
}

void ItemWithCells::setState(int state, std::shared_ptr<const CatAnimation> catAnimation) {
    stateAnimation_.stop();
    bool catOnItem = false;
    for (const auto& [cellId, cell] : getCatCells()) catOnItem = catOnItem || cell->isCatPresented();
    // The cat still sitting here keeps the look it asked for.
    if (catOnItem && state == 0) return;
    // A bad index is only logged: the current state and its pictures stay as they were.
    if (state < 0 || state >= int(states.size())) {
        log::warning("It's not possible to set state " + std::to_string(state) + " for " + getTitle());
        return;
    }
    // Stored before startAnimation is called below, which takes the state to animate from this
    // field and not from an argument.
    currentState_ = state;
    const ItemState& s = states[size_t(state)];
    const bool clickable = !catOnItem && state == 0;
    showLayer(background.get(), s.backgroundImage, clickable);
    if (Image* back = backgroundAnimation.get()) showLayer(back, nullptr, false);
    showLayer(patch.get(), s.patchImage, clickable);
    if (s.animated && catAnimation) startAnimation(catAnimation);

    // The old motion goes first and the reference is cleared even when the new state names no
    // motion. Every cell is then handed either the new motion or none, never the one just
    // destroyed; an unknown motion name also ends in none.
    if (IItemAnimation* old = itemMotion_.get()) old->destroy();
    itemMotion_.reset();
    if (!s.itemAnimationClass.empty())
        if (Image* back = background.get())
            itemMotion_ = ItemMotions::attach(s.itemAnimationClass, back->node());
    for (const auto& [cellId, cell] : getCatCells()) cell->itemMotion = itemMotion_;
    // Tells start() that a state is already on show, so a cat seated before start() keeps its look
    // instead of losing it to the initial state. The early returns above leave the flag alone.
    stateUpdated_ = true;
}

// Stopping the previous routine first keeps two of them from driving the same layers with
// different counters.
void ItemWithCells::startAnimation(std::shared_ptr<const CatAnimation> catAnimation) {
    stateAnimation_.stop();
    if (!hasNode() || currentState_ >= int(states.size())) return;
    stateAnimation_ =
        startRoutine(stateFrames(Ref<ItemWithCells>(this), currentState_, std::move(catAnimation)),
                     "ItemWithCells.stateAnimation");
}

IItemAnimation* ItemWithCells::getItemMotion() const {
    return itemMotion_.get();
}

void ItemWithCells::addLongPressListener(std::function<void(ItemWithCells&)> listener) {
    // Each layer gets its own relay with a copy of the listener, so a press on either reports the
    // same item. A second call adds further relays beside the earlier ones.
    for (Image* layer : {patch.get(), background.get()}) {
        if (!layer) continue;
        ItemLongPress& relay = layer->node().addComponent<ItemLongPress>();
        relay.item = this;
        relay.listener = listener;
    }
}

void ItemWithCells::start() {
    getCatCells();
    if (!stateUpdated_) setState(currentState_, nullptr);
}

// The states have to be read before this call, because the last check looks at their number. An
// unknown activity is reported and leaves activityType as it was.
void ItemWithCells::readCellFields(FieldReader& f) {
    staticSpaceId = f.string("staticSpaceId");
    largeItem = f.boolean("largeItem");
    const std::string activity = f.string("activityType", "House");
    if (activity == "House") {
        activityType = ActivityType::House;
    } else if (activity == "Game") {
        activityType = ActivityType::Game;
    } else if (activity == "Bed") {
        activityType = ActivityType::Bed;
    } else {
        f.error("field \"activityType\": expected \"House\", \"Game\" or \"Bed\"");
    }
    if (f.has("backgroundAnimation")) backgroundAnimation = f.component<Image>("backgroundAnimation");
    if (largeItem && states.size() > 2) f.error("field \"states\": a large item has at most two states");
}

void ItemWithCells::readStateMotion(FieldReader& f, ItemState& state) {
    state.animated = f.boolean("animated");
    state.itemAnimationClass = f.string("itemAnimationClass");
    state.backgroundAnimatedPatchAnim = readSpriteList(f, "backgroundAnimatedPatchAnim");
    state.patchImageAnim = readSpriteList(f, "patchImageAnim");
    // One filled list alone is fine. When both are filled they must match, since they share a
    // counter: with 4 and 2 frames the shorter one would stand still for half of each cycle.
    if (!state.backgroundAnimatedPatchAnim.empty() && !state.patchImageAnim.empty() &&
        state.backgroundAnimatedPatchAnim.size() != state.patchImageAnim.size())
        f.error("a state's two frame lists hold the same number of frames");
}

}  // namespace pawvilla
