#pragma once
// Strict readers of served setting texts, shared by the CloudSettings getters.
#include <cstdint>
#include <string_view>

namespace pawvilla::detail {

// A decimal integer within 64 bits, optionally signed and surrounded by blanks.
bool parseDecimalLong(std::string_view text, int64_t& out);
// "true" or "false" in any letter case, optionally surrounded by blanks.
bool parseBoolText(std::string_view text, bool& out);

}  // namespace pawvilla::detail
