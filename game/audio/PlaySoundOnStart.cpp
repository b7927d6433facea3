/*
 * Carries only a resource path: the player loads the clip on request, and without a player start()
 * does nothing.
 */
#include "game/audio/PlaySoundOnStart.h"

#include "engine/Templates.h"
#include "game/audio/MainMusic.h"

namespace pawvilla {

void PlaySoundOnStart::loadFields(FieldReader& fields) {
    sound.path = fields.string("sound", sound.path);
}

void PlaySoundOnStart::start() {
    if (MainMusic* player = MainMusic::instance()) player->playSound(sound, 1.0f);
}

}  // namespace pawvilla
