#pragma once
// Cooperative routines as C++20 coroutines. A function returning `Routine` may co_await:
//
//   co_await nextFrame();          resume in the next frame
//   co_await waitFrames(n);        resume n frames later
//   co_await waitSeconds(s);       resume once s seconds of (time-scaled) frame time have passed
//   co_await waitRealtime(s);      resume once s seconds have passed on the wall clock (the
//                                  engine's Clock, so a fake clock drives it in tests)
//   co_await waitUntil(pred);      resume in the first later frame in which pred() is true
//                                  (no wait at all when it is already true)
//   co_await otherRoutine();       run a nested routine to its end, then continue
//
// Frame-based waits never resume in the frame in which they were issued.
//
// Start a routine with Engine::startRoutine(owner, routine) (or Component::startRoutine): it
// runs at once up to its first wait, then the engine resumes it each frame when its wait is due.
// It stops when stopped by its handle, when its owner is destroyed, or when an exception escapes
// it (logged with the routine's name; the rest of the frame goes on).
//
// Catch-up runs drive a routine by hand instead: `stepToNextWait()` resumes it at once, whatever
// it waits for, and returns what it waits for now, so a driver can step several routines in the
// order of their wake-up times without running frames. A stepped routine may later be handed to
// startRoutine and continues from where it stands.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "base/DateTime.h"

namespace pawvilla {

class Object;

enum class WaitKind {
    None,  // not started yet
    NextFrame,
    Frames,
    Seconds,   // frame time
    Realtime,  // wall clock
    Until,     // predicate
    Done,      // finished (or failed, or stopped)
};

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int frames = 0;               // NextFrame (1) and Frames: how many frames were asked for
    double seconds = 0;           // Seconds and Realtime: the duration asked for
    int64_t issuedFrame = 0;      // the engine frame in which the wait began
    int64_t wakeFrame = 0;        // NextFrame / Frames: due once the frame count reaches this
    double wakeTime = 0;          // Seconds: due once Engine::time() reaches this
    DateTime wakeAt;              // Realtime: due once the wall clock reaches this
    std::function<bool()> until;  // Until
};

namespace detail {
struct RoutineState {
    std::coroutine_handle<> current;  // the innermost suspended coroutine
    RoutineWait wait;
    std::string name;
    bool started = false;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool failed = false;
};

// The engine's notion of "now" for waits; fall back to zero/clock when no engine exists.
int64_t routineFrameNow();
double routineTimeNow();
DateTime routineWallNow();
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept;
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(h_); }
    bool done() const;
    // True when the routine ended by an exception.
    bool failed() const;

    // Name used in log lines; set before stepping or starting.
    void setName(std::string name);
    const std::string& name() const;

    // Resumes at once (running to the next wait or to the end) and returns the new wait.
    // After the end the wait kind is Done. An escaping exception is logged and ends it.
    const RoutineWait& stepToNextWait();
    // What it waits for now (None before the first step).
    const RoutineWait& currentWait() const;

    // co_await a nested routine.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() && noexcept { return Awaiter{h_}; }
    Awaiter operator co_await() & noexcept { return Awaiter{h_}; }

private:
    friend class Engine;
    explicit Routine(Handle h) : h_(h) {}
    detail::RoutineState& ensureState();
    // Resumes the innermost coroutine once; returns false when an error ended it.
    void resumeOnce();
    void release();

    Handle h_;
    std::shared_ptr<detail::RoutineState> state_;
};

// Handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    // It is never resumed again; its locals are released by the engine within the frame.
    void stop();
    // Started, not finished, not stopped.
    bool isRunning() const;
    bool done() const { return !isRunning(); }
    std::string name() const;
    // What it waits for now (kind Done once it has ended).
    RoutineWait currentWait() const;

private:
    std::weak_ptr<detail::RoutineState> state_;
};

// --- awaitables ---
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready();
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};

WaitAwaiter nextFrame();
WaitAwaiter waitFrames(int frames);  // frames < 1 does not wait
WaitAwaiter waitSeconds(double seconds);
WaitAwaiter waitRealtime(double seconds);
WaitAwaiter waitUntil(std::function<bool()> predicate);

}  // namespace pawvilla
