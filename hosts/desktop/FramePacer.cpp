#include "hosts/desktop/FramePacer.h"

#include <algorithm>

namespace pawvilla {

void FramePacer::setFramesPerSecond(int fps) {
    fps_ = fps <= 0 ? 60 : std::clamp(fps, 1, 240);
}

void FramePacer::frameDone(double start, bool changed, bool active) {
    if (changed || active || lastStart_ < 0) stillSince_ = start;
    lastStart_ = start;
    idle_ = start - stillSince_ >= kIdleAfterSeconds;
}

double FramePacer::waitSeconds(double now) const {
    if (lastStart_ < 0) return 0;
    double period = idle_ ? kIdleFrameSeconds : 1.0 / fps_;
    return std::max(0.0, lastStart_ + period - now);
}

}  // namespace pawvilla
