#pragma once
// Connects the planner to the features that plan or cancel notifications (placement, visits,
// the room shop, the first-launch permission request) and registers its components.
namespace pawvilla {

class ComponentRegistry;

void registerNotifications(ComponentRegistry& registry);

}  // namespace pawvilla
