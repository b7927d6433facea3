#pragma once
// Object templates: node trees described in JSON files and instantiated by path
// ("Templates/Dialogs/PopUpMessage" reads that file, with ".json" when no extension is given).
//
// A node object has these keys (all optional):
//   "name", "tag", "active" (bool), "clip" (bool: clips its children),
//   "position", "size" (the sizeDelta), "anchorMin", "anchorMax", "pivot" ([x, y] each),
//   "scale" ([x, y] or one number), "rotation" (degrees),
//   "components": [ {"type": "<registered name>", <fields of that component>}, ... ],
//   "children": [ <node>, ... ],
//   "template": "<path>"  build this node from another template; the keys above then override
//                         the other template's root (children and components are added).
// Component fields that refer to nodes are paths relative to the template's root node
// ("Panel/CloseButton"; "." is the root itself).
//
// Bad content fails loudly: an unknown key, an unknown component type, a field of the wrong
// type or a path that names no node is an error reported with the file, and the template
// yields nothing.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Resources;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    void add(const std::string& typeName, Factory factory);
    template <typename T>
    void add(const std::string& typeName) {
        add(typeName, [] { return std::make_unique<T>(); });
    }
    bool has(const std::string& typeName) const { return factories_.count(typeName) != 0; }
    std::unique_ptr<Component> create(const std::string& typeName) const;
    // Registers the engine's widgets: Image, Text, Button, CanvasGroup, ScrollView,
    // PageSnapper, ProgressBar, Dropdown.
    void addBuiltins();

private:
    std::map<std::string, Factory> factories_;
};

// Reads one component's fields; records which keys were read so the rest can be reported.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, Node& templateRoot, std::string context, Resources* resources);

    bool has(const std::string& key) const;
    std::string string(const std::string& key, const std::string& fallback = {});
    float number(const std::string& key, float fallback = 0);
    int integer(const std::string& key, int fallback = 0);
    bool boolean(const std::string& key, bool fallback = false);
    Vec2 vec2(const std::string& key, Vec2 fallback = {});
    // [r, g, b] or [r, g, b, a], each 0..1.
    Color color(const std::string& key, Color fallback = Color::white());
    std::vector<std::string> strings(const std::string& key);
    std::vector<float> numbers(const std::string& key);
    // A node path relative to the template root; null (and an error) when it names no node.
    Node* node(const std::string& key);
    std::vector<Node*> nodes(const std::string& key);
    template <typename T>
    T* component(const std::string& key) {
        Node* n = node(key);
        if (!n) return nullptr;
        T* t = n->getComponent<T>();
        if (!t) error("field \"" + key + "\": node \"" + n->name() + "\" has no such component");
        return t;
    }
    // A picture by resource path; a missing picture is reported by the resources.
    SpriteRef sprite(const std::string& key);
    // The raw value (marks the key as read), or null.
    const nlohmann::json* raw(const std::string& key);

    void error(const std::string& message);
    const std::vector<std::string>& errors() const { return errors_; }
    // Keys present in the data that nobody read.
    std::vector<std::string> unreadKeys() const;

private:
    const nlohmann::json* take(const std::string& key);
    // The field when it is there and `fits`; else null, with a type error when it is there.
    const nlohmann::json* takeIf(const std::string& key, bool (*fits)(const nlohmann::json&),
                                 const char* expected);
    void typeError(const std::string& key, const char* expected);

    const nlohmann::json& fields_;
    Node& root_;
    std::string context_;
    Resources* resources_;
    std::vector<std::string> read_;
    std::vector<std::string> errors_;
};

// Template files as parsed, by resource path. Engines opened one after another on the same
// assets may share one (a host that opens the game many times over); by default each engine
// has its own.
using TemplateDocuments = std::map<std::string, nlohmann::json>;

class Templates {
public:
    Templates(Resources& resources, ComponentRegistry& registry,
              std::shared_ptr<TemplateDocuments> parsed = nullptr);

    struct Result {
        std::unique_ptr<Node> node;       // null when anything went wrong
        std::vector<std::string> errors;  // each starts with the file
    };

    // Builds a fresh copy of the template at `path`. Errors are also logged.
    Result load(const std::string& path);
    // Builds from an already parsed document; `file` names it in messages.
    Result fromJson(const nlohmann::json& doc, const std::string& file);

    // A fresh copy, or null (errors logged). Its components wake while it is detached; prefer
    // the form with a parent for anything whose awake() needs its place in the tree (singletons
    // that make themselves persistent, for one).
    std::unique_ptr<Node> instantiate(const std::string& path);
    // A fresh copy added as the last child of `parent`, or null.
    Node* instantiate(const std::string& path, Node& parent);
    // The errors a load would report (start-up checks of every template).
    std::vector<std::string> validate(const std::string& path);

    // Reads and parses these templates on worker threads while the game goes on, so the loads
    // that follow find them parsed (a catalogue's item templates at start-up). Only a head start:
    // one that cannot be read or parsed is left for its load to report as usual.
    void prefetch(const std::vector<std::string>& paths);

    void clearCache() {
        finishPrefetch();
        parsed_->clear();
    }
    ~Templates();

private:
    struct Build;
    Result build(const std::string& path, const nlohmann::json* doc, const std::string& file,
                 std::vector<Ref<Component>>& toWake);
    static void wake(std::vector<Ref<Component>>& toWake);
    void report(const Result& r) const;
    const nlohmann::json* document(const std::string& path, std::string& file,
                                   std::vector<std::string>& errors);
    // Waits for the worker threads of a prefetch and keeps what they parsed.
    void finishPrefetch();
    struct Prefetch;
    std::unique_ptr<Prefetch> prefetch_;

    Resources& resources_;
    ComponentRegistry& registry_;
    std::shared_ptr<TemplateDocuments> parsed_;
};

}  // namespace pawvilla
