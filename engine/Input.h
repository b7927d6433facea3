#pragma once
// Pointer input: the host feeds raw events (down, move, up, wheel) in screen space; the engine
// turns them into taps, long presses and drags and hands them to the handler components
// (PointerHandlers.h). One pointer at a time (mouse or first finger).
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Node;

struct InputSettings {
    float longPressSeconds = 0.5f;  // held this long without dragging: long press
    float dragThreshold = 10.0f;    // moved farther than this (logical units): drag, not tap
};

enum class PointerEventType { Down, Move, Up, Wheel };

struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    Vec2 position;
    Vec2 wheelDelta;
};

// The frontmost node under a screen point that takes taps: walked front to back (last drawn
// first) over the given roots, skipping inactive or destroyed nodes, subtrees outside a
// clipping node, and subtrees under a canvas group that does not block raycasts. A node takes
// taps through an enabled Image that is a raycast target (alpha threshold honoured) or an
// enabled Text that is a raycast target.
Node* hitTest(const std::vector<Node*>& rootsInDrawOrder, Vec2 screenPoint);

class InputSystem {
public:
    InputSettings& settings() { return settings_; }

    // Queued; handled at the start of the next frame.
    void push(const PointerEvent& e) {
        if (observer_) observer_(0, e);
        queue_.push_back(e);
    }
    // Handles queued events and the long-press timer, with the frame's unscaled time.
    void process(const std::vector<Node*>& roots, float unscaledDt);
    // Handles one event now (synthetic taps).
    void handle(const std::vector<Node*>& roots, const PointerEvent& e);

    bool isPointerDown() const { return down_; }
    bool isDragging() const { return dragging_; }
    // Presses and wheel turns so far: whoever watches for idle players compares it between frames.
    uint64_t pressCount() const { return presses_; }
    // Drops the current press without delivering anything more (scene change).
    void cancel();
    // Told of every push (0), direct handle (1) and cancel (2), before it takes effect.
    void setObserver(std::function<void(int kind, const PointerEvent&)> observer) {
        observer_ = std::move(observer);
    }

private:
    void onDown(const std::vector<Node*>& roots, Vec2 p);
    void onMove(Vec2 p);
    void onUp(Vec2 p);
    void onWheel(const std::vector<Node*>& roots, Vec2 p, Vec2 delta);
    PointerEventData data(Vec2 p, Vec2 delta) const;

    void handleNow(const std::vector<Node*>& roots, const PointerEvent& e);

    InputSettings settings_;
    std::function<void(int kind, const PointerEvent&)> observer_;
    std::deque<PointerEvent> queue_;
    uint64_t presses_ = 0;
    bool down_ = false;
    bool dragging_ = false;
    bool longPressed_ = false;
    float held_ = 0;
    Vec2 pressPos_;
    Vec2 lastPos_;
    Ref<Node> hit_;
    Ref<Node> pressHandlerNode_;  // receives pointer up
    Ref<Node> dragNode_;
};

}  // namespace pawvilla

#include "engine/Node.h"
#include "engine/detail/SafeCall.h"

namespace pawvilla {

// Calls `call` on every enabled component of `n` implementing `Handler`; returns how many.
template <typename Handler, typename Fn>
int deliver(Node* n, Fn&& call) {
    std::vector<Component*> targets;
    for (auto& c : n->components())
        if (c->enabled() && !c->isDestroying() && dynamic_cast<Handler*>(c.get())) targets.push_back(c.get());
    for (Component* c : targets)
        detail::safeCall(*c, "pointer handler", [&] { call(*dynamic_cast<Handler*>(c)); });
    return int(targets.size());
}

// Sends an event to the first node from `from` up the parent chain that has an enabled
// component implementing `Handler`; returns that node (or null).
template <typename Handler, typename Fn>
Node* bubble(Node* from, Fn&& call) {
    for (Node* n = from; n; n = n->parent())
        if (deliver<Handler>(n, call) > 0) return n;
    return nullptr;
}

}  // namespace pawvilla
