#pragma once
// The engine: scenes by name, persistent objects, the frame loop, routines, input and
// resources. One engine exists per process (tests make one per test); `engine()` reaches it.
//
// What one Engine::frame(dt) does, in this order:
//   1. time: deltaTime = dt * timeScale, time() += deltaTime, frameCount() += 1
//   2. input: queued pointer events become taps / long presses / drags; back key state
//   3. start() of every live component not started yet
//   4. update(deltaTime) of live components, tree order (scene, then persistent objects)
//   5. routines whose wait is due
//   6. lateUpdate(deltaTime)
//   7. nodes and components marked by destroy() are removed (onDestroy)
//   8. a pending scene switch: the old scene's components get onDestroy, the new scene is
//      built by its factory, then sceneChanged(old, new) is raised
//   9. end-of-frame callbacks (the save commits here)
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Event.h"
#include "engine/EngineObserver.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace pawvilla {

class Clock;

struct EngineConfig {
    std::filesystem::path assetsRoot;                      // empty: resources find nothing
    Vec2 screenSize{1080, 1920};                           // logical screen size
    std::shared_ptr<Clock> clock;                          // null: platform().clock
    std::shared_ptr<ImageInfoSource> imageInfo;            // null: HeaderImageInfoSource
    std::shared_ptr<TemplateDocuments> templateDocuments;  // null: the engine's own
    // Engines opened one after another on the same unchanged assets may share what they found
    // there (and what was reported missing); null: the engine's own. Its root is assetsRoot.
    std::shared_ptr<Resources> resources;
};

// Progress of an asynchronous scene load.
class SceneLoad {
public:
    SceneLoad() = default;
    bool isDone() const { return state_ && state_->done; }
    // Replaced by a later load request, or the scene is unknown: it will never be done.
    bool isCancelled() const { return !state_ || state_->cancelled; }
    const std::string& sceneName() const;

private:
    friend class Engine;
    struct State {
        std::string name;
        bool done = false;
        bool cancelled = false;
    };
    std::shared_ptr<State> state_;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine (the last one made), or null.
    static Engine* instance();

    // --- services ---
    Resources& resources() { return *resources_; }
    ComponentRegistry& componentRegistry() { return registry_; }
    Templates& templates() { return templates_; }
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
    // The wall clock used by realtime waits (the configured clock, else platform().clock).
    DateTime wallNow() const;

    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size);

    // --- frame loop ---
    void frame(float dt);
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    bool inFrame() const { return inFrame_; }

    // --- pacing, for hosts that sleep between frames ---
    // Real seconds from now until the earliest routine waiting on time (frame time or the wall
    // clock) is due; infinity when none is. Routines waiting for frames or a condition are not
    // counted: they run with whatever frames come.
    double secondsUntilTimedWake();
    // Whether the last frame resumed a routine whose time had come: what such a routine
    // changes on screen was foreseen by secondsUntilTimedWake().
    bool lastFrameWokeOnTime() const { return wokeOnTime_; }

    // Runs `fn` at the end of every frame while the subscription lives.
    [[nodiscard]] Subscription atEndOfFrame(std::function<void()> fn) {
        return frameEnded_.subscribe(std::move(fn));
    }

    // --- host notifications ---
    // Each calls the matching hook of every enabled component on an active node at once, then
    // raises the matching event. pause()/resume() only act on a change of state.
    void pause();
    void resume();
    void quit();
    bool isPaused() const { return paused_; }
    bool quitRequested() const { return quitRequested_; }
    Event<> paused;
    Event<> resumed;
    Event<> quitting;

    // The back key (Escape on desktop) went down; backKeyDown() is true during the next frame.
    void backKey() {
        if (observer_) observer_->lifecycle(EngineLifecycle::BackKey);
        backKeyPending_ = true;
    }
    bool backKeyDown() const { return backKeyDown_; }

    // --- scenes ---
    using SceneFactory = std::function<void(Scene&)>;
    void registerScene(const std::string& name, SceneFactory factory);
    // Scenes not registered by name (levels built from level data) come from here: `knows`
    // says whether a name can be built, `build` builds it.
    void setFallbackSceneFactory(std::function<bool(const std::string&)> knows, SceneFactory build);
    bool hasScene(const std::string& name) const;
    // The names registered with registerScene, sorted (scenes of the fallback factory not included).
    std::vector<std::string> registeredSceneNames() const;

    // Replaces the current scene at the end of the current frame (of the next frame when called
    // between frames). An unknown name is logged and changes nothing; returns false then.
    bool loadScene(const std::string& name);
    // Like loadScene, one frame later; the handle tells when it is open.
    SceneLoad loadSceneAsync(const std::string& name);
    Scene* currentScene() { return scene_.get(); }
    // "" before the first scene opens.
    const std::string& currentSceneName() const;
    // The scene waiting to open, or "".
    std::string pendingSceneName() const;
    // Raised after a scene switch with (old name, new name).
    Event<const std::string&, const std::string&> sceneChanged;

    // Moves the node (with its subtree) under the persistent root: it survives scene changes.
    // Its screen position is kept.
    void dontDestroyOnLoad(Node& node);
    Node& persistentRoot() { return *persistentRoot_; }
    // The current scene's root, then the persistent root: the order they are drawn in.
    std::vector<Node*> roots();

    // --- finding objects (current scene, then persistent objects) ---
    // A name may be a path, "Outer/Inner": the first Inner below the first Outer.
    Node* find(const std::string& name, bool includeInactive = false);
    std::vector<Node*> findWithTag(const std::string& tag, bool includeInactive = false);
    // Answered from a list kept per type and rebuilt only after the tree changed (nodes or
    // components added, removed, moved, switched on or off), so asking every frame is cheap.
    template <typename T>
    T* findObjectOfType(bool includeInactive = false) {
        for (Component* c : componentsMatching(typeid(T), includeInactive, &matchesType<T>))
            if (T* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Component* c : componentsMatching(typeid(T), includeInactive, &matchesType<T>))
            if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    // --- routines ---
    // Runs the routine to its first wait now, then each frame when due. With an owner it stops
    // when the owner (node or component) is destroyed.
    RoutineHandle startRoutine(Object& owner, Routine routine, std::string name = {});
    RoutineHandle startRoutine(Routine routine, std::string name = {});
    void stopRoutinesOf(const Object& owner);
    size_t routineCount() const;

    // --- input ---
    InputSettings& inputSettings() { return input_.settings(); }
    void pointerDown(Vec2 p) { input_.push({PointerEventType::Down, p, {}}); }
    void pointerMove(Vec2 p) { input_.push({PointerEventType::Move, p, {}}); }
    void pointerUp(Vec2 p) { input_.push({PointerEventType::Up, p, {}}); }
    void wheel(Vec2 p, Vec2 delta) { input_.push({PointerEventType::Wheel, p, delta}); }
    bool isPointerDown() const { return input_.isPointerDown(); }
    uint64_t pointerPressCount() const { return input_.pressCount(); }
    // Hands a pointer event to the input system now, as a scripted tap does (replays).
    void handlePointerNow(const PointerEvent& e) { input_.handle(roots(), e); }
    // Drops the press under way, as a scripted tap does before it starts (replays).
    void cancelPointer() { input_.cancel(); }
    // One observer at a time (null: none); it must outlive its use.
    void setObserver(EngineObserver* observer);
    EngineObserver* observer() const { return observer_; }
    // The frontmost tap-receiving node under a screen point.
    Node* hitTest(Vec2 screenPoint);

    enum class TapResult {
        Delivered,  // the tap reached the node (or a child of it)
        Blocked,    // something else is in front of the node's centre; it got the tap
        Missed,     // nothing takes taps at the node's centre
        NotFound,   // no active node with that name
    };
    // Finds the first active node with this name and taps its centre now, through the same
    // hit test and dispatch as a real tap.
    TapResult tapNode(const std::string& name);
    // Presses the first active node with this name at its centre now, like a finger that stays
    // down, and lifts it once it has been held for longer than the long-press time (in later
    // frames), so the node sees a long press.
    TapResult holdNode(const std::string& name);
    // Presses the first active node with this name at its centre now and moves the finger in a
    // straight line to the screen point `to` over the next `frames` frames, lifting it there:
    // the node (or its parents) sees a drag, as from a finger.
    TapResult dragNode(const std::string& name, Vec2 to, int frames = kDragFrames);
    // The same, to the centre of the first active node named `target` (NotFound when missing).
    TapResult dragNodeTo(const std::string& name, const std::string& target, int frames = kDragFrames);
    static constexpr int kDragFrames = 12;
    // Presses the node as dragNode does and moves the finger along the circle about the centre
    // of the node `pivot`, by `degrees` (positive anticlockwise), lifting it there: a dial or a
    // ring turned by a finger. At most 10 degrees a frame.
    TapResult dragNodeAround(const std::string& name, const std::string& pivot, float degrees);
    // The screen point at the centre of a node.
    static Vec2 centreOf(const Node& node);
    // Taps a screen point now.
    void tapAt(Vec2 p);

private:
    struct RoutineTask;
    void runStarts();
    void runUpdates(bool late);
    void runRoutines();
    void sweepRoutines();
    void applyPendingScene();
    void buildScene(const std::string& name);
    TapResult touchNode(const std::string& name, const std::function<void(Vec2)>& touch);
    void notifyApp(void (Component::*hook)(), const char* what);
    // The live components (enabled, on active nodes, neither they nor a parent marked for
    // removal) of the scene, then of the persistent objects, in tree order. The list is kept
    // until some tree changes; every change of what it holds or of the objects in it (a node or
    // component added, removed, moved, switched on or off, marked; the scene replaced) counts
    // as one, so while Node::treeVersion() still equals `version` every entry exists and is
    // live. A pass that runs hooks holds its own copy of the pointer: a hook may make the
    // engine build a new list meanwhile, never change this one.
    struct LiveList {
        uint64_t version = 0;
        std::vector<Component*> components;
        std::vector<Ref<Component>> refs;  // the same, for passes after a hook changed a tree
        // Per pass (update, lateUpdate): the entries whose hook is not known to be the base's
        // empty one, filtered again when the pass found new ones that do nothing.
        std::vector<uint32_t> hooked[2];
        bool hookedStale[2] = {true, true};
    };
    std::shared_ptr<LiveList> liveList();
    void resumeTask(RoutineTask& task);
    template <typename T>
    static bool matchesType(Component* c) {
        return dynamic_cast<T*>(c) != nullptr;
    }
    // The components of the scene and the persistent objects (in tree order, as
    // Node::getComponentsInChildren finds them) that `matches`, kept until the tree changes.
    const std::vector<Component*>& componentsMatching(std::type_index type, bool includeInactive,
                                                      bool (*matches)(Component*));
    struct TypeList {
        uint64_t treeVersion = 0;
        std::vector<Component*> components;
    };
    std::map<std::pair<std::type_index, bool>, TypeList> byType_;
    std::shared_ptr<LiveList> live_;
    // The tree version at which every live component had been started.
    uint64_t startsDoneVersion_ = 0;

    std::shared_ptr<Resources> resources_;
    ComponentRegistry registry_;
    Templates templates_;
    std::shared_ptr<Clock> clock_;
    Vec2 screenSize_;

    std::map<std::string, SceneFactory> factories_;
    std::function<bool(const std::string&)> fallbackKnows_;
    SceneFactory fallbackBuild_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Node> persistentRoot_;
    struct PendingScene {
        std::string name;
        int64_t dueFrame = 0;
        std::shared_ptr<SceneLoad::State> load;
    };
    std::unique_ptr<PendingScene> pending_;

    std::vector<std::unique_ptr<RoutineTask>> routines_;
    InputSystem input_;
    EngineObserver* observer_ = nullptr;
    Event<> frameEnded_;
    // A scripted hold still down: the point to lift at and the unscaled time left.
    Vec2 holdAt_;
    float holdLeft_ = -1;
    // A scripted drag under way: from, to, and the frames done and to do.
    Vec2 dragFrom_;
    // A turning drag: the centre the finger goes round and by how much (none for a straight one).
    std::optional<Vec2> dragPivot_;
    float dragDegrees_ = 0;
    Vec2 dragTo_;
    int dragStep_ = 0;
    int dragSteps_ = 0;

    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool backKeyPending_ = false;
    bool backKeyDown_ = false;
    bool wokeOnTime_ = false;
};

// The live engine; asserts that one exists.
Engine& engine();

}  // namespace pawvilla
