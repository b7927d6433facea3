#pragma once
// One open scene: its name and its root node. The root covers the whole screen (anchored at the
// bottom-left, sized to the engine's screen size), so children laid out against it are laid out
// against the screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace pawvilla {

class Scene {
public:
    explicit Scene(std::string name, Vec2 screenSize = {1080, 1920});
    ~Scene();

    const std::string& name() const { return name_; }
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // First node with this name (depth-first, tree order), or null.
    Node* find(const std::string& name, bool includeInactive = false) const;
    std::vector<Node*> findWithTag(const std::string& tag, bool includeInactive = false) const;

    // Called by the engine when the scene closes: onDestroy for every component, then the
    // tree is deleted.
    void close();

private:
    std::string name_;
    std::unique_ptr<Node> root_;
};

}  // namespace pawvilla
