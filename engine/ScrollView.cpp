/*
 * Scrolls a content node inside a clipping viewport. Drags, the wheel and the normalised setters
 * all work out where the content's lower-left corner should go and pass it to placeContent, which
 * clamps it and lets moveContent shift the node. Positions are measured afresh from the nodes each
 * time, so there is no stored scroll offset to keep in step. onValueChanged is raised only when
 * placeContent reports a move.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

Node* ScrollView::viewport() const {
    if (Node* v = viewport_.get()) return v;
    return hasNode() ? &node() : nullptr;
}

void ScrollView::setViewport(Node* n) {
    viewport_ = n;
    // Goes through viewport() so that a null argument makes the component's own node clip instead.
    if (Node* v = viewport()) v->setClipsChildren(true);
}

void ScrollView::awake() {
    if (Node* v = viewport()) v->setClipsChildren(true);
}

Rect ScrollView::viewportRect() const {
    Node* v = viewport();
    return v ? v->localRect() : Rect{};
}

Rect ScrollView::contentBoundsInViewport() const {
    Node* v = viewport();
    Node* c = content();
    if (!v || !c) return {};
    return c->rectIn(*v);
}

Vec2 ScrollView::normalizedPosition() const {
    Rect cb = contentBoundsInViewport();
    Rect vr = viewportRect();
    Vec2 range = cb.size - vr.size;
    Vec2 n{0, 0};
    // With a viewport from 0 to 100 and content 300 wide starting at -50, range is 200 and the
    // result is 50 / 200 = 0.25. Content that fits has no range to divide by, so it reports 0 or
    // 1.
    n.x = range.x > 1e-4f ? (vr.min.x - cb.min.x) / range.x : (vr.min.x > cb.min.x ? 1.f : 0.f);
    n.y = range.y > 1e-4f ? (vr.min.y - cb.min.y) / range.y : (vr.min.y > cb.min.y ? 1.f : 0.f);
    return n;
}

void ScrollView::moveContent(Vec2 d) {
    Node* v = viewport();
    Node* c = content();
    if (!v || !c || (d.x == 0 && d.y == 0)) return;
    // The content's position is in its parent's space, which may be scaled or rotated against the
    // viewport, so the shift goes through world space.
    Vec2 world = v->worldTransform().applyVector(d);
    Vec2 inParent = world;
    if (Node* p = c->parent()) inParent = p->worldTransform().inverse().applyVector(world);
    c->setPosition(c->position() + inParent);
}

bool ScrollView::placeContent(Vec2 min, bool alongX, bool alongY) {
    Rect cb = contentBoundsInViewport();
    Rect vr = viewportRect();
    Vec2 range = cb.size - vr.size;
    Vec2 d{0, 0};
    // For a viewport starting at 0 and a range of 200, the corner may lie from -200 to 0: asking
    // for -260 with the content at -150 moves it by -50. The range test also keeps the lower limit
    // of the clamp below the upper one.
    if (alongX && range.x > 1e-4f) d.x = std::clamp(min.x, vr.min.x - range.x, vr.min.x) - cb.min.x;
    if (alongY && range.y > 1e-4f) d.y = std::clamp(min.y, vr.min.y - range.y, vr.min.y) - cb.min.y;
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) return false;
    moveContent(d);
    return true;
}

void ScrollView::setNormalizedPosition(Vec2 p) {
    p = {clamp01(p.x), clamp01(p.y)};
    Rect cb = contentBoundsInViewport();
    Rect vr = viewportRect();
    Vec2 range = cb.size - vr.size;
    // The inverse of normalizedPosition: 0.25 of a 200 range puts the corner 50 before the
    // viewport's.
    Vec2 target = vr.min - range.scaled(p);
    if (placeContent(target, true, true)) onValueChanged(normalizedPosition());
}

void ScrollView::setHorizontalNormalizedPosition(float x) {
    Vec2 p = normalizedPosition();
    setNormalizedPosition({x, clamp01(p.y)});
}

void ScrollView::setVerticalNormalizedPosition(float y) {
    Vec2 p = normalizedPosition();
    setNormalizedPosition({clamp01(p.x), y});
}

void ScrollView::scrollBy(Vec2 delta) {
    Rect cb = contentBoundsInViewport();
    if (placeContent(cb.min + delta, horizontal_, vertical_)) onValueChanged(normalizedPosition());
}

void ScrollView::onDragBegin(const PointerEventData& e) {
    Node* v = viewport();
    if (!v || !content() || !isLive()) return;
    dragging_ = true;
    dragStartContentMin_ = contentBoundsInViewport().min;
    // Taken from the press, not the current position, so movement made before the drag began
    // counts too.
    dragStartPointer_ = v->worldToLocal(e.pressPosition);
    onDragBegan();
}

void ScrollView::onDrag(const PointerEventData& e) {
    Node* v = viewport();
    if (!dragging_ || !v) return;
    // Measured from the start of the drag, not from the last event, so overshoot past an edge does
    // not add up.
    Vec2 moved = v->worldToLocal(e.position) - dragStartPointer_;
    if (placeContent(dragStartContentMin_ + moved, horizontal_, vertical_))
        onValueChanged(normalizedPosition());
}

void ScrollView::onDragEnd(const PointerEventData& e) {
    if (!dragging_) return;
    // Applies the release position first, since onDrag ignores events once dragging_ is cleared.
    onDrag(e);
    dragging_ = false;
    onDragEnded();
}

void ScrollView::onScroll(const PointerEventData& e) {
    if (!isLive()) return;
    // Wheel towards the user (negative y) and tilt to the right scroll forward: down the
    // content, or along it to the right. The content moves the other way.
    Vec2 w = e.delta;
    if (wheelHandler_) {
        wheelHandler_(std::fabs(w.y) >= std::fabs(w.x) ? -w.y : w.x);
        return;
    }
    if (horizontal_ && vertical_) {
        scrollBy(Vec2{-w.x, -w.y} * scrollSensitivity_);
        return;
    }
    float forward = std::fabs(w.y) >= std::fabs(w.x) ? -w.y : w.x;
    if (vertical_)
        scrollBy(Vec2{0, forward} * scrollSensitivity_);
    else if (horizontal_)
        scrollBy(Vec2{-forward, 0} * scrollSensitivity_);
}

void ScrollView::loadFields(FieldReader& f) {
    if (f.has("content")) content_ = f.node("content");
    if (f.has("viewport")) setViewport(f.node("viewport"));
    horizontal_ = f.boolean("horizontal", horizontal_);
    vertical_ = f.boolean("vertical", vertical_);
    scrollSensitivity_ = f.number("scrollSensitivity", scrollSensitivity_);
}

}  // namespace pawvilla
