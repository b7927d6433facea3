#pragma once
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

// Localisation tables looked up by key, one table per language ("EN", "RU", "JP").
class Localization {
public:
    virtual ~Localization() = default;
    // Loads every table found under a resource folder; false when none could be read.
    virtual bool load(const std::string& folder) = 0;
    virtual void setLanguage(const std::string& language) = 0;
    virtual std::string language() const = 0;
    virtual std::optional<std::string> find(const std::string& key) const = 0;
    // The text for a key in the active language; a missing key is reported once and shown as the key.
    virtual std::string text(const std::string& key) const = 0;
};

}  // namespace pawvilla
