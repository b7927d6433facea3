#pragma once
// Breaking a text into lines that fit a box, and shrinking the font when it still does not fit.
// Knows nothing about fonts: the caller measures. Latin and Cyrillic break at spaces; Japanese
// (which has none) may break between any two characters, except before closing punctuation.
// A word longer than the whole line is broken between characters rather than cut off.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pawvilla {

struct TextMetrics {
    std::function<int(const std::string& line, int pixelSize)> width;  // pixels
    std::function<int(int pixelSize)> lineHeight;                      // pixels from line to line
};

struct TextFit {
    int pixelSize = 0;
    std::vector<std::string> lines;
    int width = 0;      // widest line
    int height = 0;     // lines * line height
    bool fits = false;  // false: even the smallest size allowed overflows the box
};

// Decodes UTF-8 (invalid bytes read as U+FFFD, one per byte).
std::vector<char32_t> decodeUtf8(const std::string& s);
std::string encodeUtf8(const std::vector<char32_t>& cps, size_t from = 0, size_t to = SIZE_MAX);

// Lines of `text` no wider than `maxWidth` (explicit "\n" always breaks). Trailing spaces are
// dropped from each line.
std::vector<std::string> wrapText(const std::string& text, int maxWidth, int pixelSize, const TextMetrics& m);

// The largest size from `pixelSize` down to `minPixelSize` at which the text fits the box,
// wrapped when `wrap` is set. When none fits, the smallest size, with fits = false.
TextFit fitText(const std::string& text, int boxWidth, int boxHeight, int pixelSize, int minPixelSize,
                bool wrap, const TextMetrics& m);

}  // namespace pawvilla
