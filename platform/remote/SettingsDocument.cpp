/*
 * Turns JSON text into a flat map of strings, so that readers of settings deal with one value
 * type. A bad document is refused whole, while an unusable value costs only its own key.
 */
#include "platform/remote/SettingsDocument.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace pawvilla {

SettingsDocument readSettingsDocument(std::string_view text) {
    SettingsDocument doc;
    const nlohmann::json json =
        nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        doc.error = "not JSON";
        return doc;
    }
    if (!json.is_object()) {
        doc.error = std::string("not a JSON object but ") + json.type_name();
        return doc;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            doc.values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            doc.values[key] = value.get<bool>() ? "true" : "false";
        } else if (value.is_number_unsigned()) {
            // Tested before the signed case, because is_number_integer() is also true for unsigned
            // values, and those above the int64_t maximum would not fit there.
            doc.values[key] = std::to_string(value.get<uint64_t>());
        } else if (value.is_number_integer()) {
            doc.values[key] = std::to_string(value.get<int64_t>());
        } else if (value.is_number_float()) {
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, value.get<double>());
            // to_chars writes no terminating zero, so the text ends at r.ptr; 2.50 becomes "2.5".
            doc.values[key] = std::string(buf, r.ptr);
        } else {
            doc.skipped.push_back(key);
        }
    }
    doc.ok = true;
    return doc;
}

std::optional<std::string> readSettingsFileText(const std::string& path) {
    std::error_code ec;
    // The error code overload keeps a missing or inaccessible path from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace pawvilla
