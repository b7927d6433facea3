#include "game/data/GameContext.h"

#include <atomic>
#include <cstdlib>
#include <utility>

#include "base/Log.h"
#include "game/data/MainThreadQueue.h"

namespace pawvilla {
namespace {

// The two roots of all game state: the slot numbering (fixed once each part type is first
// used) and the innermost installed context. Workers read the latter to find the queue.
std::atomic<std::size_t> slotCount{0};
std::atomic<GameContext*> installed{nullptr};

GameContext& processContext() {
    // Never destroyed: code running while the process exits still finds a context.
    static GameContext* context = new GameContext;
    return *context;
}

}  // namespace

GameContext::GameContext() : queue_(std::make_shared<MainThreadQueue>()) {}

GameContext::~GameContext() {
    if (installed_) {
        log::error("A game context was destroyed while installed; the one before it is back");
        installed.store(previous_);
    }
    reset();
}

void GameContext::reset() {
    std::vector<std::shared_ptr<void>> parts = std::exchange(parts_, {});
    std::vector<std::size_t> made = std::exchange(made_, {});
    for (auto it = made.rbegin(); it != made.rend(); ++it) parts[*it].reset();
    queue_->clear();
}

GameContext& GameContext::current() {
    GameContext* c = installed.load(std::memory_order_acquire);
    return c ? *c : processContext();
}

std::size_t GameContext::newSlot() {
    return slotCount.fetch_add(1);
}

GameContextScope::GameContextScope(GameContext& context) : context_(context) {
    if (context_.installed_) {
        log::error("This game context is installed already");
        std::abort();
    }
    context_.previous_ = installed.exchange(&context_);
    context_.installed_ = true;
}

GameContextScope::~GameContextScope() {
    installed.store(context_.previous_);
    context_.installed_ = false;
    context_.previous_ = nullptr;
}

}  // namespace pawvilla
