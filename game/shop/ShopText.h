#pragma once
// The active language's text for a key; the key itself when there is no table or no entry, so
// that a screen shows something readable even before the tables are loaded.
#include <string>

namespace pawvilla {

std::string shopText(const std::string& key);
// Like shopText, but `fallback` when the table has no such key.
std::string shopTextOr(const std::string& key, const std::string& fallback);

}  // namespace pawvilla
