/*
 * Turns JSON templates into node trees with their components. A build first creates nodes and
 * components recursively, included templates before the nodes that include them; then the
 * components read their fields; last, awake() runs in creation order. An error in the first two
 * steps discards the whole tree, but work goes on where it can, so one run reports many errors.
 * Parsed documents stay in a cache that worker threads can help to fill ahead of time. Those
 * threads only read and parse; their results enter the cache after they are joined.
 */
#include "engine/Templates.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/PageSnapper.h"
#include "engine/ProgressBar.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/detail/SafeCall.h"

namespace pawvilla {

using nlohmann::json;

// ---------------------------------------------------------------- registry

void ComponentRegistry::add(const std::string& typeName, Factory factory) {
    // Registering a name again replaces its earlier factory.
    factories_[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    // Null for an unknown name; the template build turns that into an error naming the type.
    return it == factories_.end() ? nullptr : it->second();
}

void ComponentRegistry::addBuiltins() {
    add<Image>("Image");
    add<Text>("Text");
    add<Button>("Button");
    add<CanvasGroup>("CanvasGroup");
    add<ScrollView>("ScrollView");
    add<PageSnapper>("PageSnapper");
    add<ProgressBar>("ProgressBar");
    add<Dropdown>("Dropdown");
}

// ---------------------------------------------------------------- field reader

FieldReader::FieldReader(const json& fields, Node& templateRoot, std::string context, Resources* resources)
    : fields_(fields), root_(templateRoot), context_(std::move(context)), resources_(resources) {}

bool FieldReader::has(const std::string& key) const {
    return fields_.is_object() && fields_.contains(key);
}

const json* FieldReader::take(const std::string& key) {
    if (!has(key)) return nullptr;
    // Noted as read before its type is checked, so a field of the wrong type is not reported a
    // second time as unknown.
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.push_back(key);
    return &fields_.at(key);
}

void FieldReader::error(const std::string& message) {
    errors_.push_back(context_ + ": " + message);
}

void FieldReader::typeError(const std::string& key, const char* expected) {
    error("field \"" + key + "\": expected " + expected);
}

// Null means either a missing key, which is no error, or a value of the wrong type, which is. The
// typed readers use their fallback in both cases.
const json* FieldReader::takeIf(const std::string& key, bool (*fits)(const json&), const char* expected) {
    const json* j = take(key);
    if (!j || fits(*j)) return j;
    typeError(key, expected);
    return nullptr;
}

namespace {

bool allNumbers(const json& j) {
    return std::all_of(j.begin(), j.end(), [](const json& v) { return v.is_number(); });
}

}  // namespace

std::string FieldReader::string(const std::string& key, const std::string& fallback) {
    const json* j = takeIf(
        key, [](const json& v) { return v.is_string(); }, "a text");
    return j ? j->get<std::string>() : fallback;
}

float FieldReader::number(const std::string& key, float fallback) {
    const json* j = takeIf(
        key, [](const json& v) { return v.is_number(); }, "a number");
    return j ? j->get<float>() : fallback;
}

int FieldReader::integer(const std::string& key, int fallback) {
    // A number written with a fraction, such as 3.0, counts as floating point in the JSON library
    // and is refused here.
    const json* j = takeIf(
        key, [](const json& v) { return v.is_number_integer(); }, "a whole number");
    return j ? j->get<int>() : fallback;
}

bool FieldReader::boolean(const std::string& key, bool fallback) {
    const json* j = takeIf(
        key, [](const json& v) { return v.is_boolean(); }, "true or false");
    return j ? j->get<bool>() : fallback;
}

Vec2 FieldReader::vec2(const std::string& key, Vec2 fallback) {
    const json* j = takeIf(
        key, [](const json& v) { return v.is_array() && v.size() == 2 && allNumbers(v); }, "[x, y]");
    return j ? Vec2{(*j)[0].get<float>(), (*j)[1].get<float>()} : fallback;
}

Color FieldReader::color(const std::string& key, Color fallback) {
    const json* j = takeIf(
        key, [](const json& v) { return v.is_array() && (v.size() == 3 || v.size() == 4) && allNumbers(v); },
        "[r, g, b] or [r, g, b, a] with values 0..1");
    if (!j) return fallback;
    // Three numbers give an opaque colour: [1, 0.5, 0] becomes 1, 0.5, 0 with alpha 1.
    return {(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(),
            j->size() == 4 ? (*j)[3].get<float>() : 1.0f};
}

std::vector<std::string> FieldReader::strings(const std::string& key) {
    const json* j = takeIf(
        key,
        [](const json& v) {
            return v.is_array() &&
                   std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_string(); });
        },
        "a list of texts");
    return j ? j->get<std::vector<std::string>>() : std::vector<std::string>{};
}

std::vector<float> FieldReader::numbers(const std::string& key) {
    const json* j = takeIf(
        key, [](const json& v) { return v.is_array() && allNumbers(v); }, "a list of numbers");
    return j ? j->get<std::vector<float>>() : std::vector<float>{};
}

Node* FieldReader::node(const std::string& key) {
    const json* j = takeIf(
        key, [](const json& v) { return v.is_string(); }, "a node path");
    if (!j) return nullptr;
    std::string path = j->get<std::string>();
    // Looked up from the root given to the reader, which for a template component is the root of
    // the file that declares it, not the component's own node.
    Node* n = root_.findPath(path);
    if (!n) error("field \"" + key + "\": no node at \"" + path + "\"");
    return n;
}

// An entry that is not a text drops the whole list, while a path that leads nowhere is reported
// and left out, so the remaining paths are still checked.
std::vector<Node*> FieldReader::nodes(const std::string& key) {
    const json* j = take(key);
    if (!j) return {};
    if (!j->is_array()) {
        typeError(key, "a list of node paths");
        return {};
    }
    std::vector<Node*> out;
    for (auto& v : *j) {
        if (!v.is_string()) {
            typeError(key, "a list of node paths");
            return {};
        }
        std::string path = v.get<std::string>();
        if (Node* n = root_.findPath(path))
            out.push_back(n);
        else
            error("field \"" + key + "\": no node at \"" + path + "\"");
    }
    return out;
}

SpriteRef FieldReader::sprite(const std::string& key) {
    // null: no picture.
    const json* j = takeIf(
        key, [](const json& v) { return v.is_null() || v.is_string(); }, "a picture path");
    // An explicit null is a valid way to ask for no picture and gives no error, unlike a path that
    // is not found.
    if (!j || j->is_null()) return nullptr;
    std::string path = j->get<std::string>();
    SpriteRef s = resources_ ? resources_->sprite(path) : nullptr;
    if (!s) error("field \"" + key + "\": picture not found: " + path);
    return s;
}

// Hands out the value without a type check but still counts it as read, so the caller must check
// its shape.
const json* FieldReader::raw(const std::string& key) {
    return take(key);
}

// Meaningful only after the component has read its fields, as it lists the keys nobody asked for
// by then.
std::vector<std::string> FieldReader::unreadKeys() const {
    std::vector<std::string> out;
    if (!fields_.is_object()) return out;
    for (auto& [key, _] : fields_.items())
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) out.push_back(key);
    return out;
}

// ---------------------------------------------------------------- building

namespace {
// A node key outside this set is reported as an error, which catches misspellings. A new node
// field must be added here as well as read in Build::node.
const std::set<std::string> kNodeKeys = {"name",     "tag",        "active",    "clip",    "position",
                                         "size",     "anchorMin",  "anchorMax", "pivot",   "scale",
                                         "rotation", "components", "children",  "template"};
}

// The working state of one build() call, shared by the whole recursion, nested templates included.
struct Templates::Build {
    Templates& owner;
    std::vector<std::string>& errors;
    std::vector<std::string> including;  // template paths being built (cycle guard)
    // The pointers lead into the JSON document and the tree being built, so both must stay alive
    // until the fields have been read.
    struct PendingFields {
        Component* component;
        const json* fields;
        Node* root;
        std::string context;
    };
    std::vector<PendingFields> pending;

    void fail(const std::string& file, const std::string& where, const std::string& message) {
        errors.push_back(file + ": node \"" + where + "\": " + message);
    }

    // Returns false for a missing key and for a malformed one, but reports only the latter. In
    // both cases `out` keeps its value, which lets callers preset a default.
    bool readVec2(const json& j, const std::string& key, Vec2& out, const std::string& file,
                  const std::string& where) {
        if (!j.contains(key)) return false;
        const json& v = j.at(key);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            fail(file, where, "field \"" + key + "\": expected [x, y]");
            return false;
        }
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }

    // Builds one node with everything below it. A null `fileRoot` marks the top node of a file.
    // Every null return comes before this node has queued a component, so `pending` never points
    // into a dropped subtree.
    std::unique_ptr<Node> node(const json& j, const std::string& file, const std::string& where,
                               Node* fileRoot) {
        if (!j.is_object()) {
            fail(file, where, "expected an object");
            return nullptr;
        }
        std::unique_ptr<Node> n;
        if (j.contains("template")) {
            const json& t = j.at("template");
            if (!t.is_string()) {
                fail(file, where, "field \"template\": expected a template path");
                return nullptr;
            }
            std::string path = t.get<std::string>();
            // If A includes B and B includes A, the list holds A and B when A comes up again, and
            // the build stops there. Using one template twice side by side is fine, because its
            // path is popped after each use.
            if (std::find(including.begin(), including.end(), path) != including.end()) {
                fail(file, where, "template \"" + path + "\" includes itself");
                return nullptr;
            }
            std::string otherFile;
            const json* doc = owner.document(path, otherFile, errors);
            if (!doc) return nullptr;
            including.push_back(path);
            // Built as a file of its own: errors name that file, and its components resolve node
            // paths from its own root. The keys of the including node are applied afterwards, so
            // they override the template's values, while its components and children are added to
            // those already there.
            n = node(*doc, otherFile, doc->value("name", std::string("Node")), nullptr);
            including.pop_back();
            if (!n) return nullptr;
        } else {
            n = std::make_unique<Node>("Node");
        }
        // Components listed by an including node resolve their paths from the root of the
        // including file, not from the template's root.
        Node* root = fileRoot ? fileRoot : n.get();

        for (auto& [key, _] : j.items())
            if (!kNodeKeys.count(key)) fail(file, where, "unknown field \"" + key + "\"");

        auto str = [&](const char* key, auto apply) {
            if (!j.contains(key)) return;
            if (!j.at(key).is_string())
                fail(file, where, std::string("field \"") + key + "\": expected a text");
            else
                apply(j.at(key).get<std::string>());
        };
        auto flag = [&](const char* key, auto apply) {
            if (!j.contains(key)) return;
            if (!j.at(key).is_boolean())
                fail(file, where, std::string("field \"") + key + "\": expected true or false");
            else
                apply(j.at(key).get<bool>());
        };
        str("name", [&](std::string v) { n->setName(std::move(v)); });
        str("tag", [&](std::string v) { n->setTag(std::move(v)); });
        flag("active", [&](bool v) { n->setActive(v); });
        flag("clip", [&](bool v) { n->setClipsChildren(v); });
        Vec2 v;
        if (readVec2(j, "position", v, file, where)) n->setPosition(v);
        if (readVec2(j, "size", v, file, where)) n->setSizeDelta(v);
        // Starting from the current anchors lets a node give just one of the two and keep the
        // other.
        Vec2 amin = n->anchorMin(), amax = n->anchorMax();
        bool anchors = readVec2(j, "anchorMin", amin, file, where);
        // The read stands left of the `||` so that it always runs; the other way round, a valid
        // anchorMin would skip anchorMax.
        anchors = readVec2(j, "anchorMax", amax, file, where) || anchors;
        if (anchors) n->setAnchors(amin, amax);
        if (readVec2(j, "pivot", v, file, where)) n->setPivot(v);
        if (j.contains("scale")) {
            // A single number scales both axes alike; anything else must be an [x, y] pair.
            if (j.at("scale").is_number())
                n->setScale(j.at("scale").get<float>());
            else if (readVec2(j, "scale", v, file, where))
                n->setScale(v);
        }
        if (j.contains("rotation")) {
            if (!j.at("rotation").is_number())
                fail(file, where, "field \"rotation\": expected a number");
            else
                n->setRotation(j.at("rotation").get<float>());
        }

        if (j.contains("components")) {
            const json& list = j.at("components");
            if (!list.is_array()) {
                fail(file, where, "field \"components\": expected a list");
            } else {
                for (const json& c : list) {
                    if (!c.is_object() || !c.contains("type") || !c.at("type").is_string()) {
                        fail(file, where, "every component needs a \"type\"");
                        // Skips just this entry, so the rest of the list is still checked.
                        continue;
                    }
                    std::string type = c.at("type").get<std::string>();
                    auto comp = owner.registry_.create(type);
                    if (!comp) {
                        fail(file, where, "unknown component type \"" + type + "\"");
                        continue;
                    }
                    Component& added = n->attachComponent(std::move(comp), false);
                    // Field reading waits until the tree is complete, because a path may name a
                    // sibling or child that has not been built yet.
                    pending.push_back(
                        {&added, &c, root, file + ": node \"" + where + "\": component " + type});
                }
            }
        }

        if (j.contains("children")) {
            const json& list = j.at("children");
            if (!list.is_array()) {
                fail(file, where, "field \"children\": expected a list");
            } else {
                for (const json& c : list) {
                    // Used only to locate errors, as in "Menu/Panel/Node". A child that takes its
                    // name from its template appears as "Node" here.
                    std::string childName = c.is_object() && c.contains("name") && c.at("name").is_string()
                                                ? c.at("name").get<std::string>()
                                                : std::string("Node");
                    if (auto child = node(c, file, where + "/" + childName, root))
                        n->addChild(std::move(child));
                }
            }
        }
        return n;
    }
};

Templates::Templates(Resources& resources, ComponentRegistry& registry,
                     std::shared_ptr<TemplateDocuments> parsed)
    : resources_(resources),
      registry_(registry),
      parsed_(parsed ? std::move(parsed) : std::make_shared<TemplateDocuments>()) {}

// The vectors run in parallel: entry k of `docs` is the parsed form of `files[k]`, known as
// `paths[k]`. An entry left empty means that reading or parsing failed.
struct Templates::Prefetch {
    std::set<std::string> wanted;  // the paths below, to look up
    std::vector<std::string> paths;
    std::vector<std::filesystem::path> files;
    std::vector<std::optional<json>> docs;
    std::vector<std::thread> threads;
};

Templates::~Templates() {
    // Threads must be joined before they are destroyed, or the program terminates.
    finishPrefetch();
}

void Templates::prefetch(const std::vector<std::string>& paths) {
    // Only one prefetch exists at a time, so an earlier one is completed and its results kept.
    finishPrefetch();
    auto p = std::make_unique<Prefetch>();
    for (const std::string& path : paths) {
        if (parsed_->count(path)) continue;
        auto file = resources_.resolveText(path);
        // A path that does not resolve is skipped silently here; document() reports it if the
        // template is really asked for.
        if (!file) continue;
        p->paths.push_back(path);
        p->files.push_back(*file);
    }
    if (p->paths.empty()) return;
    p->wanted.insert(p->paths.begin(), p->paths.end());
    // Sized before any thread starts, so the vector never reallocates under the workers, and each
    // writes only to its own entries.
    p->docs.resize(p->paths.size());
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Ten files on eight cores get four workers, two files get two.
    const size_t workers = std::min<size_t>({p->paths.size(), size_t(cores), 4});
    auto next = std::make_shared<std::atomic<size_t>>(0);
    // The address stays valid when the unique_ptr moves into prefetch_, and finishPrefetch joins
    // the threads before the object is freed.
    Prefetch* job = p.get();
    for (size_t i = 0; i < workers; ++i)
        job->threads.emplace_back([job, next] {
            // fetch_add hands out each index once. With three files and two workers, 0, 1 and 2
            // are worked on, and drawing 3 or 4 ends a loop.
            for (size_t k; (k = next->fetch_add(1)) < job->paths.size();) {
                std::ifstream in(job->files[k], std::ios::binary);
                if (!in) continue;
                std::ostringstream text;
                text << in.rdbuf();
                // Parsed without exceptions, since one escaping a thread would end the program. A
                // bad file leaves its entry empty, and document() parses it again and reports the
                // error.
                json doc = json::parse(text.str(), nullptr, false);
                if (!doc.is_discarded()) job->docs[k] = std::move(doc);
            }
        });
    prefetch_ = std::move(p);
}

void Templates::finishPrefetch() {
    if (!prefetch_) return;
    std::unique_ptr<Prefetch> p = std::move(prefetch_);
    // After the joins no worker can write any more, so the documents are read without a lock.
    for (std::thread& t : p->threads) t.join();
    for (size_t k = 0; k < p->paths.size(); ++k)
        if (p->docs[k] && !parsed_->count(p->paths[k])) parsed_->emplace(p->paths[k], std::move(*p->docs[k]));
}

// Returns a pointer into the cache, or null with the reason added to `errors`. `file` is set in
// either case, as error messages need it.
const json* Templates::document(const std::string& path, std::string& file,
                                std::vector<std::string>& errors) {
    // Other templates load meanwhile (the bowls); one being prefetched is waited for.
    if (prefetch_ && prefetch_->wanted.count(path)) finishPrefetch();
    auto resolved = resources_.resolveText(path);
    file = resolved ? resolved->lexically_relative(resources_.root()).generic_string() : path;
    auto it = parsed_->find(path);
    // Only successful parses are cached, so a template that was missing or malformed is tried
    // again on the next call.
    if (it != parsed_->end()) return &it->second;
    if (!resolved) {
        errors.push_back(path + ": template not found");
        return nullptr;
    }
    auto text = resources_.text(path);
    try {
        json doc = json::parse(text.value_or(""));
        return &parsed_->emplace(path, std::move(doc)).first->second;
    } catch (const json::exception& e) {
        errors.push_back(file + ": not valid JSON: " + e.what());
        return nullptr;
    }
}

// Creates the tree and reads its fields but wakes nothing; callers pass `toWake` to wake() when
// they are ready. A null `doc` gives an empty result without an error, as document() has already
// recorded the reason.
Templates::Result Templates::build(const std::string& path, const json* doc, const std::string& file,
                                   std::vector<Ref<Component>>& toWake) {
    Result r;
    if (!doc) return r;
    Build b{*this, r.errors, {}, {}};
    // Puts the template itself in the cycle guard, so including itself directly is caught too.
    // JSON passed in without a path has no such entry.
    if (!path.empty()) b.including.push_back(path);
    std::string rootName = doc->is_object() && doc->contains("name") && doc->at("name").is_string()
                               ? doc->at("name").get<std::string>()
                               : std::string("Node");
    std::unique_ptr<Node> root = b.node(*doc, file, rootName, nullptr);
    // Fields are read once the whole tree stands, so node paths resolve.
    for (auto& p : b.pending) {
        FieldReader reader(*p.fields, *p.root, p.context, &resources_);
        // The build has already used "type", so it is marked as read to keep it from being
        // reported as unknown.
        reader.raw("type");
        // An exception from one component becomes an error of that component, and the others still
        // get their fields read.
        try {
            p.component->loadFields(reader);
        } catch (const std::exception& e) {
            reader.error(std::string("failed to read fields: ") + e.what());
        }
        for (auto& key : reader.unreadKeys()) reader.error("unknown field \"" + key + "\"");
        r.errors.insert(r.errors.end(), reader.errors().begin(), reader.errors().end());
    }
    // Returning here destroys the tree with `root` and leaves `toWake` empty, so no component of a
    // faulty template is woken.
    if (!r.errors.empty() || !root) return r;
    for (auto& p : b.pending) toWake.emplace_back(p.component);
    r.node = std::move(root);
    return r;
}

void Templates::wake(std::vector<Ref<Component>>& toWake) {
    // Waking makes components of a tree the template may already be part of due for start().
    if (!toWake.empty()) Node::noteTreeChange();
    for (auto& ref : toWake) {
        Component* c = ref.get();
        // Checked for each component in turn, as an earlier awake() may have destroyed this one or
        // woken it already.
        if (!c || c->awake_) continue;
        // Set before the call, so that a nested wake reaching the same component does not run
        // awake() twice.
        c->awake_ = true;
        detail::safeCall(*c, "awake", [&] { c->awake(); });
    }
}

void Templates::report(const Result& r) const {
    for (auto& e : r.errors) log::error("Template error: " + e);
}

Templates::Result Templates::load(const std::string& path) {
    std::vector<std::string> errors;
    std::string file;
    const json* doc = document(path, file, errors);
    std::vector<Ref<Component>> toWake;
    Result r = build(path, doc, file, toWake);
    r.errors.insert(r.errors.begin(), errors.begin(), errors.end());
    if (!r.errors.empty()) r.node.reset();
    report(r);
    // awake() runs here while the new root has no parent yet; the overload of instantiate that
    // takes a parent attaches first.
    wake(toWake);
    return r;
}

Templates::Result Templates::fromJson(const json& doc, const std::string& file) {
    std::vector<Ref<Component>> toWake;
    Result r = build({}, &doc, file, toWake);
    report(r);
    wake(toWake);
    return r;
}

std::unique_ptr<Node> Templates::instantiate(const std::string& path) {
    // The caller learns of a failure only as null; the messages have gone to the log.
    return load(path).node;
}

// The parent owns the new node, and the returned pointer merely refers to it. On an error the
// parent is left unchanged and null is returned.
Node* Templates::instantiate(const std::string& path, Node& parent) {
    std::vector<std::string> errors;
    std::string file;
    const json* doc = document(path, file, errors);
    std::vector<Ref<Component>> toWake;
    Result r = build(path, doc, file, toWake);
    r.errors.insert(r.errors.begin(), errors.begin(), errors.end());
    if (!r.errors.empty()) {
        report(r);
        return nullptr;
    }
    // Attached before waking, so awake() sees the node in its place.
    Node* n = parent.addChild(std::move(r.node));
    wake(toWake);
    return n;
}

// Goes through the same build as loading, including loadFields and picture lookups, then drops the
// tree without waking it. Errors are returned to the caller instead of being logged.
std::vector<std::string> Templates::validate(const std::string& path) {
    std::vector<std::string> errors;
    std::string file;
    const json* doc = document(path, file, errors);
    std::vector<Ref<Component>> toWake;
    Result r = build(path, doc, file, toWake);
    errors.insert(errors.end(), r.errors.begin(), r.errors.end());
    return errors;
}

}  // namespace pawvilla
