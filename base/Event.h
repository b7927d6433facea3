#pragma once
// Multicast event: any number of handlers, called in subscription order. A Subscription
// unsubscribes when it is destroyed, so a view that holds one can never be called after it is gone.
// Handlers may subscribe or unsubscribe while the event is being raised.
#include <functional>
#include <memory>
#include <vector>

namespace pawvilla {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::move(o.cancel_)) { o.cancel_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            cancel_ = std::move(o.cancel_);
            o.cancel_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }
    void reset() {
        if (cancel_) {
            auto c = std::move(cancel_);
            cancel_ = nullptr;
            c();
        }
    }

private:
    std::function<void()> cancel_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription subscribe(Handler h) {
        uint64_t id = ++state_->nextId;
        state_->handlers.push_back({id, std::make_shared<Handler>(std::move(h))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) {
                for (auto it = s->handlers.begin(); it != s->handlers.end(); ++it) {
                    if (it->id == id) {
                        s->handlers.erase(it);
                        break;
                    }
                }
            }
        });
    }

    void operator()(Args... args) const {
        // Copy first: handlers may change the list while it is raised.
        auto snapshot = state_->handlers;
        for (auto& e : snapshot) {
            bool stillThere = false;
            for (auto& cur : state_->handlers)
                if (cur.id == e.id) stillThere = true;
            if (stillThere) (*e.handler)(args...);
        }
    }

    size_t size() const { return state_->handlers.size(); }
    void clear() { state_->handlers.clear(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> handlers;
        uint64_t nextId = 0;
    };
    std::shared_ptr<State> state_;
};

}  // namespace pawvilla
