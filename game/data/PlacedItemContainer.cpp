/*
 * Converts a level's placement list to compact JSON and back. Reading tells two kinds of damage
 * apart: a document of the wrong shape gives nullopt, while a single bad entry is skipped and
 * counted, and the entries around it keep their order.
 */
#include "game/data/PlacedItemContainer.h"

#include <nlohmann/json.hpp>

namespace pawvilla {
namespace {

using ordered_json = nlohmann::ordered_json;

// A missing or null member reads as empty; anything but text is not a location.
bool readText(const ordered_json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    // `out` is left untouched here, so callers pass the ids of a fresh Location, which are empty.
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

std::string PlacedItemContainer::toJson() const {
    ordered_json list = ordered_json::array();
    for (const auto& l : locations) {
        ordered_json entry = ordered_json::object();
        entry["item_id"] = l.item_id;
        entry["space_id"] = l.space_id;
        list.push_back(std::move(entry));
    }
    ordered_json doc = ordered_json::object();
    doc["locations"] = std::move(list);
    return doc.dump();
}

std::optional<PlacedItemContainer> PlacedItemContainer::fromJson(const std::string& text, size_t* skipped) {
    if (skipped) *skipped = 0;
    PlacedItemContainer out;
    if (isBlank(text)) return out;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    ordered_json doc = ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    auto list = doc.find("locations");
    if (list == doc.end() || list->is_null()) return out;
    if (!list->is_array()) return std::nullopt;
    for (const auto& entry : *list) {
        Location l;
        if (!entry.is_object() || !readText(entry, "item_id", l.item_id) ||
            !readText(entry, "space_id", l.space_id)) {
            // An entry like {"item_id":5} ends up here: 5 is not text, so the whole location is
            // dropped.
            if (skipped) ++*skipped;
            continue;
        }
        out.locations.push_back(std::move(l));
    }
    return out;
}

}  // namespace pawvilla
