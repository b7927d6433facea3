/*
 * Maps motion names to factories and attaches a new component to a node on request. The plain
 * attach() keeps the motion's defaults, while the other one loads fields from data first and
 * attaches only if they were all accepted. registerCatViewComponents() separately makes the
 * built-in motions known to templates and links the cat views to visits.
 */
#include "game/catview/ProgrammedMotions.h"

#include <map>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/catview/AirplaneAnimation.h"
#include "game/catview/CatLevitation.h"
#include "game/catview/CatOnCell.h"
#include "game/catview/CrabAnimation.h"
#include "game/catview/HideAnimation.h"

namespace pawvilla {
namespace {

template <typename T>
ProgrammedMotions::Factory make() {
    return [] { return std::make_unique<T>(); };
}

// A local static is built on first use, so the built-in entries exist before any registration or
// lookup touches the map.
std::map<std::string, ProgrammedMotions::Factory>& motions() {
    static std::map<std::string, ProgrammedMotions::Factory> all = {
        {"HideAnimation", make<HideAnimation>()},
        {"CrabAnimation", make<CrabAnimation>()},
        {"AirplaneAnimation", make<AirplaneAnimation>()},
        {"CatLevitation", make<CatLevitation>()},
    };
    return all;
}

}  // namespace

void ProgrammedMotions::registerMotion(const std::string& name, Factory make) {
    // Registering a known name replaces its factory for later attachments.
    motions()[name] = std::move(make);
}

bool ProgrammedMotions::has(const std::string& name) {
    return motions().count(name) > 0;
}

Component* ProgrammedMotions::attach(const std::string& name, Node& node) {
    auto it = motions().find(name);
    if (it == motions().end()) return nullptr;
    return &node.attachComponent(it->second(), true);
}

Component* ProgrammedMotions::attach(const std::string& name, Node& node, const nlohmann::json& fields,
                                     const std::string& context, std::vector<std::string>& errors) {
    auto it = motions().find(name);
    // An unknown name returns null without adding an error, so callers can tell it from bad fields
    // by looking at `errors`.
    if (it == motions().end()) return nullptr;
    std::unique_ptr<Component> motion = it->second();
    static const nlohmann::json kNoFields = nlohmann::json::object();
    // Null fields mean defaults and are fine. Other non-objects, such as a list, are read as empty
    // here but still reported and refused below.
    const nlohmann::json& data = fields.is_object() ? fields : kNoFields;
    if (!fields.is_null() && !fields.is_object())
        errors.push_back(context + ": the fields of \"" + name + "\" must be an object");
    Engine* e = Engine::instance();
    FieldReader reader(data, node, context, e ? &e->resources() : nullptr);
    motion->loadFields(reader);
    bool ok = fields.is_null() || fields.is_object();
    for (const std::string& error : reader.errors()) {
        errors.push_back(error);
        ok = false;
    }
    // Must follow loadFields(), since a key counts as unread until the motion has asked for it. A
    // misspelt "sped" is reported here.
    for (const std::string& key : reader.unreadKeys()) {
        errors.push_back(context + ": \"" + name + "\" has no field \"" + key + "\"");
        ok = false;
    }
    if (!ok) return nullptr;
    // Attached only after its fields are loaded; on any error the motion is dropped and the node
    // stays untouched.
    return &node.attachComponent(std::move(motion), true);
}

void registerCatViewComponents(ComponentRegistry& registry) {
    // Seated cats get their views from here on.
    CatOnCell::install();
    registry.add<HideAnimation>("HideAnimation");
    registry.add<CrabAnimation>("CrabAnimation");
    registry.add<AirplaneAnimation>("AirplaneAnimation");
    registry.add<CatLevitation>("CatLevitation");
}

}  // namespace pawvilla
