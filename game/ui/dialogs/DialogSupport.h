#pragma once
// What every dialog does the same way: the click sound of its buttons and the analytics line
// when it closes.
#include <string>

namespace pawvilla {

class Node;

namespace dialogs {

// The buttons' click sound (volume 0.6) through the game's sound player, when there is one.
void playClick();

// "c_closed_pop_up" with how the dialog was closed ("Close", "Empty", "Yes", "No") and which
// dialog it was.
void reportClosed(const std::string& buttonType, const std::string& popUp);

// The name a dialog goes by in analytics: the action it was shown for, else its node's name.
std::string analyticsName(const Node& dialog);

// Closing a dialog: destroyed, or only hidden so that it can be shown again.
void closeDialog(Node& dialog, bool destroy);

}  // namespace dialogs
}  // namespace pawvilla
