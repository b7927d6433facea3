#pragma once
// Photo mode in a room: the camera button ("ScreenshotButton"), the viewfinder ("Viewfinder")
// with its hands, the aiming surface and the hint line, and the questions others ask about it.
namespace pawvilla {

class Node;
class PhotoTutorial;

namespace PhotoMode {

// Puts photo mode into a room being built (after its interface, before its dialogs' root).
void buildInto(Node& root);
// Whether the player is in photo mode in the current scene (the viewfinder is up): hints and
// other interruptions wait while it is.
bool isActive();
// Starts the one-step photo tutorial over the current room's camera button. Null when the
// scene has no camera button or the overlay is already up.
PhotoTutorial* startPhotoTutorial();

}  // namespace PhotoMode
}  // namespace pawvilla
