#pragma once
// When the next frame is due. While something moves on its own or the player touches the game,
// frames come 60 times a second. Once nothing has moved unforeseen for half a second the game
// idles: it sleeps until the next routine whose time comes (a cat's next animation frame, a
// timer) or, at the latest, a tenth of a second, when it runs its clock-driven work, so a room
// whose cats change their pose six times a second wakes about that often and paints only then.
// A frame that changed the picture is always followed by one more at the full rate, so whatever
// that change set moving is seen at once. Any input wakes the game at once.
#include <cstdint>
#include <limits>

namespace pawvilla {

class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60) { setFramesPerSecond(framesPerSecond); }

    void setFramesPerSecond(int fps);
    int framesPerSecond() const { return fps_; }

    static constexpr double kIdleAfterSeconds = 0.5;
    static constexpr double kIdleFrameSeconds = 0.1;

    struct Frame {
        bool pictureChanged = false;
        // The player is holding the pointer or just gave input: the game stays awake.
        bool playerActive = false;
        // The frame resumed a routine whose time had come: a change it made was foreseen.
        bool wokeOnTime = false;
        // Seconds from the frame's start until the next routine waiting on time is due.
        double nextTimedWake = std::numeric_limits<double>::infinity();
    };
    void frameDone(double frameStartSeconds, const Frame& frame);
    // A frame without foreseen changes.
    void frameDone(double frameStartSeconds, bool pictureChanged, bool playerActive) {
        frameDone(frameStartSeconds, Frame{pictureChanged, playerActive});
    }

    bool idle() const { return idle_; }
    // Seconds from `nowSeconds` until the next frame is due (0 when it is due already).
    double waitSeconds(double nowSeconds) const;

private:
    int fps_ = 60;
    double lastStart_ = -1;
    double stillSince_ = 0;
    double wakeAt_ = std::numeric_limits<double>::infinity();
    bool idle_ = false;
    bool changed_ = false;
};

}  // namespace pawvilla
