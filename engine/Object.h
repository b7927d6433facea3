#pragma once
// Base of everything that lives in the view tree (nodes and components), and `Ref<T>`: a
// non-owning reference that reads as empty once the object is gone. Game code keeps Refs to
// objects it does not own (a queued dialog, the current dialog, a remembered button) and tests
// "does it still exist" by testing the Ref.
#include <memory>

namespace pawvilla {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> lifeToken() const { return life_; }

protected:
    // Called at the start of destruction so Refs read as empty while the object is torn down.
    void endLife() { life_.reset(); }

private:
    std::shared_ptr<const void> life_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->lifeToken();
    }
    Ref(T& p) : Ref(&p) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Two Refs are equal when they name the same object (or both are empty).
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace pawvilla
