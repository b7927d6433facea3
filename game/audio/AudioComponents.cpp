/*
 * Binds each sound component class to the name scene templates use; renaming a string here breaks
 * those templates.
 */
#include "game/audio/AudioComponents.h"

#include "engine/Templates.h"
#include "game/audio/MainMusic.h"
#include "game/audio/PlaySoundOnStart.h"

namespace pawvilla {

void registerAudioComponents(ComponentRegistry& registry) {
    registry.add<MainMusic>("MainMusic");
    registry.add<PlaySoundOnStart>("PlaySoundOnStart");
}

}  // namespace pawvilla
