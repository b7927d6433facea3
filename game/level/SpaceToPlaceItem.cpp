/*
 * Keeps the shown copy of one place and decides whether the place can take another item. setItem
 * replaces the copy and stamps it with the place's id, and isSpaceFree then judges by that same
 * copy together with the pair's other places. The zone flag and pair container they rely on come
 * from findSurroundings, so it has to run before isExpanded or isSpaceFree is asked. Taps reach
 * the listener only while setAccepting has switched the place on.
 */
#include "game/level/SpaceToPlaceItem.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "game/data/GameState.h"
#include "game/food/BowlFill.h"
#include "game/goods/Bowl.h"
#include "game/goods/Goods.h"
#include "game/items/UniqueId.h"
#include "game/level/ExtensionZone.h"
#include "game/level/TwoSpacesContainer.h"

namespace pawvilla {
namespace {

constexpr float kPopFrom = 0.8f;
constexpr float kPopPeak = 1.2f;
constexpr double kPopGrow = 0.2;
constexpr double kPopSettle = 0.1;

// A freshly placed item pops in: it grows past its size and settles back.
Routine popIn(Ref<Node> layer, Ref<Image> image) {
    if (Image* i = image.get()) i->setAlpha(1);
    double t = 0;
    for (;;) {
        Node* n = layer.get();
        // Looked up again each frame, because setItem can destroy this copy while its pop is still
        // running.
        if (!n) co_return;
        float s;
        // The scale runs from 0.8 to 1.2 in 0.2 s, then to 1 in 0.1 s: at t = 0.1 it is 1.0, at t
        // = 0.25 it is 1.1.
        if (t < kPopGrow) {
            s = lerp(kPopFrom, kPopPeak, float(t / kPopGrow));
        } else if (t < kPopGrow + kPopSettle) {
            s = lerp(kPopPeak, 1.0f, float((t - kPopGrow) / kPopSettle));
        } else {
            // Set outright, so a long frame that jumps past 0.3 s still ends at the exact size.
            n->setScale(1.0f);
            co_return;
        }
        n->setScale(s);
        co_await nextFrame();
        t += engine().deltaTime();
    }
}

}  // namespace

const std::string& SpaceToPlaceItem::getSpaceId() const {
    if (!spaceId_) {
        const UniqueId* id = hasNode() ? node().getComponent<UniqueId>() : nullptr;
        // The missing id is cached as well, so a UniqueId added after the first call goes
        // unnoticed.
        if (!id) return *(spaceId_ = std::string());
        spaceId_ = id->uniqueId;
    }
    return *spaceId_;
}

void SpaceToPlaceItem::setItemContainer(Node& holder) {
    itemContainer = &holder;
}

Goods* SpaceToPlaceItem::setItem(const std::shared_ptr<Goods>& goods, bool animation) {
    if (spaceForUniqueCat) return nullptr;
    // The old copy goes before the null check, which is how passing no goods clears the place.
    if (Goods* current = item.get()) current->node().destroy();
    item.reset();
    if (!goods) return nullptr;
    Node* holder = itemContainer.get();
    if (!holder) holder = &node();
    Goods* copy = goods->createCopy(*holder);
    if (!copy) return nullptr;
    copy->node().setPosition({0, 0});
    if (animation) {
        auto images = copy->getActiveImages();
        if (!images.empty() && images.front() && images.front()->hasSprite()) {
            Image* back = images.front();
            engine().startRoutine(back->node(), popIn(Ref<Node>(&back->node()), Ref<Image>(back)),
                                  "Place.popIn");
        }
    }
    copy->setSpaceId(getSpaceId());
    // A bowl at a place shows how much food is left there.
    if (auto* bowl = dynamic_cast<Bowl*>(copy)) {
        BowlFillView::attachTo(*bowl);
        updateBowlSprite(*bowl);
    }
    item = copy;
    return copy;
}

void SpaceToPlaceItem::adoptAuthoredItem(Goods& authored) {
    Node* holder = itemContainer.get();
    if (holder && authored.node().parent() != holder) authored.node().setParent(*holder, false);
    authored.node().setPosition({0, 0});
    authored.setSpaceId(getSpaceId());
    item = &authored;
}

bool SpaceToPlaceItem::isExpanded() const {
    return !isInExtensionZone || GameState::isLevelExpanded(GameState::getLevel());
}

bool SpaceToPlaceItem::isSpaceFree() const {
    if (showsGoods() || !isExpanded() || spaceForFood) return false;
    const TwoSpacesContainer* pair = container.get();
    if (!pair) return true;
    // Two small places never block each other. With a large place over two small ones, an item on
    // one small place blocks the large one but leaves the other small one free.
    for (SpaceToPlaceItem* other : pair->getSpaces()) {
        if (other == this) continue;
        if (spaceForLargeItem && other->showsGoods()) return false;
        if (other->spaceForLargeItem && other->showsGoods()) return false;
    }
    return true;
}

void SpaceToPlaceItem::notifyContainter() {
    if (TwoSpacesContainer* pair = container.get()) pair->itemPlaced(*this);
}

void SpaceToPlaceItem::setAccepting(bool accepts) {
    accepting_ = accepts;
    if (Node* ring = circle.get()) {
        ring->setActive(accepts);
        if (Image* image = ring->getComponent<Image>()) image->setRaycastTarget(accepts);
    }
}

void SpaceToPlaceItem::findSurroundings() {
    surroundingsFound_ = true;
    if (Node* parent = node().parent()) container = parent->getComponent<TwoSpacesContainer>();
    // Cleared first, so that a repeated call judges the current position afresh.
    isInExtensionZone = false;
    if (Engine* e = Engine::instance())
        for (ExtensionZone* zone : e->findObjectsOfType<ExtensionZone>(true))
            if (zone->contains(node().worldPosition())) isInExtensionZone = true;
}

void SpaceToPlaceItem::start() {
    if (!surroundingsFound_) findSurroundings();
}

void SpaceToPlaceItem::onTap(const PointerEventData&) {
    if (accepting_ && listener) listener->onSpaceClicked(*this);
}

}  // namespace pawvilla
