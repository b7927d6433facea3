#include "game/data/MainThreadQueue.h"

#include <exception>
#include <utility>

#include "base/Log.h"
#include "game/data/GameContext.h"

namespace pawvilla {

MainThreadQueue& MainThreadQueue::shared() {
    return *gameContext().mainThreadQueue();
}

void MainThreadQueue::EnqueueAction(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

size_t MainThreadQueue::drain() {
    size_t ran = 0;
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (actions_.empty()) break;
            action = std::move(actions_.front());
            actions_.pop_front();
        }
        ++ran;
        // One faulty action must not hold back the others, nor end the frame loop.
        try {
            action();
        } catch (const std::exception& e) {
            log::error(std::string("A main-thread action failed: ") + e.what());
        } catch (...) {
            log::error("A main-thread action failed with an unknown error");
        }
    }
    return ran;
}

size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

void MainThreadQueue::clear() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(actions_);
    }
    // Destroyed outside the lock: a captured object's destructor may queue again.
}

}  // namespace pawvilla
