#pragma once
// Connects sign-in and the cloud copy to the start-up and the purchases, and registers the
// components.
namespace pawvilla {

class ComponentRegistry;
class Node;

void registerAuth(ComponentRegistry& registry);
// The controller every scene carries (the first one stays for the whole run).
void addAuthController(Node& root);

}  // namespace pawvilla
