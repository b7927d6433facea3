/*
 * Owns the view tree: parents hold children and components through unique_ptr, while parent links
 * are plain pointers climbed for paths, active state and destroy marks. Layout is pulled on
 * demand: a setter marks caches stale down the subtree, and a later read of size or transform
 * refreshes the parents' caches before its own. Removal has two phases, since destroy() only sets
 * flags and sweepDestroyed() later runs the onDestroy hooks and frees the objects. File-wide
 * counters record changes of shape and recomputed world transforms, so callers can compare numbers
 * instead of walking trees.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Component.h"
#include "engine/detail/SafeCall.h"

namespace pawvilla {

namespace {
bool gPendingDestroys = false;
uint64_t gTreeVersion = 1;
// Shared by all nodes and incremented before use, so a stamp of 0 means the node's world transform
// was never worked out, and two computations never get the same stamp.
uint64_t gWorldStamps = 0;
}  // namespace

uint64_t Node::treeVersion() {
    return gTreeVersion;
}
void Node::noteTreeChange() {
    ++gTreeVersion;
}

bool Node::hasPendingDestroys() {
    return gPendingDestroys;
}
void Node::clearPendingDestroys() {
    gPendingDestroys = false;
}
// Marking changes what tree walks should return, so the version moves along with the flag.
void Node::notePendingDestroy() {
    gPendingDestroys = true;
    noteTreeChange();
}

Node::Node(std::string name) : name_(std::move(name)) {}

// The order matters: the onDestroy hooks run while Refs to this node still resolve, and only then
// does endLife() make them read as empty. If notifyDestroy() already ran, for example from the
// sweep, its flag makes this call do nothing.
Node::~Node() {
    noteTreeChange();
    notifyDestroy();
    endLife();
    // Children first, so a child's destructor never sees a half-destroyed parent's components.
    while (!children_.empty()) {
        std::unique_ptr<Node> c = std::move(children_.back());
        children_.pop_back();
        // Cut before the child dies, so that nothing run from its destructor can climb into this
        // half-destroyed node.
        c->parent_ = nullptr;
    }
    components_.clear();
}

// Climbing yields the leaf first, so the chain is collected and then joined in reverse.
std::string Node::path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // Tests the text so far rather than the position, so a root with an empty name leaves no
        // leading slash.
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// A negative index or one past the end appends. Layout is marked only after the parent link is
// set, because whatever the child cached was computed under no parent or a former one.
Node* Node::addChild(std::unique_ptr<Node> child, int index) {
    if (!child) return nullptr;
    Node* raw = child.get();
    raw->parent_ = this;
    if (index < 0 || size_t(index) >= children_.size())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    raw->markLayoutChanged();
    noteTreeChange();
    return raw;
}

Node& Node::createChild(std::string name, int index) {
    return *addChild(std::make_unique<Node>(std::move(name)), index);
}

std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    for (auto it = sib.begin(); it != sib.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken out before the erase; otherwise erasing the slot would delete
            // this very node. The caller must keep the result, since dropping it destroys the
            // node.
            std::unique_ptr<Node> owned = std::move(*it);
            sib.erase(it);
            parent_ = nullptr;
            markLayoutChanged();
            noteTreeChange();
            return owned;
        }
    }
    parent_ = nullptr;
    markLayoutChanged();
    return nullptr;
}

// Refuses moves that would make a cycle (under itself or a descendant). A node already under
// newParent returns early too, and so keeps its place among its siblings.
void Node::setParent(Node& newParent, bool keepWorldPosition) {
    if (&newParent == parent_ || &newParent == this || newParent.isDescendantOf(*this)) return;
    // Must be read before detach(), which changes the parent and marks the transforms stale.
    Vec2 world = worldPosition();
    std::unique_ptr<Node> owned = detach();
    if (!owned) return;  // a root node is owned elsewhere; it cannot be moved
    newParent.addChild(std::move(owned));
    if (keepWorldPosition) setWorldPosition(world);
}

bool Node::isDescendantOf(const Node& other) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &other) return true;
    return false;
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return 0;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int from = siblingIndex();
    // The index is the final place, counted after removal. In A B C D, moving A to 2 first leaves
    // B C D, then inserts to give B C A D.
    int to = std::clamp(index, 0, int(sib.size()) - 1);
    if (from == to) return;
    std::unique_ptr<Node> owned = std::move(sib[size_t(from)]);
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + to, std::move(owned));
    noteTreeChange();
}

void Node::setAsLastSibling() {
    if (parent_) setSiblingIndex(int(parent_->children_.size()) - 1);
}

Node* Node::findChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts and "." stay on the current node, so "", "./A" and "A//B" all work; a missing name
// makes cur null and ends the loop.
Node* Node::findPath(const std::string& path) const {
    const Node* cur = this;
    size_t pos = 0;
    // The bound includes path.size() because a trailing slash leaves pos there: for "A/", pos
    // becomes 2 and the last part is empty.
    while (cur && pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (!part.empty() && part != ".") cur = cur->findChild(part);
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return const_cast<Node*>(cur);
}

// A deep match under an earlier sibling wins over a direct child further on. When inactive nodes
// are excluded, an inactive child hides its whole subtree, but this node's own state is not looked
// at.
Node* Node::findDescendant(const std::string& name, bool includeInactive) const {
    for (auto& c : children_) {
        if (!includeInactive && !c->active_) continue;
        if (c->name_ == name) return c.get();
        if (Node* n = c->findDescendant(name, includeInactive)) return n;
    }
    return nullptr;
}

std::vector<Node*> Node::findWithTag(const std::string& tag, bool includeInactive) {
    std::vector<Node*> out;
    // The walk below checks active flags only from this node down, so inactive parents have to be
    // ruled out here.
    if (!includeInactive && !activeInHierarchy()) return out;
    // Depth-first in tree order.
    std::function<void(Node*)> walk = [&](Node* n) {
        if (!includeInactive && !n->active_) return;
        if (n->tag_ == tag) out.push_back(n);
        for (auto& c : n->children_) walk(c.get());
    };
    walk(this);
    return out;
}

void Node::markLayoutChanged() {
    // Stopping here keeps repeated setters cheap: moving a node twice before any read walks its
    // subtree only once. All three flags are needed, as each cache is refreshed separately.
    if (sizeStale_ && localStale_ && worldStale_) return;
    sizeStale_ = localStale_ = worldStale_ = true;
    for (auto& c : children_) c->markLayoutChanged();
}

namespace {
// With a width the height follows the proportions: a 200x100 picture at width 50 gives 50 * 100 /
// 200 = 25. The max() avoids dividing by a zero picture width.
Vec2 pictureSize(const Sprite& picture, float width) {
    if (width > 0) return {width, width * float(picture.height()) / float(std::max(1, picture.width()))};
    return picture.size();
}
}  // namespace

void Node::setSizeFromPicture(SpriteRef picture, float width) {
    if (!picture) return;
    // A postponed size is later written straight into sizeDelta, which equals the real size only
    // while the anchors coincide. Stretched nodes therefore go through the immediate branch, where
    // setSize() subtracts the anchor span.
    if (picture->sizeRead() || !(anchorMin_ == anchorMax_)) {
        deferredSize_.reset();
        if (!picture->readable()) return;
        if (width > 0)
            setSizeDelta(pictureSize(*picture, width));
        else
            setSize(picture->size());
        return;
    }
    deferredSize_ = std::move(picture);
    deferredWidth_ = width;
    // Descendants with a fresh cached size would never ask this node again, so the pending picture
    // would go unnoticed without this.
    markLayoutChanged();
}

// The request is taken off the node before the picture is examined, so it is tried once; an
// unreadable picture does not cause another attempt at each size() call.
void Node::applyDeferredSize() {
    SpriteRef picture = std::move(deferredSize_);
    deferredSize_.reset();
    // As when a picture cannot be read at all: the node keeps the size it had.
    if (picture->readable()) setLayout(sizeDelta_, pictureSize(*picture, deferredWidth_));
}

Vec2 Node::size() const {
    resolveDeferredSize();
    if (sizeStale_) {
        Vec2 p = parent_ ? parent_->size() : Vec2{0, 0};
        // With anchors 0 to 1 across a parent 300 wide and a sizeDelta of -20, the width is 300 -
        // 20 = 280. A root has no span and is just its sizeDelta.
        size_ = (anchorMax_ - anchorMin_).scaled(p) + sizeDelta_;
        sizeStale_ = false;
    }
    return size_;
}

void Node::setSize(Vec2 s) {
    Vec2 p = parent_ ? parent_->size() : Vec2{0, 0};
    setSizeDelta(s - (anchorMax_ - anchorMin_).scaled(p));
}

Rect Node::localRect() const {
    Vec2 s = size();
    return {-pivot_.scaled(s), s};
}

Transform2D Node::localTransform() const {
    return cachedLocalTransform();
}

const Transform2D& Node::cachedLocalTransform() const {
    if (localStale_) {
        Vec2 ref{0, 0};
        if (parent_) {
            parent_->cachedLocalTransform();  // a cache is fresh only while the parents' are
            Rect pr = parent_->localRect();
            Vec2 aMin = pr.min + anchorMin_.scaled(pr.size);
            Vec2 aMax = pr.min + anchorMax_.scaled(pr.size);
            // The pivot picks the point within the anchor span. For a parent 200 wide with a
            // centred pivot, anchors 0.25 and 0.75 give -50 and 50; a pivot of 0 selects -50, and
            // position 10 then puts the node at -40.
            ref = aMin + (aMax - aMin).scaled(pivot_);
        }
        local_ = Transform2D::trs(ref + position_, rotation_, scale_);
        localStale_ = false;
    }
    return local_;
}

Transform2D Node::worldTransform() const {
    if (worldStale_) {
        // Called for its effect on the parents' caches; the result is not used.
        if (parent_) parent_->worldTransform();  // a cache is fresh only while the parents' are
        // Composed from this node up, in the same order as ever, so positions stay exact.
        Transform2D t = cachedLocalTransform();
        for (const Node* n = parent_; n; n = n->parent_) t = n->cachedLocalTransform() * t;
        world_ = t;
        worldStale_ = false;
        worldStamp_ = ++gWorldStamps;
    }
    return world_;
}

void Node::worldCorners(Vec2 out[4]) const {
    Rect r = localRect();
    Transform2D w = worldTransform();
    out[0] = w.apply(r.min);
    out[1] = w.apply({r.min.x, r.max().y});
    out[2] = w.apply(r.max());
    out[3] = w.apply({r.max().x, r.min.y});
}

// For a rotated node the box is larger than the node: a 100x100 square turned by 45 degrees gives
// about 141x141.
Rect Node::worldRect() const {
    Vec2 c[4];
    worldCorners(c);
    Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

Vec2 Node::worldPosition() const {
    // Own space has its origin at the pivot, because localRect() starts at -pivot * size.
    return worldTransform().apply({0, 0});
}

void Node::setWorldPosition(Vec2 p) {
    Vec2 inParent = p;
    if (parent_) {
        bool ok = true;
        Transform2D inv = parent_->worldTransform().inverse(&ok);
        // A parent collapsed to zero scale cannot map the point back, so the position stays
        // unchanged.
        if (!ok) return;
        inParent = inv.apply(p);
    }
    // The pivot sits at anchorRef + position; solve for position.
    Vec2 current = localTransform().apply({0, 0});
    // Adding the difference cancels the anchor reference: with position 10 and the pivot at 30 in
    // the parent, a wanted 50 gives 10 + 20 = 30.
    setPosition(position_ + (inParent - current));
}

Vec2 Node::worldToLocal(Vec2 p) const {
    bool ok = true;
    Transform2D inv = worldTransform().inverse(&ok);
    // NaN signals a node without an inverse; containsWorldPoint() tests for it and reports a miss.
    if (!ok) return {std::nanf(""), std::nanf("")};
    return inv.apply(p);
}

Rect Node::rectIn(const Node& space) const {
    // The right factor applies first: own space to screen, then screen into the other node's
    // space.
    Transform2D toSpace = space.worldTransform().inverse() * worldTransform();
    Rect r = localRect();
    Vec2 pts[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
    Vec2 lo = toSpace.apply(pts[0]), hi = lo;
    for (auto& p : pts) {
        Vec2 q = toSpace.apply(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return {lo, hi - lo};
}

bool Node::containsWorldPoint(Vec2 p) const {
    Vec2 l = worldToLocal(p);
    if (std::isnan(l.x)) return false;
    // A little tolerance for points computed through a rotation.
    Rect r = localRect();
    // Measured in the node's own units, so scale 2 doubles the tolerance on screen.
    const float eps = 1e-3f;
    return l.x >= r.min.x - eps && l.y >= r.min.y - eps && l.x <= r.max().x + eps && l.y <= r.max().y + eps;
}

Component& Node::attachComponent(std::unique_ptr<Component> c, bool wake) {
    Component& ref = *c;
    // The node link and list entry are in place before awake() runs, so the component can already
    // reach its node and siblings there.
    ref.node_ = this;
    components_.push_back(std::move(c));
    noteTreeChange();
    if (wake && !ref.awake_) {
        ref.awake_ = true;
        detail::safeCall(ref, "awake", [&] { ref.awake(); });
    }
    return ref;
}

// Gathers into a flat list with a node's components ahead of its children's, which is why the
// first match in getComponentInChildren() is the nearest in tree order.
void Node::addComponentsOf(std::vector<Component*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    std::function<void(const Node*)> walk = [&](const Node* n) {
        if (!includeInactive && !n->active_) return;
        for (auto& c : n->components_)
            if (!c->destroying_) out.push_back(c.get());
        for (auto& ch : n->children_) walk(ch.get());
    };
    walk(this);
}

void Node::destroy() {
    if (destroying_) return;
    destroying_ = true;
    notePendingDestroy();
}

bool Node::isDestroyingInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->destroying_) return true;
    return false;
}

void Node::notifyDestroy() {
    if (destroyNotified_) return;
    // Set before any hook runs, so a hook that leads back here does not start a second round.
    destroyNotified_ = true;
    // Hooks may change the tree; walk snapshots and skip what vanished meanwhile.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->destroyNotified_) continue;
        // Marked even when the component never woke; only woken ones get the hook.
        c->destroyNotified_ = true;
        if (c->awake_) detail::safeCall(*c, "onDestroy", [&] { c->onDestroy(); });
    }
    std::vector<Ref<Node>> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& r : kids)
        if (Node* n = r.get()) n->notifyDestroy();
}

// Handles this node's contents, not its own mark: a marked node is removed by its parent's sweep.
void Node::sweepDestroyed() {
    // Components marked on their own.
    std::vector<Ref<Component>> marked;
    for (auto& c : components_)
        if (c->destroying_) marked.emplace_back(c.get());
    for (auto& r : marked) {
        Component* c = r.get();
        if (!c) continue;
        if (!c->destroyNotified_) {
            c->destroyNotified_ = true;
            if (c->awake_) detail::safeCall(*c, "onDestroy", [&] { c->onDestroy(); });
        }
    }
    if (!marked.empty()) {
        std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroying_; });
        noteTreeChange();
    }

    std::vector<Ref<Node>> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& r : kids) {
        Node* n = r.get();
        // An earlier sibling's hook may have deleted this child or moved it elsewhere, so both are
        // checked.
        if (!n || n->parent_ != this) continue;
        if (n->destroying_) {
            n->notifyDestroy();
            if (r.get() && n->parent_ == this) n->detach();  // the unique_ptr dies here
        } else {
            n->sweepDestroyed();
        }
    }
}

}  // namespace pawvilla
