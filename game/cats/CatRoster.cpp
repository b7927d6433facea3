/*
 * Reads the roster and the catalogue on first use and answers later questions from the held copy.
 * The start-up loader triggers the same read early and turns its problems into an exception.
 * Lists, errors and the loaded flag sit in one record, so replacing that record resets them
 * together. keep and reuse carry good data from one such record to another without reading the
 * files.
 */
#include "game/cats/CatRoster.h"

#include <optional>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "game/data/GameContext.h"
#include "game/data/StartupHooks.h"

namespace pawvilla {
namespace {

struct Held {
    bool loaded = false;
    std::vector<CatRef> cats;
    std::vector<JsonAnimations> animations;
    std::vector<std::string> errors;
    std::vector<std::string> noEngine;  // reported once, until something could be read
};

Held& held() {
    return gameContext().get<Held>();
}

// The text of a resource and the file name to report it under.
struct Source {
    std::string file;
    std::optional<std::string> text;
};

// A found resource is reported under its real path, otherwise under the place where it was
// expected, so the error still names a file.
Source readSource(Resources& resources, const std::string& resource, const std::string& expectedFile) {
    Source s;
    if (auto path = resources.resolveText(resource)) {
        s.file = path->string();
        s.text = resources.text(resource);
    } else {
        s.file = (resources.root() / expectedFile).string();
    }
    return s;
}

}  // namespace

const std::vector<std::string>& CatRoster::load(Resources& resources) {
    Held& h = held();
    if (h.loaded) return h.errors;
    h = Held{};
    // Set before reading, so a failed read is final too: later calls return the same errors
    // without opening the files again, until reset or reuse.
    h.loaded = true;

    const Source roster = readSource(resources, kRosterResource, "cats.xml");
    const Source catalogue = readSource(resources, kCatalogueResource, "Images/Cats/cats.json");

    if (roster.text) {
        RosterReadResult r = readRoster(*roster.text, roster.file);
        h.cats = std::move(r.cats);
        h.errors.insert(h.errors.end(), r.errors.begin(), r.errors.end());
    } else {
        h.errors.push_back(roster.file + ": the cat roster was not found");
    }
    if (catalogue.text) {
        CatalogueReadResult c = readAnimationCatalogue(*catalogue.text, catalogue.file);
        h.animations = std::move(c.animations);
        h.errors.insert(h.errors.end(), c.errors.begin(), c.errors.end());
    } else {
        h.errors.push_back(catalogue.file + ": the cat animation catalogue was not found");
    }
    // Compared only when both files read cleanly; with an empty catalogue every picture set in use
    // would be reported missing on top of the real cause.
    if (h.errors.empty())
        h.errors = checkRosterAgainstCatalogue(h.cats, h.animations, roster.file, catalogue.file);

    for (const std::string& e : h.errors) log::error("Cats: " + e);
    return h.errors;
}

const std::vector<std::string>& CatRoster::load() {
    if (Engine* e = Engine::instance()) return load(e->resources());
    Held& h = held();
    if (h.loaded) return h.errors;
    // Nothing to read from yet; stay unloaded so that a later call with an engine succeeds.
    if (h.noEngine.empty()) {
        h.noEngine = {"the cat roster cannot be read: no engine resources"};
        log::error("Cats: " + h.noEngine.front());
    }
    return h.noEngine;
}

const std::vector<CatRef>& CatRoster::cats() {
    load();
    return held().cats;
}

const std::vector<JsonAnimations>& CatRoster::animations() {
    load();
    return held().animations;
}

// The pointer leads into the held list and dies when that list is replaced, by reset or reuse for
// instance.
const std::vector<std::string>* CatRoster::animationsFor(const std::string& visualType) {
    for (const JsonAnimations& entry : animations())
        if (entry.name == visualType) return &entry.animations;
    return nullptr;
}

bool CatRoster::isLoaded() {
    return held().loaded;
}

void CatRoster::reset() {
    held() = Held{};
}

struct CatRoster::Kept {
    std::vector<CatRef> cats;
    std::vector<JsonAnimations> animations;
};

std::shared_ptr<const CatRoster::Kept> CatRoster::keep() {
    const Held& h = held();
    // Failed data is not handed on, including lists that read well but did not match each other.
    if (!h.loaded || !h.errors.empty()) return nullptr;
    return std::make_shared<const Kept>(Kept{h.cats, h.animations});
}

void CatRoster::reuse(const std::shared_ptr<const Kept>& kept) {
    // Null, as keep gives after a failed read, changes nothing, so an unloaded roster still reads
    // the files on its next load.
    if (!kept) return;
    Held& h = held();
    h = Held{};
    h.loaded = true;
    h.cats = kept->cats;
    h.animations = kept->animations;
}

void registerCatLoaders() {
    StartupLoader loader{"cats", [] {
                             const std::vector<std::string>& errors = CatRoster::load();
                             if (errors.empty()) return;
                             std::string message = "the cat data cannot be used:";
                             for (const std::string& e : errors) message += "\n  " + e;
                             // Two problems give one message of three lines: the heading and one
                             // indented line each.
                             throw CatDataError(message);
                         }};
    loader.required = true;  // no visits without cats
    startupHooks().loaders.push_back(std::move(loader));
}

}  // namespace pawvilla
