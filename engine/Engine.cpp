/*
 * Runs the game one frame at a time: input, starts, updates, routines, late updates, removals and
 * then a scene change that is due. All passes work on the trees that roots() returns, the current
 * scene and the persistent root, which outlives scene changes. Lists of components are cached and
 * thrown away when Node::treeVersion() moves on, so each change to a tree must be counted there.
 * Scene loads and removals asked for during a frame wait until its passes are over, and scripted
 * holds and drags are spread over later frames.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>

#include "base/Log.h"
#include "engine/detail/SafeCall.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace pawvilla {

namespace {
// The engine built last; the free functions and the routines' time sources go through it.
Engine* gEngine = nullptr;

// Anchors and pivot at zero make the size delta the full size, with the origin in the corner.
void layoutAsScreen(Node& root, Vec2 size) {
    root.setAnchors({0, 0}, {0, 0});
    root.setPivot({0, 0});
    root.setPosition({0, 0});
    root.setSizeDelta(size);
}

// For callbacks that belong to no component: whatever they throw is logged and the frame goes on.
// Component hooks go through detail::safeCall instead.
template <typename Fn>
void guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        log::error(std::string(what) + " failed: " + detail::describeException(std::current_exception()));
    }
}
}  // namespace

namespace detail {
// Time sources for routines. Without an engine, frame and time read as zero.
int64_t routineFrameNow() {
    return gEngine ? gEngine->frameCount() : 0;
}
double routineTimeNow() {
    return gEngine ? gEngine->time() : 0.0;
}
DateTime routineWallNow() {
    if (gEngine) return gEngine->wallNow();
    if (platform().clock) return platform().clock->now();
    return DateTime::minValue();
}
}  // namespace detail

// hasOwner tells a routine that never had an owner from one whose owner has been destroyed; the
// reference is null in both cases.
struct Engine::RoutineTask {
    Routine routine;
    bool hasOwner = false;
    Ref<Object> owner;
};

const std::string& SceneLoad::sceneName() const {
    static const std::string empty;
    return state_ ? state_->name : empty;
}

// The templates take a reference to the resources, so the resources have to be set up first,
// either the ones handed in or new ones over the assets root.
Engine::Engine(EngineConfig config)
    : resources_(config.resources
                     ? config.resources
                     : std::make_shared<Resources>(
                           config.assetsRoot,
                           config.imageInfo ? config.imageInfo : std::make_shared<HeaderImageInfoSource>())),
      templates_(*resources_, registry_, std::move(config.templateDocuments)),
      clock_(std::move(config.clock)),
      screenSize_(config.screenSize),
      persistentRoot_(std::make_unique<Node>("DontDestroyOnLoad")) {
    registry_.addBuiltins();
    layoutAsScreen(*persistentRoot_, screenSize_);
    gEngine = this;
}

Engine::~Engine() {
    // Routines first: their locals may refer to nodes.
    routines_.clear();
    if (scene_) {
        // Moved out before it is closed, so hooks that run during close() no longer find this
        // scene among the roots.
        auto s = std::move(scene_);
        Node::noteTreeChange();
        s->close();
    }
    persistentRoot_->notifyDestroy();
    persistentRoot_.reset();
    // Another engine may have been built since, and it must stay the current one.
    if (gEngine == this) gEngine = nullptr;
}

Engine* Engine::instance() {
    return gEngine;
}

Engine& engine() {
    assert(gEngine && "no engine");
    return *gEngine;
}

// Tries the engine's own clock, then the platform's. With neither, time counts up from the
// earliest date by unscaled frame time, and the warning is logged once per process.
DateTime Engine::wallNow() const {
    if (clock_) return clock_->now();
    if (platform().clock) return platform().clock->now();
    static bool warned = false;
    if (!warned) {
        warned = true;
        log::warning("Engine: no clock installed; wall-clock waits follow frame time");
    }
    return DateTime::minValue().addSeconds(unscaledTime_);
}

void Engine::setScreenSize(Vec2 size) {
    screenSize_ = size;
    if (scene_) layoutAsScreen(scene_->root(), size);
    layoutAsScreen(*persistentRoot_, size);
}

// ---------------------------------------------------------------- frame loop

void Engine::frame(float dt) {
    // A hook that called frame() would run the passes again in the middle of themselves.
    if (inFrame_) {
        log::error("Engine::frame called from inside a frame; ignored");
        return;
    }
    // Written this way round so that NaN becomes 0 as well as negative values.
    if (!(dt >= 0)) dt = 0;
    if (observer_) observer_->frameStarting(dt);
    inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    // At a time scale of 0.5 a frame of 0.02 seconds adds 0.01 to time_ and 0.02 to unscaledTime_.
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += dt;
    // A back key reported between frames waits here and then shows for exactly one frame.
    backKeyDown_ = backKeyPending_;
    backKeyPending_ = false;

    input_.process(roots(), dt);
    if (observer_) observer_->queuedInputHandled(*this);
    // A negative value means that no scripted hold is going on. The countdown uses unscaled time.
    if (holdLeft_ >= 0) {
        holdLeft_ -= dt;
        if (holdLeft_ < 0) input_.handle(roots(), {PointerEventType::Up, holdAt_, {}});
    }
    if (dragStep_ < dragSteps_) {
        ++dragStep_;
        // With four steps the pointer is at 0.25, 0.5, 0.75 and 1 of the way.
        const float t = float(dragStep_) / float(dragSteps_);
        Vec2 p = dragFrom_ + (dragTo_ - dragFrom_) * t;
        // Around a pivot the start point is turned instead of moved in a line: a drag of 90
        // degrees has turned by 45 when t is 0.5.
        if (dragPivot_) {
            const float a = dragDegrees_ * t * 3.14159265358979f / 180;
            const Vec2 arm = dragFrom_ - *dragPivot_;
            p = *dragPivot_ +
                Vec2{arm.x * std::cos(a) - arm.y * std::sin(a), arm.x * std::sin(a) + arm.y * std::cos(a)};
        }
        input_.handle(roots(), {PointerEventType::Move, p, {}});
        // The last step releases the pointer where it has just moved to, and zero steps mark the
        // drag as over.
        if (dragStep_ == dragSteps_) {
            input_.handle(roots(), {PointerEventType::Up, p, {}});
            dragSteps_ = 0;
        }
    }
    // Cleared ahead of the routines, so it speaks for this frame alone.
    wokeOnTime_ = false;
    runStarts();
    runUpdates(false);
    runRoutines();
    runUpdates(true);
    if (Node::hasPendingDestroys()) {
        // Cleared before the sweep, so a destroy() called from an onDestroy() hook sets the flag
        // again for the next frame.
        Node::clearPendingDestroys();
        for (Node* r : roots()) r->sweepDestroyed();
    }
    sweepRoutines();
    // Scenes are swapped here because no pass is walking the old tree any more. A load asked for
    // by an end-of-frame callback comes too late for this frame and is applied at the end of the
    // next.
    applyPendingScene();
    guarded("End-of-frame callback", [&] { frameEnded_(); });
    inFrame_ = false;
    backKeyDown_ = false;
}

namespace {
// Parents come before their children. An inactive or dying node ends the walk there, which spares
// a check of the whole chain above each component.
void addLive(Node* n, std::vector<Component*>& out) {
    if (!n->activeSelf() || n->isDestroying()) return;
    for (auto& c : n->components())
        if (c->enabled() && !c->isDestroying()) out.push_back(c.get());
    for (auto& ch : n->children()) addLive(ch.get(), out);
}

// Unlike addLive(), this also collects components that are switched off.
void addMatching(const Node* n, bool includeInactive, bool (*matches)(Component*),
                 std::vector<Component*>& out) {
    if (!includeInactive && !n->activeSelf()) return;
    for (auto& c : n->components())
        if (!c->isDestroying() && matches(c.get())) out.push_back(c.get());
    for (auto& ch : n->children()) addMatching(ch.get(), includeInactive, matches, out);
}
}  // namespace

// Builds a new list after a change and leaves the old one alone, because a pass further up the
// stack may still be walking it and keeps it alive through its shared pointer.
std::shared_ptr<Engine::LiveList> Engine::liveList() {
    const uint64_t version = Node::treeVersion();
    if (live_ && live_->version == version) {
#ifndef NDEBUG
        // A change that was not counted would leave a destroyed or switched-off component here.
        std::vector<Component*> fresh;
        for (Node* r : roots()) addLive(r, fresh);
        assert(fresh == live_->components && "the tree changed without Node::noteTreeChange()");
#endif
        return live_;
    }
    auto list = std::make_shared<LiveList>();
    list->version = version;
    for (Node* r : roots()) addLive(r, list->components);
    // refs[i] stands for components[i]. It becomes null when the component is destroyed, which the
    // plain pointer cannot show.
    list->refs.reserve(list->components.size());
    for (Component* c : list->components) list->refs.emplace_back(c);
    live_ = list;
    return list;
}

const std::vector<Component*>& Engine::componentsMatching(std::type_index type, bool includeInactive,
                                                          bool (*matches)(Component*)) {
    // One cached list for each type and choice of includeInactive. The returned reference is to
    // this entry, so the same query after a tree change refills it under the caller.
    TypeList& list = byType_[{type, includeInactive}];
    const uint64_t version = Node::treeVersion();
    if (list.treeVersion == version) return list.components;
    list.components.clear();
    for (Node* r : roots())
        if (includeInactive || r->activeInHierarchy())
            addMatching(r, includeInactive, matches, list.components);
    list.treeVersion = version;
    return list.components;
}

void Engine::runStarts() {
    // Objects made by a start() are started in the same pass, before any update runs.
    for (int pass = 0; pass < 64; ++pass) {
        const std::shared_ptr<LiveList> list = liveList();
        // Nothing joined or woke since every live component was started.
        if (list->version == startsDoneVersion_) return;
        // Collected as references first, since a start() may destroy components further down the
        // list.
        std::vector<Ref<Component>> todo;
        for (size_t i = 0; i < list->components.size(); ++i) {
            const Component* c = list->components[i];
            if (c->awake_ && !c->started_) todo.push_back(list->refs[i]);
        }
        if (todo.empty()) {
            startsDoneVersion_ = list->version;
            return;
        }
        for (auto& r : todo) {
            Component* c = r.get();
            if (!c || c->started_ || !c->isLive()) continue;
            // Set before the call, so a start() that throws is not tried again.
            c->started_ = true;
            detail::safeCall(*c, "start", [&] { c->start(); });
        }
    }
}

// Calls update() or lateUpdate() on the started components. The base hooks flag themselves as
// empty when first called, so after that call the index list is rebuilt without them. The flags
// stay on the component and still hold when a tree change brings a new list.
void Engine::runUpdates(bool late) {
    const std::shared_ptr<LiveList> list = liveList();
    const int pass = late ? 1 : 0;
    std::vector<uint32_t>& hooked = list->hooked[pass];
    if (list->hookedStale[pass]) {
        hooked.clear();
        for (size_t i = 0; i < list->components.size(); ++i) {
            const Component* c = list->components[i];
            if (!(late ? c->lateUpdateIsEmpty_ : c->updateIsEmpty_)) hooked.push_back(uint32_t(i));
        }
        list->hookedStale[pass] = false;
    }
    const float dt = deltaTime_;
    bool firstCalls = false;
    for (uint32_t i : hooked) {
        Component* c = list->components[i];
        // Until a hook changes some tree, every entry is still there and live.
        if (Node::treeVersion() != list->version) {
            c = list->refs[i].get();
            if (!c || !c->isLive()) continue;
        }
        // Components that became live too late for this frame's starts wait for the next one.
        if (!c->started_) continue;
        bool& called = late ? c->lateUpdateCalled_ : c->updateCalled_;
        if (!called) {
            called = true;
            firstCalls = true;  // it may turn out to be the empty base hook
        }
        if (late)
            detail::safeCall(*c, "lateUpdate", [&] { c->lateUpdate(dt); });
        else
            detail::safeCall(*c, "update", [&] { c->update(dt); });
    }
    // Only marked here; the loop above was walking the index list, so the next pass rebuilds it.
    if (firstCalls) list->hookedStale[pass] = true;
}

// The receivers are fixed before the first call, and a reference that has become null is skipped.
// A component needs to be awake, but not started.
void Engine::notifyApp(void (Component::*hook)(), const char* what) {
    const std::shared_ptr<LiveList> list = liveList();
    std::vector<Ref<Component>> todo;
    for (size_t i = 0; i < list->components.size(); ++i)
        if (list->components[i]->awake_) todo.push_back(list->refs[i]);
    for (auto& r : todo)
        if (Component* c = r.get()) detail::safeCall(*c, what, [&] { (c->*hook)(); });
}

void Engine::setObserver(EngineObserver* observer) {
    observer_ = observer;
    if (!observer) {
        input_.setObserver({});
        return;
    }
    // Kind 0 is queued input, 1 is direct input and the rest are cancellations. observer_ is read
    // at each call and is not owned.
    input_.setObserver([this](int kind, const PointerEvent& e) {
        // A scene change drops the press by itself; only the host's and the scripts' own
        // cancellations are news.
        if (kind == 2 && inFrame_) return;
        if (observer_)
            observer_->pointer(kind == 0   ? InputPhase::Queued
                               : kind == 1 ? InputPhase::Direct
                                           : InputPhase::Cancel,
                               e, inFrame_);
    });
}

void Engine::pause() {
    // The observer hears each call, while the hooks run only when the state changes.
    if (observer_) observer_->lifecycle(EngineLifecycle::Pause);
    if (paused_) return;
    paused_ = true;
    notifyApp(&Component::onPause, "onPause");
    guarded("Pause handler", [&] { paused(); });
}

void Engine::resume() {
    if (observer_) observer_->lifecycle(EngineLifecycle::Resume);
    if (!paused_) return;
    paused_ = false;
    notifyApp(&Component::onResume, "onResume");
    guarded("Resume handler", [&] { resumed(); });
}

void Engine::quit() {
    if (observer_) observer_->lifecycle(EngineLifecycle::Quit);
    // Set before the hooks run. Unlike pause(), a second call notifies everybody again.
    quitRequested_ = true;
    notifyApp(&Component::onQuit, "onQuit");
    guarded("Quit handler", [&] { quitting(); });
}

// ---------------------------------------------------------------- routines

namespace {
// An owner that is marked for removal already counts as gone, though it exists until the end of
// the frame.
bool ownerGone(bool hasOwner, const Ref<Object>& owner) {
    if (!hasOwner) return false;
    Object* o = owner.get();
    if (!o) return true;
    if (auto* n = dynamic_cast<Node*>(o)) return n->isDestroyingInHierarchy();
    if (auto* c = dynamic_cast<Component*>(o))
        return c->isDestroying() || (c->hasNode() && c->node().isDestroyingInHierarchy());
    return false;
}
}  // namespace

// The routine runs up to its first wait before this returns, unless it had begun earlier.
RoutineHandle Engine::startRoutine(Object& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto& st = routine.ensureState();
    if (!name.empty()) st.name = std::move(name);
    if (st.name.empty()) st.name = "routine";
    auto task = std::make_unique<RoutineTask>();
    task->hasOwner = true;
    task->owner = Ref<Object>(&owner);
    // The handle is taken before the routine is moved into its task.
    RoutineHandle handle(std::weak_ptr<detail::RoutineState>(routine.state_));
    task->routine = std::move(routine);
    // The routine may start others, which can make routines_ grow and move its elements; the task
    // itself stays where it is.
    RoutineTask* raw = task.get();
    routines_.push_back(std::move(task));
    if (!st.started) resumeTask(*raw);
    return handle;
}

// Without an owner, a routine carries on across scene changes until it finishes or is stopped.
RoutineHandle Engine::startRoutine(Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto& st = routine.ensureState();
    if (!name.empty()) st.name = std::move(name);
    if (st.name.empty()) st.name = "routine";
    auto task = std::make_unique<RoutineTask>();
    RoutineHandle handle(std::weak_ptr<detail::RoutineState>(routine.state_));
    task->routine = std::move(routine);
    RoutineTask* raw = task.get();
    routines_.push_back(std::move(task));
    if (!st.started) resumeTask(*raw);
    return handle;
}

void Engine::resumeTask(RoutineTask& task) {
    task.routine.resumeOnce();
}

// Only marks them, since a routine may be stopping its own owner's routines and still be running.
// sweepRoutines() drops them later.
void Engine::stopRoutinesOf(const Object& owner) {
    for (auto& t : routines_)
        if (t->hasOwner && t->owner.get() == &owner && t->routine.state_) t->routine.state_->stopped = true;
}

size_t Engine::routineCount() const {
    size_t n = 0;
    for (auto& t : routines_)
        if (!t->routine.done()) ++n;
    return n;
}

void Engine::runRoutines() {
    sweepRoutines();
    // Routines started while this runs have already run to their first wait.
    size_t count = routines_.size();
    // Goes by index over a fixed count, because a resumed routine may append to routines_.
    for (size_t i = 0; i < count; ++i) {
        RoutineTask* t = routines_[i].get();
        auto* st = t->routine.state_.get();
        if (!st || st->finished || st->stopped || st->running) continue;
        if (ownerGone(t->hasOwner, t->owner)) {
            st->stopped = true;
            continue;
        }
        const RoutineWait& w = st->wait;
        bool due = false;
        switch (w.kind) {
            case WaitKind::None:
                due = true;
                break;
            case WaitKind::NextFrame:
            case WaitKind::Frames:
                due = frameCount_ >= w.wakeFrame;
                break;
            case WaitKind::Seconds:
                // The frame check makes even a wait of zero seconds last until the next frame. The
                // small margin is for rounding: sixty steps of 1/60 may add up to just under 1.
                due = frameCount_ > w.issuedFrame && time_ + 1e-6 >= w.wakeTime;
                break;
            case WaitKind::Realtime:
                due = frameCount_ > w.issuedFrame && wallNow() >= w.wakeAt;
                break;
            case WaitKind::Until:
                // The condition is asked once per frame, and an empty one is met at once. If it
                // throws, this routine alone is stopped.
                if (frameCount_ > w.issuedFrame) {
                    try {
                        due = !w.until || w.until();
                    } catch (...) {
                        log::error("Routine '" + st->name +
                                   "' failed: " + detail::describeException(std::current_exception()));
                        st->failed = true;
                        st->stopped = true;
                    }
                }
                break;
            case WaitKind::Done:
                break;
        }
        // The condition itself may have stopped the routine, so this is checked again.
        if (due && !st->stopped) {
            // Read before resuming, because w refers to the routine's own wait, which the next
            // wait replaces.
            if (w.kind == WaitKind::Seconds || w.kind == WaitKind::Realtime) wokeOnTime_ = true;
            resumeTask(*t);
        }
    }
}

// Real seconds until the next wait on time ends, infinity when there is none and 0 when one is
// overdue. Two seconds of frame time left at a time scale of 0.5 are four real seconds. The wall
// clock is read at most once, and only if a routine waits on it.
double Engine::secondsUntilTimedWake() {
    double soonest = std::numeric_limits<double>::infinity();
    std::optional<DateTime> wall;
    for (const auto& t : routines_) {
        const auto* st = t->routine.state_.get();
        if (!st || st->finished || st->stopped) continue;
        const RoutineWait& w = st->wait;
        double in = soonest;
        if (w.kind == WaitKind::Seconds) {
            if (timeScale_ <= 0) continue;  // frame time stands still
            in = (w.wakeTime - time_) / timeScale_;
        } else if (w.kind == WaitKind::Realtime) {
            if (!wall) wall = wallNow();
            in = (w.wakeAt - *wall).totalSeconds();
        } else {
            continue;
        }
        soonest = std::min(soonest, std::max(0.0, in));
    }
    return soonest;
}

void Engine::sweepRoutines() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineTask>& t) {
        auto* st = t->routine.state_.get();
        // A routine that is still running must not be destroyed under itself, even when it is
        // stopped.
        return !st || ((st->finished || st->stopped) && !st->running);
    });
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(const std::string& name, SceneFactory factory) {
    factories_[name] = std::move(factory);
}

// Asked only for names that have no factory of their own; both functions must be set.
void Engine::setFallbackSceneFactory(std::function<bool(const std::string&)> knows, SceneFactory build) {
    fallbackKnows_ = std::move(knows);
    fallbackBuild_ = std::move(build);
}

std::vector<std::string> Engine::registeredSceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

bool Engine::hasScene(const std::string& name) const {
    if (factories_.count(name)) return true;
    return fallbackKnows_ && fallbackBuild_ && fallbackKnows_(name);
}

// One load can be pending, so a newer one replaces it and cancels its handle. Asked for during
// frame 10, the scene changes at the end of frame 10; asked for after it, at the end of frame 11.
bool Engine::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        log::error("Scene not found: " + name);
        return false;
    }
    if (pending_ && pending_->load) pending_->load->cancelled = true;
    pending_ = std::make_unique<PendingScene>();
    pending_->name = name;
    pending_->dueFrame = inFrame_ ? frameCount_ : frameCount_ + 1;
    return true;
}

// Due one frame later than loadScene(): a call during frame 10 takes effect at the end of frame
// 11. An unknown name gives a cancelled handle and leaves a pending load alone.
SceneLoad Engine::loadSceneAsync(const std::string& name) {
    SceneLoad handle;
    handle.state_ = std::make_shared<SceneLoad::State>();
    handle.state_->name = name;
    if (!hasScene(name)) {
        log::error("Scene not found: " + name);
        handle.state_->cancelled = true;
        return handle;
    }
    if (pending_ && pending_->load) pending_->load->cancelled = true;
    pending_ = std::make_unique<PendingScene>();
    pending_->name = name;
    pending_->dueFrame = (inFrame_ ? frameCount_ : frameCount_ + 1) + 1;
    pending_->load = handle.state_;
    return handle;
}

const std::string& Engine::currentSceneName() const {
    static const std::string empty;
    return scene_ ? scene_->name() : empty;
}

std::string Engine::pendingSceneName() const {
    return pending_ ? pending_->name : std::string();
}

void Engine::applyPendingScene() {
    if (!pending_ || frameCount_ < pending_->dueFrame) return;
    // Taken out first, so a load requested while the new scene is being built becomes a new
    // request.
    auto p = std::move(pending_);
    buildScene(p->name);
    if (p->load) p->load->done = true;
}

void Engine::buildScene(const std::string& name) {
    std::string old = currentSceneName();
    // Presses, holds and drags aim at nodes of the scene that is about to close.
    input_.cancel();
    holdLeft_ = -1;
    dragSteps_ = 0;
    if (scene_) {
        auto closing = std::move(scene_);
        Node::noteTreeChange();  // the closing scene is no longer one of the roots
        closing->close();
    }
    // Routines of the closed scene's objects end with it.
    for (auto& t : routines_)
        if (ownerGone(t->hasOwner, t->owner) && t->routine.state_) t->routine.state_->stopped = true;
    sweepRoutines();

    // The scene is current before its factory runs, so searches through the engine find what has
    // been built so far. If the factory throws, the scene stays as far as it got and the handlers
    // are still told.
    scene_ = std::make_unique<Scene>(name, screenSize_);
    Node::noteTreeChange();
    auto it = factories_.find(name);
    SceneFactory& factory = it != factories_.end() ? it->second : fallbackBuild_;
    if (factory) guarded(("Building scene " + name).c_str(), [&] { factory(*scene_); });
    guarded("Scene change handler", [&] { sceneChanged(old, name); });
}

void Engine::dontDestroyOnLoad(Node& node) {
    if (&node == persistentRoot_.get() || node.parent() == persistentRoot_.get()) return;
    if (!node.parent() || (scene_ && &node == &scene_->root())) {
        log::warning("dontDestroyOnLoad: " + node.name() + " is not in the scene");
        return;
    }
    // A position is relative to the parent, so the world position is put back after the move.
    Vec2 world = node.worldPosition();
    std::unique_ptr<Node> owned = node.detach();
    persistentRoot_->addChild(std::move(owned));
    node.setWorldPosition(world);
}

std::vector<Node*> Engine::roots() {
    std::vector<Node*> out;
    if (scene_) out.push_back(&scene_->root());
    if (persistentRoot_) out.push_back(persistentRoot_.get());
    return out;
}

// Each later part is looked for below the node found so far, at any depth. There is no way back:
// if the first Outer has no Inner, the result is null even when a second Outer has one.
Node* Engine::find(const std::string& name, bool includeInactive) {
    // "Outer/Inner": the first Inner below the first Outer.
    const size_t slash = name.find('/');
    const std::string first = name.substr(0, slash);
    Node* found = nullptr;
    for (Node* r : roots()) {
        if (!includeInactive && !r->activeSelf()) continue;
        if ((found = r->findDescendant(first, includeInactive))) break;
    }
    for (size_t at = slash; found && at != std::string::npos;) {
        const size_t next = name.find('/', at + 1);
        found = found->findDescendant(name.substr(at + 1, next == std::string::npos ? next : next - at - 1),
                                      includeInactive);
        at = next;
    }
    return found;
}

std::vector<Node*> Engine::findWithTag(const std::string& tag, bool includeInactive) {
    std::vector<Node*> out;
    for (Node* r : roots())
        for (Node* n : r->findWithTag(tag, includeInactive))
            if (n != r) out.push_back(n);
    return out;
}

// ---------------------------------------------------------------- input

Node* Engine::hitTest(Vec2 p) {
    return pawvilla::hitTest(roots(), p);
}

// Ends any scripted hold or drag first. The roots serve for both events, since a scene load
// started by the tap is only queued.
void Engine::tapAt(Vec2 p) {
    input_.cancel();
    holdLeft_ = -1;
    dragSteps_ = 0;
    auto r = roots();
    input_.handle(r, {PointerEventType::Down, p, {}});
    input_.handle(r, {PointerEventType::Up, p, {}});
}

Engine::TapResult Engine::touchNode(const std::string& name, const std::function<void(Vec2)>& touch) {
    Node* n = find(name, false);
    if (!n || n->isDestroyingInHierarchy()) return TapResult::NotFound;
    Vec2 centre = centreOf(*n);
    // Tested before the touch, which may change what lies there. The touch is sent even when
    // something else is in front, and a hit on a child, such as a button's label, counts as
    // delivered.
    Node* hit = hitTest(centre);
    Ref<Node> target(n);
    touch(centre);
    if (!hit) return TapResult::Missed;
    Node* t = target.get();
    if (t && (hit == t || hit->isDescendantOf(*t))) return TapResult::Delivered;
    return TapResult::Blocked;
}

Engine::TapResult Engine::tapNode(const std::string& name) {
    return touchNode(name, [this](Vec2 centre) { tapAt(centre); });
}

Engine::TapResult Engine::holdNode(const std::string& name) {
    return touchNode(name, [this](Vec2 centre) {
        input_.cancel();
        dragSteps_ = 0;
        input_.handle(roots(), {PointerEventType::Down, centre, {}});
        holdAt_ = centre;
        // With a long press of 0.5 seconds the pointer is held for 0.6, so the press is recognised
        // before frame() releases it.
        holdLeft_ = input_.settings().longPressSeconds + 0.1f;
    });
}

Vec2 Engine::centreOf(const Node& node) {
    return node.worldTransform().apply(node.localRect().center());
}

// Presses at once and leaves the moves to the following frames, one step in each. Fewer than one
// frame counts as one.
Engine::TapResult Engine::dragNode(const std::string& name, Vec2 to, int frames) {
    return touchNode(name, [this, to, frames](Vec2 centre) {
        input_.cancel();
        holdLeft_ = -1;
        input_.handle(roots(), {PointerEventType::Down, centre, {}});
        dragFrom_ = centre;
        dragTo_ = to;
        dragPivot_.reset();
        dragStep_ = 0;
        dragSteps_ = frames < 1 ? 1 : frames;
    });
}

Engine::TapResult Engine::dragNodeAround(const std::string& name, const std::string& pivot, float degrees) {
    Node* p = find(pivot, false);
    if (!p || p->isDestroyingInHierarchy()) return TapResult::NotFound;
    const Vec2 centre = centreOf(*p);
    // At most ten degrees a step, so that the path stays close to a circle: 360 degrees take at
    // least 36 frames.
    const int frames = std::max(kDragFrames, int(std::ceil(std::fabs(degrees) / 10)));
    const TapResult result = dragNode(name, centre, frames);
    // Set after dragNode(), which clears the pivot for straight drags.
    dragPivot_ = centre;
    dragDegrees_ = degrees;
    return result;
}

// The target's centre is read once; a target that moves during the drag is not followed.
Engine::TapResult Engine::dragNodeTo(const std::string& name, const std::string& target, int frames) {
    Node* t = find(target, false);
    if (!t || t->isDestroyingInHierarchy()) return TapResult::NotFound;
    return dragNode(name, centreOf(*t), frames);
}

}  // namespace pawvilla
