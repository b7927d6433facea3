#pragma once
namespace pawvilla {

// The settings panel's sections, the settings button of every room and Escape at the room.
void registerSettings();

}  // namespace pawvilla
