/*
 * Each JSON file in a folder becomes one table, kept under the file's stem in upper case, and
 * lookups go to the table of the current language. load() succeeds if at least one file was
 * usable; a bad file or entry is logged and passed over. There is no fallback from one language to
 * another.
 */
#include "platform/real/JsonLocalization.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/Log.h"

namespace pawvilla {

namespace fs = std::filesystem;

bool JsonLocalization::load(const std::string& folder) {
    std::error_code ec;
    std::vector<fs::path> files;
    // With the error code overloads a failed open or step ends the loop instead of throwing, and
    // ec is examined below.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        log::warning("cannot read the localisation folder " + folder + ": " + ec.message());
        return false;
    }
    // Directory order is unspecified; sorting fixes which file wins when two names differ only in
    // case.
    std::sort(files.begin(), files.end());

    bool any = false;
    for (const auto& file : files) {
        std::string language = file.stem().string();
        std::transform(language.begin(), language.end(), language.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        std::ifstream in(file);
        // With exceptions off, a syntax error or unreadable file yields a discarded value.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            log::warning(file.string() + ": not a JSON object of texts; skipped");
            continue;
        }
        std::map<std::string, std::string> table;
        for (const auto& [key, value] : doc.items()) {
            if (value.is_string()) {
                table[key] = value.get<std::string>();
            } else {
                log::warning(file.string() + ": the entry \"" + key + "\" is not a text; skipped");
            }
        }
        tables_[language] = std::move(table);
        any = true;
    }
    if (!any) log::warning("no localisation tables found in " + folder);
    return any;
}

std::optional<std::string> JsonLocalization::find(const std::string& key) const {
    auto table = tables_.find(language_);
    if (table == tables_.end()) return std::nullopt;
    auto it = table->second.find(key);
    if (it == table->second.end()) return std::nullopt;
    return it->second;
}

std::string JsonLocalization::text(const std::string& key) const {
    if (auto t = find(key)) return *t;
    // insert() reports whether the key is new, so each missing key is logged once, whatever the
    // language.
    if (reported_.insert(key).second) log::warning("missing text: " + key);
    return key;
}

}  // namespace pawvilla
