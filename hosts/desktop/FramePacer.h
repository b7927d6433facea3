#pragma once
// When the next frame is due. While something moves or the player touches the game, frames
// come 60 times a second; once the picture has stood still for half a second the game idles:
// it still runs its clock-driven work, but only a few times a second, and sleeps in the event
// wait in between, so an idle game costs next to nothing. Any input wakes it at once.
#include <cstdint>

namespace pawvilla {

class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60) { setFramesPerSecond(framesPerSecond); }

    void setFramesPerSecond(int fps);
    int framesPerSecond() const { return fps_; }

    static constexpr double kIdleAfterSeconds = 0.5;
    static constexpr double kIdleFrameSeconds = 0.1;

    // After each frame: whether what is drawn changed, and whether the player is holding the
    // pointer or just gave input (the game then stays awake).
    void frameDone(double frameStartSeconds, bool pictureChanged, bool playerActive);

    bool idle() const { return idle_; }
    // Seconds from `nowSeconds` until the next frame is due (0 when it is due already).
    double waitSeconds(double nowSeconds) const;

private:
    int fps_ = 60;
    double lastStart_ = -1;
    double stillSince_ = 0;
    bool idle_ = false;
};

}  // namespace pawvilla
