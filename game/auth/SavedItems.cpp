/*
 * Turns the record of owned goods into JSON text and back. One field of the wrong kind rejects the
 * whole record, while a missing or null field stays empty.
 */
#include "game/auth/SavedItems.h"

#include <nlohmann/json.hpp>

namespace pawvilla {
namespace {

// On false, out may hold the entries before the bad one; parse then drops the whole record.
bool readList(const nlohmann::json& record, const char* key, std::vector<std::string>& out) {
    if (!record.contains(key) || record[key].is_null()) return true;
    const auto& list = record[key];
    if (!list.is_array()) return false;
    for (const auto& entry : list) {
        if (!entry.is_string()) return false;
        out.push_back(entry.get<std::string>());
    }
    return true;
}

}  // namespace

std::string SavedItems::toJson() const {
    // ordered_json keeps insertion order; plain json would sort the keys.
    nlohmann::ordered_json j;
    j["UserIID"] = UserIID ? nlohmann::ordered_json(*UserIID) : nlohmann::ordered_json(nullptr);
    j["items"] = items;
    j["levels"] = levels;
    j["expanded_levels"] = expanded_levels;
    return j.dump();
}

std::optional<SavedItems> SavedItems::parse(const std::string& json) {
    // With exceptions off, malformed text gives a discarded value, which is not an object.
    const auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    SavedItems out;
    if (j.contains("UserIID") && !j["UserIID"].is_null()) {
        if (!j["UserIID"].is_string()) return std::nullopt;
        out.UserIID = j["UserIID"].get<std::string>();
    }
    if (!readList(j, "items", out.items) || !readList(j, "levels", out.levels) ||
        !readList(j, "expanded_levels", out.expanded_levels))
        return std::nullopt;
    return out;
}

}  // namespace pawvilla
