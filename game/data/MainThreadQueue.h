#pragma once
// Hands work from other threads to the main thread. The remote settings fetch finishes on a
// worker thread, but everything it leads to (stored values, dialogs, the permission request)
// must run on the main thread between frames; the worker queues it here and the frame loop
// drains the queue once per frame.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace pawvilla {

class MainThreadQueue {
public:
    // The queue of the current game context; it outlives every scene. A worker that finishes
    // later than its caller should hold `gameContext().mainThreadQueue()` instead.
    static MainThreadQueue& shared();

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Appends an action. Safe from any thread, including from inside a running action.
    void EnqueueAction(std::function<void()> action);

    // Main thread, once per frame: runs the queued actions oldest first until the queue is
    // empty, so an action queued by a running action runs in the same call. The lock is held
    // only to take one action, never while it runs. An action that throws is logged and the
    // rest still run. Returns how many actions ran.
    size_t drain();

    size_t size() const;
    // Drops every queued action without running it (tests start from an empty queue).
    void clear();

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

}  // namespace pawvilla
