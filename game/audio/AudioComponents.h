#pragma once
// Makes the sound components available to scene templates by their type names.
namespace pawvilla {

class ComponentRegistry;

// "MainMusic", "PlaySoundOnStart".
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace pawvilla
