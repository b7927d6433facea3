#pragma once
// A viewport showing part of a larger content node, scrolled by dragging and by the wheel.
// The normalised position is 0..1 on each axis: x 0 shows the content's left edge, y 0 its
// bottom edge. Content no larger than the viewport on an axis does not scroll on it.
//
// Layout: the viewport (the scroll view's own node unless another is set) clips its children;
// the content is a descendant of the viewport whose position the scroll view moves.
#include <functional>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    Event<Vec2> onValueChanged;  // the new normalised position
    Event<> onDragBegan;
    Event<> onDragEnded;

    Node* content() const { return content_.get(); }
    void setContent(Node* n) { content_ = n; }
    // The clipping viewport; the scroll view's own node when none is set.
    Node* viewport() const;
    void setViewport(Node* n);

    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setHorizontal(bool h) { horizontal_ = h; }
    void setVertical(bool v) { vertical_ = v; }

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);  // clamped to 0..1; raises onValueChanged on change
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);

    // Logical units moved per unit of wheel delta.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float s) { scrollSensitivity_ = s; }

    // A paged view turns whole pages with the wheel instead of sliding: while a handler is set,
    // the wheel's forward amount (positive: down the content, or along it to the right; one per
    // notch) goes to it and the content stays where it is.
    void setWheelHandler(std::function<void(float forward)> h) { wheelHandler_ = std::move(h); }

    // Moves the content by `delta` in viewport units along the enabled axes, clamped.
    void scrollBy(Vec2 delta);
    bool isDragging() const { return dragging_; }

    // The content's and the viewport's rectangles in the viewport's own space.
    Rect contentBoundsInViewport() const;
    Rect viewportRect() const;

    void awake() override;
    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;
    void onScroll(const PointerEventData& e) override;
    void loadFields(FieldReader& f) override;

private:
    void moveContent(Vec2 deltaInViewport);
    // Moves the content so its lower-left corner sits at `min` (viewport space), clamped to the
    // scrollable range on the given axes; returns whether anything moved.
    bool placeContent(Vec2 min, bool alongX, bool alongY);

    Ref<Node> content_;
    Ref<Node> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
    float scrollSensitivity_ = 40;
    Vec2 dragStartContentMin_;
    Vec2 dragStartPointer_;
    std::function<void(float)> wheelHandler_;
};

}  // namespace pawvilla
