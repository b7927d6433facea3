#pragma once
// One object of the view tree. A node has a name, a tag ("UI", "ExtendedUI", ...), an active flag,
// owned children, owned components, and a layout rectangle:
//
//  - anchors (`anchorMin`, `anchorMax`, 0..1 of the parent's rectangle): equal anchors pin the node
//    to a point of the parent, different anchors stretch it with the parent;
//  - `sizeDelta`: the node's size when the anchors are equal, otherwise what is added to the
//    stretched anchor span (so 0 means "exactly the anchor span");
//  - `position` (anchored position): where the pivot sits relative to the anchor point;
//  - `pivot` (0..1 of the node's own rectangle), `scale` and `rotation` (degrees, CCW) act
//    around the pivot.
//
// Draw order is tree order: a node is drawn before its children, earlier siblings before later
// ones. Destruction is deferred to the end of the frame, so a tree can be walked safely while
// handlers destroy things.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Component;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // --- identity ---
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    // "Root/Panel/Button": for log lines and for finding nodes in tests.
    std::string path() const;

    // --- active state ---
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active) {
        if (active_ == active) return;
        active_ = active;
        noteTreeChange();
    }

    // --- hierarchy ---
    Node* parent() const { return parent_; }
    Node* root();
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Adds at `index` (clamped; -1 = last, drawn on top). Returns the added node.
    Node* addChild(std::unique_ptr<Node> child, int index = -1);
    Node& createChild(std::string name, int index = -1);
    // Takes this node out of its parent and hands over ownership (nothing happens to its
    // components: it is simply detached). Returns null for a node without a parent.
    std::unique_ptr<Node> detach();
    // Moves this node under `newParent` (as last child). With `keepWorldPosition` its local
    // position is recomputed so that its pivot stays where it is on screen.
    void setParent(Node& newParent, bool keepWorldPosition = false);
    bool isDescendantOf(const Node& other) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // Direct child by name, or null.
    Node* findChild(const std::string& name) const;
    // By path of names relative to this node ("Viewport/Content"), or null.
    Node* findPath(const std::string& path) const;
    // First descendant (depth-first, tree order) with this name, or null; this node excluded.
    Node* findDescendant(const std::string& name, bool includeInactive = true) const;
    // Every node of this subtree (this node included) with this tag, in tree order.
    std::vector<Node*> findWithTag(const std::string& tag, bool includeInactive = false);

    // --- layout rectangle ---
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { setLayout(position_, p); }
    Vec2 sizeDelta() const {
        resolveDeferredSize();
        return sizeDelta_;
    }
    void setSizeDelta(Vec2 s) {
        deferredSize_.reset();
        setLayout(sizeDelta_, s);
    }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max) {
        setLayout(anchorMin_, min);
        setLayout(anchorMax_, max);
    }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { setLayout(pivot_, p); }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 s) { setLayout(scale_, s); }
    void setScale(float s) { setLayout(scale_, Vec2{s, s}); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { setLayout(rotation_, degrees); }

    // The actual size (sizeDelta plus the stretched anchor span of the parent).
    Vec2 size() const;
    // Sets sizeDelta so that the actual size becomes `s` under the current anchors.
    void setSize(Vec2 s);
    // Takes the picture's own size as sizeDelta (or, with a `width`, that width and the height
    // that keeps the picture's proportions), but reads it only once the node's size is first
    // needed: a picture that is never laid out (a catalogue record's, a hidden one's) is never
    // opened. Without equal anchors the size is set at once.
    void setSizeFromPicture(SpriteRef picture, float width = 0);
    // The node's rectangle in its own space: min = -pivot * size.
    Rect localRect() const;
    // Parent space <- own space.
    Transform2D localTransform() const;
    // Screen space <- own space.
    Transform2D worldTransform() const;
    // The four corners of the rectangle on screen: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vec2 out[4]) const;
    // The screen-space bounding box of the four corners.
    Rect worldRect() const;
    // Where the pivot is on screen.
    Vec2 worldPosition() const;
    // Changes whenever the world transform is worked out again (after a change of this node or
    // of a parent): whoever follows a node on screen compares it with the last one seen.
    uint64_t worldStamp() const {
        if (worldStale_) worldTransform();
        return worldStamp_;
    }
    // Moves the node so that its pivot lands on `p` (screen space).
    void setWorldPosition(Vec2 p);
    // Whether the screen point falls inside the (possibly rotated and scaled) rectangle.
    bool containsWorldPoint(Vec2 p) const;
    // Screen point expressed in this node's own space.
    Vec2 worldToLocal(Vec2 p) const;
    // The bounding box of this node's rectangle expressed in `space`'s own coordinates (for
    // example a list item's bounds in its scroll view's viewport).
    Rect rectIn(const Node& space) const;

    // A node that clips its children (a scroll view's viewport): taps outside it never reach
    // its descendants and the host masks their drawing to it.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool c) { clipsChildren_ = c; }

    // --- components ---
    template <typename T, typename... Args>
    T& addComponent(Args&&... args);
    // Adds an already-built component. With `wake`, its awake() runs at once.
    Component& attachComponent(std::unique_ptr<Component> c, bool wake = true);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    // This node first, then its descendants in tree order.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This node first, then its parents.
    template <typename T>
    T* getComponentInParent() const;

    // --- destruction ---
    // Marks the node (and so its subtree) for removal at the end of the frame. Until then it
    // still exists, but is skipped by updates, routines and hit tests.
    void destroy();
    bool isDestroying() const { return destroying_; }
    // True when this node or a parent is marked for removal.
    bool isDestroyingInHierarchy() const;

    // Calls onDestroy() on every component of the subtree, once. Runs automatically before a
    // node is deleted; the engine calls it earlier when it tears down a scene.
    void notifyDestroy();

    // Whether anything was marked for removal since the engine last swept (engine bookkeeping).
    static bool hasPendingDestroys();
    static void clearPendingDestroys();

    // Counts changes of any tree's shape: nodes or components added, removed, reordered,
    // switched on or off, marked for removal. Lists found by walking a tree stay valid while it
    // holds still (engine bookkeeping).
    static uint64_t treeVersion();
    static void noteTreeChange();

    // Removes marked children and components of this subtree (called by the engine).
    void sweepDestroyed();

private:
    friend class Component;
    static void notePendingDestroy();
    void addComponentsOf(std::vector<Component*>& out, bool includeInactive) const;
    void resolveDeferredSize() const {
        if (deferredSize_) const_cast<Node*>(this)->applyDeferredSize();
    }
    void applyDeferredSize();
    template <typename V>
    void setLayout(V& field, const V& value) {
        if (field == value) return;
        field = value;
        markLayoutChanged();
    }
    // This node's size and transforms, and those of its subtree, must be worked out again.
    void markLayoutChanged();
    const Transform2D& cachedLocalTransform() const;

    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool destroying_ = false;
    bool destroyNotified_ = false;
    bool clipsChildren_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 position_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 scale_{1, 1};
    float rotation_ = 0;

    // Worked out on first use after a change of this node or a parent. A cache is only ever
    // fresh while the parents' are, so a change needs to go down only to the first stale node.
    SpriteRef deferredSize_;
    float deferredWidth_ = 0;
    mutable bool sizeStale_ = true;
    mutable bool localStale_ = true;
    mutable bool worldStale_ = true;
    mutable Vec2 size_;
    mutable Transform2D local_;
    mutable Transform2D world_;
    mutable uint64_t worldStamp_ = 0;
};

}  // namespace pawvilla

#include "engine/Component.h"

namespace pawvilla {

template <typename T, typename... Args>
T& Node::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attachComponent(std::move(owned), true);
    return ref;
}

template <typename T>
T* Node::getComponent() const {
    for (auto& c : components_)
        if (!c->isDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Node::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->isDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* Node::getComponentInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    addComponentsOf(all, includeInactive);
    for (auto* c : all)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> Node::getComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    addComponentsOf(all, includeInactive);
    std::vector<T*> out;
    for (auto* c : all)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <typename T>
T* Node::getComponentInParent() const {
    for (const Node* n = this; n; n = n->parent())
        if (auto* t = n->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace pawvilla
