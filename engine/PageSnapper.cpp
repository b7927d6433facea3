/*
 * Makes a scroll view come to rest on whole pages, one for each live child of its content. Once
 * bound, it listens for drags and takes over the wheel; both lead to goToPage(), which stores a
 * target page that update() then eases the scroll position towards. Pages map to the view's
 * normalized 0 to 1 position, reversed for vertical layouts.
 */
#include "engine/PageSnapper.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Templates.h"

namespace pawvilla {

ScrollView* PageSnapper::scrollView() const {
    if (ScrollView* s = scrollView_.get()) return s;
    return hasNode() ? node().getComponent<ScrollView>() : nullptr;
}

// Called from start(), update() and goToPage(), so a view that turns up late is still picked up
// and paging works before start(). The flag prevents subscribing twice.
void PageSnapper::bind() {
    if (bound_) return;
    ScrollView* sv = scrollView();
    if (!sv) return;
    bound_ = true;
    dragBegan_ = sv->onDragBegan.subscribe([this] {
        dragStartPosition_ = axisPosition();
        // A new drag cancels a running slide, which would otherwise resume towards the old target.
        moving_ = false;
    });
    dragEnded_ = sv->onDragEnded.subscribe([this] { settleAfterDrag(); });
    // The scroll view keeps this handler and may live longer than the snapper, so it captures a
    // Ref instead of a bare pointer.
    Ref<PageSnapper> self(this);
    sv->setWheelHandler([self](float forward) {
        if (PageSnapper* s = self.get()) s->onWheel(forward);
    });
}

int PageSnapper::pageCount() const {
    ScrollView* sv = scrollView();
    Node* content = sv ? sv->content() : nullptr;
    if (!content) return 0;
    int n = 0;
    for (auto& c : content->children())
        if (c->activeSelf() && !c->isDestroying()) ++n;
    return n;
}

float PageSnapper::positionOfPage(int page) const {
    int n = pageCount();
    // Also avoids dividing by n - 1 = 0. With five pages, page 1 lies at 1 / 4 = 0.25, or 0.75
    // when vertical.
    if (n <= 1) return vertical_ ? 1.f : 0.f;
    float f = float(std::clamp(page, 0, n - 1)) / float(n - 1);
    // Vertical pages run from the top down.
    return vertical_ ? 1.f - f : f;
}

float PageSnapper::axisPosition() const {
    ScrollView* sv = scrollView();
    if (!sv) return 0;
    Vec2 p = sv->normalizedPosition();
    return vertical_ ? p.y : p.x;
}

void PageSnapper::setAxisPosition(float p) {
    ScrollView* sv = scrollView();
    if (!sv) return;
    if (vertical_)
        sv->setVerticalNormalizedPosition(p);
    else
        sv->setHorizontalNormalizedPosition(p);
}

void PageSnapper::setCurrent(int page) {
    if (page == currentPage_) return;
    // Stored before the event, so handlers that read the current page see the new one.
    currentPage_ = page;
    onPageChanged(page);
}

void PageSnapper::goToPage(int page, bool animate) {
    bind();
    int n = pageCount();
    page = n == 0 ? 0 : std::clamp(page, 0, n - 1);
    targetPage_ = page;
    if (animate) {
        moving_ = true;
    } else {
        moving_ = false;
        setAxisPosition(positionOfPage(page));
    }
    // Listeners hear of the page when the move is requested, not when the slide ends.
    setCurrent(page);
}

void PageSnapper::settleAfterDrag() {
    int n = pageCount();
    if (n == 0) return;
    if (n == 1) {
        goToPage(0);
        return;
    }
    // Converts a position to a fractional page. With four pages, a drag from 0 to 0.1 ends at page
    // 0.3, which rounds back to 0; with a threshold of 0.2 it still turns to page 1. goToPage()
    // clamps a swipe past either end.
    auto pageAt = [&](float pos) { return (vertical_ ? 1.f - pos : pos) * float(n - 1); };
    float startPage = pageAt(dragStartPosition_);
    float nowPage = pageAt(axisPosition());
    int target = int(std::lround(nowPage));
    float moved = nowPage - startPage;
    int from = int(std::lround(startPage));
    // A short swipe still turns the page.
    if (target == from && std::fabs(moved) > swipeThreshold_) target = from + (moved > 0 ? 1 : -1);
    goToPage(target, true);
}

void PageSnapper::onWheel(float forward) {
    ScrollView* sv = scrollView();
    if (forward == 0 || !sv || sv->isDragging() || !isLive()) return;
    const int step = forward > 0 ? 1 : -1;
    // A pause or a change of direction starts a new burst. The pause is measured from the previous
    // wheel event, not from the start of the burst.
    if (sinceWheel_ > kWheelBurstGap || (wheelSum_ != 0 && (wheelSum_ > 0) != (forward > 0))) {
        wheelSum_ = 0;
        burstTurned_ = false;
    }
    sinceWheel_ = 0;
    if (std::fabs(forward) >= 1) {
        // A click of the wheel is a page, however quickly the clicks come.
        wheelSum_ = 0;
        // Counts from the target rather than the visible page, so three quick clicks advance three
        // pages even in mid-slide.
        goToPage(targetPage_ + step);
        return;
    }
    wheelSum_ += forward;
    // Small steps add up and turn one page per burst: 0.4 three times reaches 1.2 and turns, and
    // the rest of that burst is ignored.
    if (burstTurned_ || std::fabs(wheelSum_) < 1) return;
    burstTurned_ = true;
    goToPage(targetPage_ + step);
}

void PageSnapper::start() {
    bind();
}

void PageSnapper::update(float dt) {
    bind();
    // Counted before the early return, as wheel pauses must be timed while nothing slides.
    sinceWheel_ += dt;
    ScrollView* sv = scrollView();
    if (!moving_ || !sv || sv->isDragging()) return;
    float cur = axisPosition();
    float target = positionOfPage(targetPage_);
    // Capped at 1 so a long frame lands on the target instead of overshooting.
    float t = std::min(1.f, transitionSpeed_ * dt);
    float next = lerp(cur, target, t);
    // Each step covers only a fraction of the remaining distance, so the slide needs this cutoff
    // to finish.
    if (std::fabs(target - next) < 0.001f) {
        next = target;
        moving_ = false;
    }
    setAxisPosition(next);
}

// The bound_ test leaves alone a view whose handler this snapper never set.
void PageSnapper::onDestroy() {
    // The scroll view may outlive its pages' snapper: it slides with the wheel again.
    if (ScrollView* sv = bound_ ? scrollView() : nullptr) sv->setWheelHandler(nullptr);
}

void PageSnapper::loadFields(FieldReader& f) {
    // While scrollView_ is empty, scrollView() falls back to the one on the snapper's own node.
    if (f.has("scrollView")) scrollView_ = f.component<ScrollView>("scrollView");
    vertical_ = f.boolean("vertical", vertical_);
    transitionSpeed_ = f.number("transitionSpeed", transitionSpeed_);
    swipeThreshold_ = f.number("swipeThreshold", swipeThreshold_);
}

}  // namespace pawvilla
