#pragma once
// Pages for a scroll view: each active child of the content is one page, laid out side by side
// (or stacked, for a vertical snapper). After a drag the view settles on a page; goToPage moves
// there. The position eases toward the page each frame: the remaining distance shrinks by
// min(1, transitionSpeed * dt) per frame, so 100 at 60 frames per second is instant.
//
// The mouse wheel turns whole pages, as a swipe does: each notch one page. Smaller steps (a
// touchpad, a smooth wheel) add up within a burst, which turns one page once they make a notch
// and nothing more until the wheel rests for kWheelBurstGap or turns the other way.
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class ScrollView;

class PageSnapper : public Component {
public:
    static constexpr float DefaultTransitionSpeed = 7.5f;

    Event<int> onPageChanged;  // the new current page

    ScrollView* scrollView() const;  // the one on the same node unless set
    void setScrollView(ScrollView* s) { scrollView_ = s; }
    bool vertical() const { return vertical_; }
    void setVertical(bool v) { vertical_ = v; }

    int pageCount() const;
    int currentPage() const { return currentPage_; }
    // Clamped to the pages there are. Without animation the view jumps there at once.
    void goToPage(int page, bool animate = true);
    void nextPage() { goToPage(targetPage_ + 1); }
    void previousPage() { goToPage(targetPage_ - 1); }
    int targetPage() const { return targetPage_; }
    bool isMoving() const { return moving_; }

    float transitionSpeed() const { return transitionSpeed_; }
    void setTransitionSpeed(float s) { transitionSpeed_ = s; }
    // A drag that moved more than this fraction of a page turns to the neighbouring page.
    float swipeThreshold() const { return swipeThreshold_; }
    void setSwipeThreshold(float t) { swipeThreshold_ = t; }

    // The normalised position (on the paging axis) that shows page `page`.
    float positionOfPage(int page) const;

    static constexpr float kWheelBurstGap = 0.25f;  // seconds
    // The wheel moved by `forward` notches (positive: on to the next page).
    void onWheel(float forward);

    void start() override;
    void update(float dt) override;
    void onDestroy() override;
    void loadFields(FieldReader& f) override;

private:
    void bind();
    void settleAfterDrag();
    void setCurrent(int page);
    float axisPosition() const;
    void setAxisPosition(float p);

    Ref<ScrollView> scrollView_;
    Subscription dragBegan_, dragEnded_;
    bool bound_ = false;
    bool vertical_ = false;
    int currentPage_ = 0;
    int targetPage_ = 0;
    bool moving_ = false;
    float dragStartPosition_ = 0;
    float transitionSpeed_ = DefaultTransitionSpeed;
    float swipeThreshold_ = 0.1f;
    float wheelSum_ = 0;  // the steps of this burst so far
    bool burstTurned_ = false;
    float sinceWheel_ = kWheelBurstGap + 1;
};

}  // namespace pawvilla
