/*
 * Clamps both volumes to 0..1 before multiplying, so 0.5 and 2.0 give 0.5.
 */
#include "platform/Audio.h"

#include <algorithm>

namespace pawvilla {

float effectiveVolume(float voiceVolume, float masterVolume, bool muted) {
    if (muted) return 0.0f;
    return std::clamp(voiceVolume, 0.0f, 1.0f) * std::clamp(masterVolume, 0.0f, 1.0f);
}

}  // namespace pawvilla
