/*
 * Closes a dialog by its close button, the back key or a tap outside its container, and keeps the
 * close button centred over a button of the surrounding scene. All three ways out wait for
 * isDialogReady. Each frame enters a list in the game context when constructed and leaves it when
 * destroyed, and anyOnScreen() searches that list for a frame active in a live tree. start() and
 * update() both run followMenuButton(), which removes the close button if there is no place for
 * it.
 */
#include "game/ui/dialogs/HideDialogScript.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/data/GameContext.h"
#include "game/ui/dialogs/DialogSupport.h"

namespace pawvilla {
namespace {

// Searches depth first, a parent before its children. A rejected node ends the walk for its whole
// subtree, so skip hides everything inside the dialog, and without includeInactive an active node
// under an inactive parent is not found.
Node* findNamed(const std::string& name, bool includeInactive, const Node* skip) {
    Engine* e = Engine::instance();
    if (!e) return nullptr;
    std::function<Node*(Node&)> walk = [&](Node& n) -> Node* {
        if (&n == skip || n.isDestroying()) return nullptr;
        if (!includeInactive && !n.activeSelf()) return nullptr;
        if (n.name() == name) return &n;
        for (auto& c : n.children())
            if (Node* hit = walk(*c)) return hit;
        return nullptr;
    };
    for (Node* root : e->roots())
        if (Node* hit = walk(*root)) return hit;
    return nullptr;
}

// Every dialog frame that exists, in or out of a tree.
struct DialogFrames {
    std::vector<HideDialogScript*> all;
};

std::vector<HideDialogScript*>& dialogFrames() {
    return gameContext().get<DialogFrames>().all;
}

}  // namespace

HideDialogScript::HideDialogScript() {
    dialogFrames().push_back(this);
}

HideDialogScript::~HideDialogScript() {
    auto& all = dialogFrames();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool HideDialogScript::anyOnScreen() {
    Engine* e = Engine::instance();
    if (!e) return false;
    const Node* sceneRoot = e->currentScene() ? &e->currentScene()->root() : nullptr;
    const Node* persistentRoot = &e->persistentRoot();
    for (HideDialogScript* frame : dialogFrames()) {
        if (frame->isDestroying() || !frame->hasNode()) continue;
        Node& n = frame->node();
        if (!n.activeInHierarchy() || n.isDestroyingInHierarchy()) continue;
        const Node* root = n.root();
        // A dialog waiting in the host's queue has a frame in the list too, but it hangs in no
        // tree, so its root is neither of these.
        if (root == sceneRoot || root == persistentRoot) return true;
    }
    return false;
}

// The menu button counts even while inactive, since only its rectangle is used; the other two must
// be active.
Node* HideDialogScript::findMenuButtonPlace(const Node* dialog) {
    if (Node* menu = findNamed("MenuButton", true, dialog)) return menu;
    if (Node* back = findNamed("BackButton", false, dialog)) return back;
    return findNamed("Screenshot", false, dialog);
}

void HideDialogScript::loadFields(FieldReader& fields) {
    destroyAfterClose = fields.boolean("destroyAfterClose", destroyAfterClose);
    if (fields.has("closeButton")) closeButton = fields.component<Button>("closeButton");
    if (fields.has("container")) container = fields.node("container");
    destroyOnlyByCloseButton = fields.boolean("destroyOnlyByCloseButton", destroyOnlyByCloseButton);
}

void HideDialogScript::start() {
    if (closeButton) {
        click_ = closeButton->onClick.subscribe([this] {
            if (!isDialogReady) return;
            dialogs::playClick();
            close();
            dialogs::reportClosed("Close", dialogs::analyticsName(node()));
        });
    }
    // Placed before the first frame is drawn, so the button never shows in its authored spot.
    followMenuButton();
}

void HideDialogScript::update(float) {
    followMenuButton();
}

void HideDialogScript::followMenuButton() {
    Button* button = closeButton.get();
    if (!button) return;
    Node& own = button->node();
    // The search walks the trees: it is made again only once they changed.
    if (!place_ || placeTree_ != Node::treeVersion()) {
        place_ = findMenuButtonPlace(&node());
        placeTree_ = Node::treeVersion();
    }
    Node* place = place_.get();
    if (!place) {
        // Nowhere for it to go: the dialog closes only by a tap outside.
        closeButton.reset();
        click_.reset();
        own.destroy();
        return;
    }
    // Centre on centre, whatever pivots the two have.
    const Vec2 offset = place->worldRect().center() - own.worldRect().center();
    // With the place centred at (100, 40) and the button at (90, 50), the offset (10, -10) is
    // added to the button's position. A zero offset writes nothing.
    if (offset.x != 0 || offset.y != 0) own.setWorldPosition(own.worldPosition() + offset);
}

void HideDialogScript::close() {
    dialogs::closeDialog(node(), destroyAfterClose);
}

void HideDialogScript::closeByBackKey() {
    if (!isDialogReady) return;
    // Going through the button gives the back key the same sound, closing and report as a tap on
    // it, so it is reported as "Close". "Back" is left for dialogs without a button.
    if (Button* button = closeButton.get(); button && button->hasNode() && !button->node().isDestroying()) {
        button->click();
        return;
    }
    if (destroyOnlyByCloseButton) return;
    closeFromOutside("Back");
}

void HideDialogScript::onTap(const PointerEventData& e) {
    if (!isDialogReady || destroyOnlyByCloseButton) return;
    // Judged by where the press began: one that starts inside the container does not close the
    // dialog, wherever it ends. Without a container each tap counts as outside.
    if (container && container->containsWorldPoint(e.pressPosition)) return;
    closeFromOutside("Empty");
}

void HideDialogScript::closeFromOutside(const std::string& how) {
    const std::string name = dialogs::analyticsName(node());
    PopupMenu* animated = nullptr;
    // With several PopupMenus the last live one is used. It takes over the closing, so
    // destroyAfterClose is not consulted here, and the report goes out as soon as playClosing()
    // returns.
    for (auto& c : node().components())
        if (!c->isDestroying())
            if (auto* p = dynamic_cast<PopupMenu*>(c.get())) animated = p;
    if (animated)
        animated->playClosing();
    else
        close();
    dialogs::reportClosed(how, name);
}

}  // namespace pawvilla
