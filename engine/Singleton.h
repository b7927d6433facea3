#pragma once
// A component of which only one may exist. The first one to wake becomes `instance()`; a later
// one marks its node for removal as soon as it wakes, so its start and update never run.
// With Process scope the instance is also made persistent (it survives scene changes); with
// Scene scope it goes with its scene, and the next scene's one takes over.
//
//   class DialogManager : public SingletonComponent<DialogManager> {
//       void awake() override {
//           SingletonComponent::awake();
//           if (isDuplicate()) return;
//           ...
//       }
//   };
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace pawvilla {

enum class SingletonScope { Scene, Process };

template <typename T, SingletonScope Scope = SingletonScope::Process>
class SingletonComponent : public Component {
public:
    static T* instance() { return instance_; }
    bool isDuplicate() const { return duplicate_; }

    void awake() override {
        if (instance_ && instance_ != static_cast<T*>(this)) {
            duplicate_ = true;
            node().destroy();
            return;
        }
        instance_ = static_cast<T*>(this);
        owner_ = this;
        if constexpr (Scope == SingletonScope::Process) {
            if (Engine* e = Engine::instance()) e->dontDestroyOnLoad(node());
        }
    }
    void onDestroy() override { release(); }
    ~SingletonComponent() override { release(); }

private:
    // Compares base pointers: by the time the base destructor runs, `this` is no longer a T.
    void release() {
        if (owner_ == this) {
            instance_ = nullptr;
            owner_ = nullptr;
        }
    }
    inline static T* instance_ = nullptr;
    inline static const SingletonComponent* owner_ = nullptr;
    bool duplicate_ = false;
};

}  // namespace pawvilla
