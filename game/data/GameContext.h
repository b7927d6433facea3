#pragma once
// Everything the game keeps for the life of a process and not in the save: the facades' memory
// (scene history, the visits in progress, the settings snapshot), catalogues and caches, the
// hooks features set when they register, the screens' remembered pages, change events. Each
// subsystem keeps its part as one plain struct and asks for it here; the host owns the context,
// and one reset takes the game back to what a new process starts with, so hosts that start the
// game again and tests that run one after another in one process see nothing of what came before.
//
//   struct ShopMemory { int savedPage = 0; };
//   gameContext().get<ShopMemory>().savedPage = 3;
#include <cstddef>
#include <memory>
#include <vector>

namespace pawvilla {

class MainThreadQueue;

class GameContext {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The part of type T, made as T{} on its first use after a reset. Main thread only.
    template <class T>
    T& get();

    // Forgets every part, newest first (later parts may refer to earlier ones), and drops the
    // work queued for the main thread.
    void reset();

    // The queue workers hand their completions to. Shared, so that a completion arriving after
    // its context is gone lands in a queue nobody drains instead of in someone else's game.
    const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return queue_; }

    // The context game code reaches now: the innermost installed one, else the process's own.
    static GameContext& current();

private:
    friend class GameContextScope;
    static std::size_t newSlot();
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = newSlot();
        return slot;
    }

    std::vector<std::shared_ptr<void>> parts_;  // by slot
    std::vector<std::size_t> made_;             // slots in the order their parts were made
    std::shared_ptr<MainThreadQueue> queue_;
    GameContext* previous_ = nullptr;  // while installed
    bool installed_ = false;
};

inline GameContext& gameContext() {
    return GameContext::current();
}

// Installs a context for its lifetime and then puts back the one before. Hosts hold one for the
// whole run; the tests' platform holds one per test.
class GameContextScope {
public:
    explicit GameContextScope(GameContext& context);
    ~GameContextScope();
    GameContextScope(const GameContextScope&) = delete;
    GameContextScope& operator=(const GameContextScope&) = delete;

private:
    GameContext& context_;
};

template <class T>
T& GameContext::get() {
    const std::size_t slot = slotOf<T>();
    if (slot >= parts_.size()) parts_.resize(slot + 1);
    std::shared_ptr<void>& part = parts_[slot];
    if (!part) {
        part = std::make_shared<T>();
        made_.push_back(slot);
    }
    return *static_cast<T*>(part.get());
}

}  // namespace pawvilla
