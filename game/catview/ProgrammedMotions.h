#pragma once
// Motions that move a cat view or a level decoration by program rather than by frames, found by
// the name the data gives them: a cell's extra motion for an animation ("HideAnimation"), a
// level decoration's "motion" ("CrabAnimation", "AirplaneAnimation"), the floating guest's
// "CatLevitation". A name without an entry attaches nothing and the object stays still.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pawvilla {

class Component;
class ComponentRegistry;
class Node;

class ProgrammedMotions {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // The four motions above are known from the start.
    static void registerMotion(const std::string& name, Factory make);
    static bool has(const std::string& name);
    // Adds the motion named `name` to `node` with its default values; null for an unknown name.
    static Component* attach(const std::string& name, Node& node);
    // The same with field values from data (a decoration's "motionFields"). Fields that are
    // unknown or of the wrong kind are added to `errors` (each naming `context`) and the motion
    // is not attached.
    static Component* attach(const std::string& name, Node& node, const nlohmann::json& fields,
                             const std::string& context, std::vector<std::string>& errors);
};

// Makes the motions known to templates by name, and connects the cat views to the seating of
// visits.
void registerCatViewComponents(ComponentRegistry& registry);

}  // namespace pawvilla
