#pragma once
// The frame of a dialog: its close button, kept where the game's menu button is, and closing
// by a tap outside the panel. It sits on the dialog's root node, which covers the screen and
// so receives every tap that misses the dialog's buttons.
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Button;
class Node;

// A dialog that plays its own closing animation when tapped outside (it destroys or hides
// itself at the end).
class PopupMenu {
public:
    virtual ~PopupMenu() = default;
    virtual void playClosing() = 0;
};

class HideDialogScript : public Component, public TapHandler {
public:
    HideDialogScript();
    ~HideDialogScript() override;

    // Closing destroys the dialog; false: it is only hidden.
    bool destroyAfterClose = true;
    Ref<Button> closeButton;
    // The visible panel: taps inside it never close the dialog.
    Ref<Node> container;
    // False while the dialog is still appearing: then nothing closes it.
    bool isDialogReady = true;
    // Taps outside the panel do not close it.
    bool destroyOnlyByCloseButton = false;

    // Destroys or hides the dialog, as `destroyAfterClose` says.
    void close();
    // Escape: what the close button does, else what a tap beside the panel does. A dialog still
    // appearing, or one that only its own button closes, stays.
    void closeByBackKey();

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;
    void onTap(const PointerEventData& e) override;

    // Where the close button goes: "MenuButton" (hidden ones too), else the active "BackButton",
    // else the active "Screenshot"; none of them: null. Nodes of `dialog` itself do not count.
    static Node* findMenuButtonPlace(const Node* dialog);

    // Whether a dialog frame is on screen: on an active node of the scene or of the persistent
    // objects, not marked for removal. The frames keep a list of themselves while they exist,
    // so the dialog host can ask every frame without searching the trees.
    static bool anyOnScreen();

private:
    void followMenuButton();
    void closeFromOutside(const std::string& how);
    Subscription click_;
    // Where the close button went, found again only after a tree changed.
    Ref<Node> place_;
    uint64_t placeTree_ = 0;
};

}  // namespace pawvilla
