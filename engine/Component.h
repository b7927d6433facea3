#pragma once
// A behaviour attached to a node (scene scripts and widgets alike). The engine calls the hooks:
//
//   awake()        once, when the component is added (for templates: after the whole template
//                  is built and its fields are set, so references between nodes are resolved)
//   start()        once, at the beginning of the first frame in which the component is live,
//                  before its first update: every object created in the previous frame is set up
//   update(dt)     every frame while live (enabled, node active in hierarchy, not destroyed)
//   lateUpdate(dt) every frame after routines have run
//   onDestroy()    once, when its node (or the component itself) is removed; also for the whole
//                  old scene when another scene opens
//   onPause() / onResume() / onQuit()
//                  when the host reports the game going to the background, coming back, or
//                  closing; delivered to every enabled component on an active node
//
// The back key is a query, not a hook: Engine::backKeyDown() is true during the frame in which
// the key went down. Exceptions escaping a hook are caught by the engine, logged with the
// component's type and node, and do not stop the frame.
#include <string>

#include "engine/Object.h"

namespace pawvilla {

class FieldReader;
class Node;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    Node& node() const { return *node_; }
    bool hasNode() const { return node_ != nullptr; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Enabled, on an active node, and neither it nor its node marked for removal.
    bool isLive() const;

    // Removes just this component at the end of the frame.
    void destroy();
    bool isDestroying() const { return destroying_; }

    bool isStarted() const { return started_; }
    bool isAwake() const { return awake_; }

    // The type name used in log lines ("PopUpMessage"); defaults to the demangled class name.
    virtual std::string typeName() const;

    // Starts a routine owned by this component: it stops when the component goes away.
    RoutineHandle startRoutine(Routine routine, std::string name = {});

    // Reads the component's fields from a template. Every field present in the data must be
    // read here: whatever is left over is reported as an unknown field and fails the load.
    virtual void loadFields(FieldReader& fields);

    // --- hooks ---
    virtual void awake() {}
    virtual void start() {}
    // The base update() and lateUpdate() do nothing and tell the engine so: a component that
    // keeps them is left out of those passes from then on. An override never calls them.
    virtual void update(float /*dt*/) { updateIsEmpty_ = true; }
    virtual void lateUpdate(float /*dt*/) { lateUpdateIsEmpty_ = true; }
    virtual void onDestroy() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onQuit() {}

private:
    friend class Node;
    friend class Engine;
    friend class Templates;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool destroying_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool destroyNotified_ = false;
    bool updateCalled_ = false;
    bool lateUpdateCalled_ = false;
    bool updateIsEmpty_ = false;
    bool lateUpdateIsEmpty_ = false;
};

}  // namespace pawvilla
