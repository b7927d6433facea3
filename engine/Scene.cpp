/*
 * Builds a scene's root node at construction, answers searches from it, and tears the tree down on
 * close or destruction.
 */
#include "engine/Scene.h"

namespace pawvilla {

Scene::Scene(std::string name, Vec2 screenSize)
    : name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
    root_->setAnchors({0, 0}, {0, 0});
    root_->setPivot({0, 0});
    root_->setPosition({0, 0});
    root_->setSizeDelta(screenSize);
}

Scene::~Scene() {
    close();
}

Node* Scene::find(const std::string& name, bool includeInactive) const {
    if (!root_ || (!includeInactive && !root_->activeSelf())) return nullptr;
    return root_->findDescendant(name, includeInactive);
}

std::vector<Node*> Scene::findWithTag(const std::string& tag, bool includeInactive) const {
    if (!root_) return {};
    return root_->findWithTag(tag, includeInactive);
}

void Scene::close() {
    if (!root_) return;
    // The notification needs the tree still standing. The reset then turns a second close, such as
    // the destructor's, into a no-op.
    root_->notifyDestroy();
    root_.reset();
}

}  // namespace pawvilla
