#pragma once
// One slot of the platform: a shared service that knows its own name. Every slot starts with a
// null implementation, so a host only installs what it really has; reaching through a slot that
// a host emptied stops the game with the slot's name instead of crashing somewhere below.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace pawvilla {

// Reports the missing service and aborts. Kept out of line so the checks stay small.
[[noreturn]] void missingPlatformService(const char* name);

template <class T>
class Port {
public:
    Port(const char* name, std::shared_ptr<T> service) : name_(name), service_(std::move(service)) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Port& operator=(std::shared_ptr<U> service) {
        service_ = std::move(service);
        return *this;
    }
    Port& operator=(std::nullptr_t) {
        service_.reset();
        return *this;
    }

    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    T& get() const {
        if (!service_) missingPlatformService(name_);
        return *service_;
    }

    explicit operator bool() const { return service_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return service_; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<T*, U*>>>
    operator std::shared_ptr<U>() const {
        return service_;
    }
    const char* name() const { return name_; }

    template <class U>
    friend bool operator==(const Port& a, const std::shared_ptr<U>& b) {
        return a.service_ == b;
    }

private:
    const char* name_;
    std::shared_ptr<T> service_;
};

}  // namespace pawvilla
