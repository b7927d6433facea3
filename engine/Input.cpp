/*
 * Finds the frontmost node under a point and turns pointer events into taps, long presses, drags
 * and scrolls. process empties the queue through handleNow and then checks the long-press timer;
 * handle sends a single event down the same path at once. onDown fixes the hit node for the whole
 * press, and later moves and the release start from it even if the pointer has left it. bubble
 * carries an event up from there to the first node that listens, and cancel clears the press state
 * at the end.
 */
#include "engine/Input.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace pawvilla {

namespace {

bool takesTapsAt(const Node& n, Vec2 local) {
    for (auto& c : n.components()) {
        if (!c->enabled() || c->isDestroying()) continue;
        if (auto* img = dynamic_cast<Image*>(c.get())) {
            if (img->raycastTarget() && img->hitTestLocal(local)) return true;
        } else if (auto* txt = dynamic_cast<Text*>(c.get())) {
            if (txt->raycastTarget() && n.localRect().contains(local)) return true;
        }
    }
    return false;
}

bool blocksNothing(const Node& n) {
    for (auto& c : n.components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()))
            if (g->enabled() && !g->isDestroying() && !g->blocksRaycasts()) return true;
    return false;
}

Node* hitNode(Node* n, const Transform2D& parentWorld, Vec2 p) {
    if (!n->activeSelf() || n->isDestroying()) return nullptr;
    // This drops the node itself as well as its subtree, so the search goes on with whatever lies
    // behind.
    if (blocksNothing(*n)) return nullptr;
    Transform2D world = parentWorld * n->localTransform();
    bool ok = true;
    Vec2 local = world.inverse(&ok).apply(p);
    Rect r = n->localRect();
    // When the transform has no inverse there is no local point to compare, so a clipping node
    // hides its whole subtree.
    if (n->clipsChildren() && (!ok || !r.contains(local))) return nullptr;
    const auto& kids = n->children();
    // Later children are drawn on top, and children over their parent, so they are tried in
    // reverse and before the node itself.
    for (size_t i = kids.size(); i-- > 0;)
        if (Node* hit = hitNode(kids[i].get(), world, p)) return hit;
    if (ok && takesTapsAt(*n, local)) return n;
    return nullptr;
}

}  // namespace

Node* hitTest(const std::vector<Node*>& roots, Vec2 p) {
    for (size_t i = roots.size(); i-- > 0;) {
        Node* root = roots[i];
        if (!root) continue;
        // A root's own transform is relative to nothing.
        if (Node* hit = hitNode(root, Transform2D{}, p)) return hit;
    }
    return nullptr;
}

void InputSystem::process(const std::vector<Node*>& roots, float unscaledDt) {
    // A press counts its held time from the frame after the one that delivered it.
    bool wasDown = down_;
    // The event is copied and popped before handling, so a handler may push more; those are
    // handled in this same loop.
    while (!queue_.empty()) {
        PointerEvent e = queue_.front();
        queue_.pop_front();
        handleNow(roots, e);
        // A press that began in this batch must not be charged for the frame time that passed
        // before it arrived.
        if (e.type == PointerEventType::Down) wasDown = false;
        if (e.type == PointerEventType::Up) wasDown = false;
    }
    if (down_ && wasDown) held_ += unscaledDt;
    // The small tolerance makes up for rounding when frame times are summed. longPressed_ is set
    // before the handlers run, so the event comes once per press and onUp then sends no tap.
    if (down_ && !dragging_ && !longPressed_ && held_ + 1e-6f >= settings_.longPressSeconds) {
        longPressed_ = true;
        PointerEventData d = data(lastPos_, {});
        bubble<LongPressHandler>(hit_.get(), [&](LongPressHandler& h) { h.onLongPress(d); });
    }
}

void InputSystem::handle(const std::vector<Node*>& roots, const PointerEvent& e) {
    // Queued events were already reported by push, so process calls handleNow directly to avoid
    // reporting them twice.
    if (observer_) observer_(1, e);
    handleNow(roots, e);
}

void InputSystem::handleNow(const std::vector<Node*>& roots, const PointerEvent& e) {
    switch (e.type) {
        case PointerEventType::Down:
            onDown(roots, e.position);
            break;
        case PointerEventType::Move:
            onMove(e.position);
            break;
        case PointerEventType::Up:
            onUp(e.position);
            break;
        case PointerEventType::Wheel:
            onWheel(roots, e.position, e.wheelDelta);
            break;
    }
}

// Events still in the queue stay there. onUp ends with this call too, so the observer hears kind 2
// after ordinary releases as well.
void InputSystem::cancel() {
    if (observer_) observer_(2, {});
    down_ = dragging_ = longPressed_ = false;
    held_ = 0;
    hit_.reset();
    dragNode_.reset();
    pressHandlerNode_.reset();
}

PointerEventData InputSystem::data(Vec2 p, Vec2 delta) const {
    PointerEventData d;
    d.position = p;
    d.pressPosition = pressPos_;
    d.delta = delta;
    d.hitNode = hit_;
    d.heldSeconds = held_;
    return d;
}

void InputSystem::onDown(const std::vector<Node*>& roots, Vec2 p) {
    if (down_) onUp(lastPos_);  // a lost release: end the old press first
    ++presses_;
    down_ = true;
    dragging_ = longPressed_ = false;
    held_ = 0;
    pressPos_ = lastPos_ = p;
    // The hit node and positions must be set before data(), which copies them into the event.
    hit_ = hitTest(roots, p);
    PointerEventData d = data(p, {});
    pressHandlerNode_ =
        bubble<PointerDownHandler>(hit_.get(), [&](PointerDownHandler& h) { h.onPointerDown(d); });
}

void InputSystem::onMove(Vec2 p) {
    if (!down_) return;
    Vec2 delta = p - lastPos_;
    lastPos_ = p;
    if (!dragging_) {
        // Distance is measured from the press point, so slow movement adds up; exactly
        // dragThreshold is still no drag.
        if ((p - pressPos_).length() <= settings_.dragThreshold) return;
        dragging_ = true;
        // The first delta covers the whole way from the press, so the threshold distance is not
        // lost: pressed at x = 100 and moved to 106, then 112, the drag begins with 12.
        PointerEventData d = data(p, p - pressPos_);
        dragNode_ = bubble<DragHandler>(hit_.get(), [&](DragHandler& h) { h.onDragBegin(d); });
        if (Node* n = dragNode_.get()) deliver<DragHandler>(n, [&](DragHandler& h) { h.onDrag(d); });
        return;
    }
    if (Node* n = dragNode_.get()) {
        PointerEventData d = data(p, delta);
        deliver<DragHandler>(n, [&](DragHandler& h) { h.onDrag(d); });
    }
}

void InputSystem::onUp(Vec2 p) {
    if (!down_) return;
    // A release at a new place counts as a move first, so a far jump ends as a drag and not as a
    // tap.
    if (p != lastPos_) onMove(p);
    PointerEventData d = data(p, {});
    bubble<PointerUpHandler>(hit_.get(), [&](PointerUpHandler& h) { h.onPointerUp(d); });
    // A drag ends without a tap, even back at its start. A press held for the full time gives no
    // tap either.
    if (dragging_) {
        if (Node* n = dragNode_.get()) deliver<DragHandler>(n, [&](DragHandler& h) { h.onDragEnd(d); });
    } else if (!longPressed_ && held_ < settings_.longPressSeconds) {
        bubble<TapHandler>(hit_.get(), [&](TapHandler& h) { h.onTap(d); });
    }
    cancel();
}

void InputSystem::onWheel(const std::vector<Node*>& roots, Vec2 p, Vec2 delta) {
    ++presses_;
    // The wheel has its own hit test and event data, so scrolling during a press leaves that press
    // untouched.
    Ref<Node> hit = hitTest(roots, p);
    PointerEventData d;
    d.position = d.pressPosition = p;
    d.delta = delta;
    d.hitNode = hit;
    bubble<ScrollHandler>(hit.get(), [&](ScrollHandler& h) { h.onScroll(d); });
}

}  // namespace pawvilla
