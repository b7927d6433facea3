#pragma once
// Cutting UTF-8 text without splitting a character.
#include <cstddef>
#include <string>
#include <string_view>

namespace pawvilla {

// The longest start of `text` of at most `maxBytes` bytes that ends on a character boundary.
inline std::string utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the character cut in two.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

}  // namespace pawvilla
