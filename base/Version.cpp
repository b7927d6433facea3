/*
 * Turns dotted text into two to four non-negative numbers and back, with -1 standing for a missing
 * component.
 */
#include "base/Version.h"

#include <charconv>

namespace pawvilla {

Version::Version(int major, int minor, int build, int revision) : parts_{major, minor, build, revision} {}

std::optional<Version> Version::parse(const std::string& text) {
    int parts[4] = {-1, -1, -1, -1};
    int count = 0;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view piece(text.data() + start, (dot == std::string::npos ? text.size() : dot) - start);
        // Empty text and a leading, doubled or trailing dot all give an empty piece; a count of 4
        // here means a fifth component.
        if (piece.empty() || count == 4) return std::nullopt;
        int value = 0;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first non-digit, so "3b" fails the ptr test; it accepts a minus
        // sign, and "-1" would pass for missing.
        if (ec != std::errc() || ptr != piece.data() + piece.size() || value < 0) return std::nullopt;
        parts[count++] = value;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (count < 2) return std::nullopt;
    return Version(parts[0], parts[1], parts[2], parts[3]);
}

std::string Version::toString() const {
    std::string s = std::to_string(parts_[0]) + "." + std::to_string(parts_[1]);
    if (parts_[2] >= 0) s += "." + std::to_string(parts_[2]);
    if (parts_[3] >= 0) s += "." + std::to_string(parts_[3]);
    return s;
}

}  // namespace pawvilla
