#pragma once
// Makes the dialog host, the dialogs' building blocks and the interface switcher available to
// scene and dialog templates by their type names.
namespace pawvilla {

class ComponentRegistry;

// "DialogManager", "InterfaceRoot", "HideDialogScript", "DialogAnimations", "PopUpMessage",
// "ConfirmationDialog", "DialogText", "UISwitcher".
void registerDialogComponents(ComponentRegistry& registry);

}  // namespace pawvilla
