#pragma once
// Plays one sound through the game's sound player when its object appears.
#include "engine/Component.h"
#include "platform/Audio.h"

namespace pawvilla {

class PlaySoundOnStart : public Component {
public:
    AudioClip sound;  // by resource path, field "sound"

    void loadFields(FieldReader& fields) override;
    void start() override;
};

}  // namespace pawvilla
