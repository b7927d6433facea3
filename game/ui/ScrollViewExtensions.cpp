#include "game/ui/ScrollViewExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "game/data/GameContext.h"

namespace pawvilla {

namespace {

struct Scrolls {
    std::vector<Ref<ScrollView>> views;
    bool any = false;
};

Scrolls& scrolls() {
    return gameContext().get<Scrolls>();
}

}  // namespace

std::vector<Ref<ScrollView>>& ScrollViewExtensions::scrollingRects() {
    return scrolls().views;
}

bool& ScrollViewExtensions::scrollingStatic() {
    return scrolls().any;
}

namespace {

// Takes the view off the list however the scroll ends, stopped routines included, so a scroll
// cut short can never hold the dialogs back for good.
struct ScrollRegistration {
    explicit ScrollRegistration(ScrollView& view) : view(&view) {
        ScrollViewExtensions::scrollingRects().emplace_back(&view);
        ScrollViewExtensions::scrollingStatic() = true;
    }
    ~ScrollRegistration() {
        auto& rects = ScrollViewExtensions::scrollingRects();
        // One entry per running scroll: remove this one, and any of views gone meanwhile.
        auto it =
            std::find_if(rects.begin(), rects.end(), [this](const Ref<ScrollView>& r) { return r == view; });
        if (it != rects.end()) rects.erase(it);
        std::erase_if(rects, [](const Ref<ScrollView>& r) { return !r; });
        ScrollViewExtensions::scrollingStatic() = !rects.empty();
    }
    ScrollRegistration(const ScrollRegistration&) = delete;
    ScrollRegistration& operator=(const ScrollRegistration&) = delete;
    Ref<ScrollView> view;
};

float axisOf(Vec2 v, bool vertical) {
    return vertical ? v.y : v.x;
}

}  // namespace

Routine ScrollViewExtensions::ScrollToCeneter(ScrollView& scrollView, Node& target) {
    if (!scrollView.horizontal() && !scrollView.vertical()) co_return;
    // The view and the target may be destroyed while the routine waits between frames. A Ref can
    // be tested for that; the plain reference parameters cannot.
    Ref<ScrollView> view(&scrollView);
    Ref<Node> goal(&target);
    ScrollRegistration registration(scrollView);
    if (view && view->vertical()) co_await scrollAxis(view, goal, true);
    if (view && view->horizontal()) co_await scrollAxis(view, goal, false);
}

Routine ScrollViewExtensions::scrollAxis(Ref<ScrollView> view, Ref<Node> target, bool vertical) {
    Node* viewport = view ? view->viewport() : nullptr;
    if (!viewport || !target || !view->content()) co_return;

    auto current = [&] { return axisOf(view->normalizedPosition(), vertical); };
    auto set = [&](float p) {
        if (vertical)
            view->setVerticalNormalizedPosition(p);
        else
            view->setHorizontalNormalizedPosition(p);
    };

    const Rect viewRect = view->viewportRect();
    const Rect targetRect = target->rectIn(*viewport);
    const float range =
        axisOf(view->contentBoundsInViewport().size, vertical) - axisOf(viewRect.size, vertical);
    // Content no larger than the viewport does not scroll on this axis.
    if (range <= 1e-4f) co_return;
    const float distance =
        (axisOf(viewRect.center(), vertical) - axisOf(targetRect.center(), vertical)) / range;
    const float goal = clamp01(current() - distance);
    const float speed = 2 * std::fabs(goal - current());

    // Frame time, not the wall clock: a clock set back must not stop the scroll or turn it round.
    const double start = engine().unscaledTime();
    double previous = start;
    while (std::fabs(goal - current()) > kTolerance) {
        co_await nextFrame();
        if (!view) co_return;
        const double now = engine().unscaledTime();
        if (now - start >= kMaxSeconds) break;
        const float step = speed * float(now - previous);
        previous = now;
        const float p = current();
        set(p < goal ? std::min(goal, p + step) : std::max(goal, p - step));
    }
    set(goal);
}

bool ScrollViewExtensions::isScrolling(const ScrollView& scrollView) {
    return std::any_of(scrollingRects().begin(), scrollingRects().end(),
                       [&](const Ref<ScrollView>& r) { return r.get() == &scrollView; });
}

void ScrollViewExtensions::reset() {
    scrollingRects().clear();
    scrollingStatic() = false;
}

}  // namespace pawvilla
