/*
 * Walks lists inside a component's JSON and reports what is wrong on the component's own reader.
 * Object lists get a temporary reader for each element, whose errors are copied outward with the
 * element's index. Picture lists are resolved through the engine's resources, and without an
 * engine each path counts as not found.
 */
#include "game/goods/NestedFields.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Templates.h"

namespace pawvilla {
namespace {

Resources* resources() {
    Engine* engine = Engine::instance();
    return engine ? &engine->resources() : nullptr;
}

}  // namespace

void readObjectList(FieldReader& fields, const std::string& key,
                    const std::function<void(FieldReader&, size_t)>& readOne) {
    const nlohmann::json* list = fields.raw(key);
    if (!list) return;
    if (!list->is_array()) {
        fields.error("field \"" + key + "\": expected a list of objects");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& element = (*list)[i];
        std::string where = key + "[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            fields.error("field \"" + where + "\": expected an object");
            continue;
        }
        // Nested values name no nodes; the reader only needs a root to exist.
        Node scratch(where);
        // The reader and its node last for one pass of the loop, so `readOne` must copy out what
        // it needs.
        FieldReader reader(element, scratch, where, resources());
        readOne(reader, i);
        // Runs after `readOne`, since a key counts as unknown only if nobody has read it by then.
        for (const auto& unread : reader.unreadKeys()) reader.error("unknown field \"" + unread + "\"");
        for (const auto& e : reader.errors()) fields.error(e);
    }
}

std::vector<SpriteRef> readSpriteList(FieldReader& fields, const std::string& key) {
    std::vector<SpriteRef> out;
    if (!fields.has(key)) return out;
    const nlohmann::json* list = fields.raw(key);
    if (!list->is_array()) {
        fields.error("field \"" + key + "\": expected a list of picture paths");
        return out;
    }
    Resources* res = resources();
    for (const auto& entry : *list) {
        if (!entry.is_string()) {
            fields.error("field \"" + key + "\": expected a list of picture paths");
            return {};
        }
        std::string path = entry.get<std::string>();
        SpriteRef sprite = res ? res->sprite(path) : nullptr;
        // A missing picture still takes its place as null, so later frames keep their index.
        if (!sprite) fields.error("field \"" + key + "\": picture not found: " + path);
        out.push_back(std::move(sprite));
    }
    return out;
}

}  // namespace pawvilla
