#pragma once
// Scrolls a scroll view so that a target inside it comes to the middle of the viewport, in
// about half a second and never longer than two. While any such scroll runs, queued dialogs
// wait (the dialog host reads `scrollingStatic`).
//
//   co_await ScrollViewExtensions::ScrollToCeneter(room, catView);
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace pawvilla {

class Node;
class ScrollView;

class ScrollViewExtensions {
public:
    // Closer than this (in normalised position) counts as arrived.
    static constexpr float kTolerance = 0.01f;
    static constexpr double kMaxSeconds = 2.0;

    // The scroll views being scrolled now.
    static std::vector<Ref<ScrollView>>& scrollingRects();
    // True while any scroll runs.
    static bool& scrollingStatic();

    // Vertical first, then horizontal, on the axes the view scrolls on.
    static Routine ScrollToCeneter(ScrollView& scrollView, Node& target);
    static bool isScrolling(const ScrollView& scrollView);
    // Forgets every scroll (tests; a process starts with none).
    static void reset();

private:
    static Routine scrollAxis(Ref<ScrollView> view, Ref<Node> target, bool vertical);
};

}  // namespace pawvilla
