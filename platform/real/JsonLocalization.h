#pragma once
// Localisation tables read from a folder of JSON files, one per language, each an object from key
// to text: EN.json, RU.json, JP.json (the file name is the language).
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/Localization.h"

namespace pawvilla {

class JsonLocalization : public Localization {
public:
    bool load(const std::string& folder) override;
    void setLanguage(const std::string& language) override { language_ = language; }
    std::string language() const override { return language_; }
    std::optional<std::string> find(const std::string& key) const override;
    std::string text(const std::string& key) const override;

    bool hasLanguage(const std::string& language) const { return tables_.count(language) != 0; }

private:
    std::map<std::string, std::map<std::string, std::string>> tables_;
    std::string language_ = "EN";
    mutable std::set<std::string> reported_;
};

}  // namespace pawvilla
