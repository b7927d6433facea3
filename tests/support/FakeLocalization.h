#pragma once
// Localisation tables filled by the test. Like the real one, a missing key shows as the key; the
// fake also lists the keys that were missing.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/Localization.h"

namespace pawvilla {

class FakeLocalization : public Localization {
public:
    // language ("EN", "RU", "JP") -> key -> text
    std::map<std::string, std::map<std::string, std::string>> tables;
    bool loadResult = true;
    std::string loadedFolder;

    void set(const std::string& key, const std::string& text) { tables[language_][key] = text; }
    void set(const std::string& language, const std::string& key, const std::string& text) {
        tables[language][key] = text;
    }
    const std::set<std::string>& missingKeys() const { return missing_; }

    bool load(const std::string& folder) override {
        loadedFolder = folder;
        return loadResult;
    }
    void setLanguage(const std::string& language) override { language_ = language; }
    std::string language() const override { return language_; }
    std::optional<std::string> find(const std::string& key) const override;
    std::string text(const std::string& key) const override;

private:
    std::string language_ = "EN";
    mutable std::set<std::string> missing_;
};

}  // namespace pawvilla
