/*
 * Decides from each finished frame when the next is due, at the full rate or at a slower idle one.
 */
#include "hosts/desktop/FramePacer.h"

#include <algorithm>

namespace pawvilla {

void FramePacer::setFramesPerSecond(int fps) {
    fps_ = fps <= 0 ? 60 : std::clamp(fps, 1, 240);
}

void FramePacer::frameDone(double start, const Frame& f) {
    const bool unforeseen = f.pictureChanged && !f.wokeOnTime;
    if (unforeseen || f.playerActive || lastStart_ < 0) stillSince_ = start;
    lastStart_ = start;
    changed_ = f.pictureChanged;
    idle_ = start - stillSince_ >= kIdleAfterSeconds;
    wakeAt_ = start + std::max(0.0, f.nextTimedWake);
}

double FramePacer::waitSeconds(double now) const {
    if (lastStart_ < 0) return 0;
    const double frame = 1.0 / fps_;
    double due = lastStart_ + frame;
    // With a frame at 10.0 and a wake at 10.04, the next is due at 10.04; without a wake, at 10.1.
    if (idle_ && !changed_) due = std::max(due, std::min(lastStart_ + kIdleFrameSeconds, wakeAt_));
    return std::max(0.0, due - now);
}

}  // namespace pawvilla
