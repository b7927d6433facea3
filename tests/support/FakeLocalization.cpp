/*
 * Looks keys up in the current language's table only, without falling back to another language.
 */
#include "tests/support/FakeLocalization.h"

namespace pawvilla {

std::optional<std::string> FakeLocalization::find(const std::string& key) const {
    auto table = tables.find(language_);
    if (table == tables.end()) return std::nullopt;
    auto it = table->second.find(key);
    if (it == table->second.end()) return std::nullopt;
    return it->second;
}

std::string FakeLocalization::text(const std::string& key) const {
    if (auto t = find(key)) return *t;
    // Only text notes a miss; find does not. The set keeps each key once.
    missing_.insert(key);
    return key;
}

}  // namespace pawvilla
