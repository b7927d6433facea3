/*
 * Runs coroutines one step at a time and records, in a RoutineState shared by a chain of nested
 * routines, what they wait for and which coroutine to continue. A wait stores itself and its
 * coroutine there; awaiting a nested routine moves `current` to the child, and the child's end
 * moves it back to the parent. An uncaught error climbs the same chain until resumeOnce logs it.
 * The Routine owns the coroutine and keeps the state alive, while promises hold a raw pointer to
 * it and handles a weak one.
 */
#include "engine/Routine.h"

#include "base/Log.h"
#include "engine/detail/SafeCall.h"

namespace pawvilla {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // A nested routine ended: its parent goes on at once, in the same step.
        if (p.state) p.state->current = p.continuation;
        // Returning the handle passes control on without a nested resume call. The child's error,
        // if there is one, is thrown afterwards in the parent's await_resume.
        return p.continuation;
    }
    if (p.state) {
        p.state->finished = true;
        p.state->wait = RoutineWait{};
        p.state->wait.kind = WaitKind::Done;
    }
    return std::noop_coroutine();
}

Routine::Routine(Routine&& o) noexcept : h_(o.h_), state_(std::move(o.state_)) {
    o.h_ = {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        release();
        h_ = o.h_;
        state_ = std::move(o.state_);
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    release();
}

void Routine::release() {
    if (state_) {
        // Written before destroy, because destructors of the routine's locals run there and may
        // ask a handle about it.
        if (!state_->finished) state_->stopped = true;
        state_->current = {};
        state_->wait = RoutineWait{};
        state_->wait.kind = WaitKind::Done;
    }
    if (h_) h_.destroy();
    h_ = {};
    state_.reset();
}

bool Routine::done() const {
    if (!h_ || h_.done()) return true;
    return state_ && (state_->finished || state_->stopped);
}

bool Routine::failed() const {
    return state_ && state_->failed;
}

void Routine::setName(std::string name) {
    ensureState().name = std::move(name);
}

const std::string& Routine::name() const {
    static const std::string empty;
    return state_ ? state_->name : empty;
}

detail::RoutineState& Routine::ensureState() {
    if (!state_) {
        state_ = std::make_shared<detail::RoutineState>();
        state_->current = h_;
        // The raw pointer stays valid when the Routine is moved, as the state object itself stays
        // in place.
        if (h_) h_.promise().state = state_.get();
        if (!h_) {
            state_->finished = true;
            state_->wait.kind = WaitKind::Done;
        }
    }
    return *state_;
}

void Routine::resumeOnce() {
    auto& st = ensureState();
    if (st.finished || st.stopped || !h_ || h_.done() || !st.current) return;
    st.started = true;
    st.running = true;
    st.current.resume();
    st.running = false;
    // True only once the outermost coroutine has ended; a nested end just continues its parent.
    if (h_.done()) {
        st.finished = true;
        st.wait = RoutineWait{};
        st.wait.kind = WaitKind::Done;
        if (auto err = h_.promise().error) {
            st.failed = true;
            h_.promise().error = nullptr;
            log::error("Routine '" + (st.name.empty() ? std::string("(unnamed)") : st.name) +
                       "' failed: " + detail::describeException(err));
        }
    }
}

const RoutineWait& Routine::stepToNextWait() {
    resumeOnce();
    return state_->wait;
}

const RoutineWait& Routine::currentWait() const {
    static const RoutineWait none{};
    return state_ ? state_->wait : none;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    // With the parent's state, the child's waits show up as the outer routine's own, and the next
    // step resumes the child directly.
    cp.state = parent.promise().state;
    cp.continuation = parent;
    if (cp.state) cp.state->current = child;
    return child;
}

void Routine::Awaiter::await_resume() {
    if (!child) return;
    // Throws inside the parent, which may catch it; otherwise it lands in the parent's own promise
    // and climbs one level.
    if (auto err = child.promise().error) {
        child.promise().error = nullptr;
        std::rethrow_exception(err);
    }
}

// Only marks the routine: it may be stopping itself, and destroying a coroutine while it runs is
// undefined.
void RoutineHandle::stop() {
    if (auto s = state_.lock()) {
        s->stopped = true;
        s->wait = RoutineWait{};
        s->wait.kind = WaitKind::Done;
    }
}

bool RoutineHandle::isRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

std::string RoutineHandle::name() const {
    auto s = state_.lock();
    return s ? s->name : std::string();
}

RoutineWait RoutineHandle::currentWait() const {
    auto s = state_.lock();
    if (!s) {
        RoutineWait w;
        w.kind = WaitKind::Done;
        return w;
    }
    return s->wait;
}

bool WaitAwaiter::await_ready() {
    switch (wait.kind) {
        case WaitKind::Frames:
            return wait.frames < 1;
        case WaitKind::Until:
            // An empty predicate counts as true and does not wait.
            return !wait.until || wait.until();
        default:
            // Durations suspend even when zero: waitSeconds(0) gives up control, waitFrames(0)
            // does not.
            return false;
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    detail::RoutineState* st = h.promise().state;
    // Waits count from the co_await, not from the making of the awaiter: in frame 10,
    // waitFrames(3) is due at 13 and nextFrame at 11.
    wait.issuedFrame = detail::routineFrameNow();
    if (wait.kind == WaitKind::NextFrame || wait.kind == WaitKind::Frames)
        wait.wakeFrame = wait.issuedFrame + wait.frames;
    if (wait.kind == WaitKind::Seconds) wait.wakeTime = detail::routineTimeNow() + wait.seconds;
    if (wait.kind == WaitKind::Realtime) wait.wakeAt = detail::routineWallNow().addSeconds(wait.seconds);
    if (st) {
        st->wait = wait;
        st->current = h;
    }
}

WaitAwaiter nextFrame() {
    WaitAwaiter a;
    a.wait.kind = WaitKind::NextFrame;
    a.wait.frames = 1;
    return a;
}

WaitAwaiter waitFrames(int frames) {
    WaitAwaiter a;
    a.wait.kind = WaitKind::Frames;
    a.wait.frames = frames;
    return a;
}

WaitAwaiter waitSeconds(double seconds) {
    WaitAwaiter a;
    a.wait.kind = WaitKind::Seconds;
    a.wait.seconds = seconds;
    return a;
}

WaitAwaiter waitRealtime(double seconds) {
    WaitAwaiter a;
    a.wait.kind = WaitKind::Realtime;
    a.wait.seconds = seconds;
    return a;
}

// The predicate is copied into the shared state and called later, so what it captures by reference
// must outlive the wait.
WaitAwaiter waitUntil(std::function<bool()> predicate) {
    WaitAwaiter a;
    a.wait.kind = WaitKind::Until;
    a.wait.until = std::move(predicate);
    return a;
}

}  // namespace pawvilla
