#pragma once
// Watches what drives the engine from outside (frames and their time step, pointer events, the
// back key, pause, resume and quit) in the order it happens, so a session can be written down
// and played again. A replay uses the same hook to put recorded input back at the point in the
// frame where it first arrived.
#include <cstdint>

#include "engine/Input.h"

namespace pawvilla {

class Engine;

enum class InputPhase : uint8_t {
    Queued,  // pushed by the host; handled at the start of the next frame
    Direct,  // handled at once (scripted taps between frames, scripted holds and drags in a frame)
    Cancel,  // the press under way was dropped (a scripted tap starts afresh)
};

enum class EngineLifecycle : uint8_t { Pause, Resume, Quit, BackKey };

class EngineObserver {
public:
    virtual ~EngineObserver() = default;
    // First thing in Engine::frame, with the step the host gave.
    virtual void frameStarting(float dt) { (void)dt; }
    // In a frame, right after the queued pointer events were handled.
    virtual void queuedInputHandled(Engine& engine) { (void)engine; }
    // `inFrame`: the event is handled inside Engine::frame (after the queued ones).
    virtual void pointer(InputPhase phase, const PointerEvent& e, bool inFrame) {
        (void)phase;
        (void)e;
        (void)inFrame;
    }
    virtual void lifecycle(EngineLifecycle what) { (void)what; }
};

}  // namespace pawvilla
