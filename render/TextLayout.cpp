/*
 * Turns a UTF-8 string into the lines and font size that fit a box. To try a size, fitText lays
 * the whole text out at it: wrapText cuts the text at newlines and decodes each paragraph, units
 * splits that into unbreakable runs, and wrapParagraph packs the runs greedily into lines.
 * Positions within a paragraph count code points, not bytes, so a break cannot cut a character in
 * half. Widths come from the caller's TextMetrics, and nothing is kept between calls.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace pawvilla {

std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte tell how many continuation bytes follow; -1 marks a byte
        // that cannot start a character. For C3 A9, extra is 1, cp starts as 3, and the loop makes
        // it (3 << 6) | 0x29 = 0xE9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the string fails here, before its missing bytes would
        // be read.
        bool ok = extra >= 0 && i + size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + size_t(k)]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is skipped, so decoding picks up again at the very next byte and
            // a good character after a broken one survives.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

std::string encodeUtf8(const std::vector<char32_t>& cps, size_t from, size_t to) {
    std::string out;
    // Lets the default SIZE_MAX mean "to the end"; a `from` at or past `to` gives an empty string.
    to = std::min(to, cps.size());
    for (size_t i = from; i < to; ++i) {
        char32_t c = cps[i];
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Scripts written without spaces: a line may end after any of their characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks that must not start a line (they stay with the character before them).
bool noLineStart(char32_t c) {
    // The ASCII marks matter after a character that breaks anywhere; inside a Latin word they are
    // already part of the run.
    static const char32_t marks[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'」', U'』', U'）', U'】',
                                     U'〉', U'》', U'ー', U'ゃ', U'ゅ', U'ょ', U'っ', U'ャ', U'ュ', U'ョ',
                                     U'ッ', U'…',  U'!',  U'?',  U'.',  U',',  U':',  U';',  U')',  U'・'};
    return std::find(std::begin(marks), std::end(marks), c) != std::end(marks);
}

// Break units of one paragraph: each unit is a run that stays on one line, with the spaces
// that follow it.
std::vector<std::pair<size_t, size_t>> units(const std::vector<char32_t>& cps) {
    // The pairs are half-open index ranges that follow each other without gaps. "a cat" gives
    // {0,2} and {2,5}; "猫。犬" gives {0,2} and {2,3}, the full stop staying with the character
    // before it.
    std::vector<std::pair<size_t, size_t>> out;
    size_t i = 0;
    while (i < cps.size()) {
        size_t start = i;
        if (breaksAnywhere(cps[i])) {
            ++i;
        } else {
            while (i < cps.size() && !isSpace(cps[i]) && !breaksAnywhere(cps[i])) ++i;
        }
        while (i < cps.size() && noLineStart(cps[i])) ++i;
        while (i < cps.size() && isSpace(cps[i])) ++i;
        if (i == start) ++i;
        out.push_back({start, i});
    }
    return out;
}

std::string trimRight(const std::vector<char32_t>& cps, size_t from, size_t to) {
    while (to > from && isSpace(cps[to - 1])) --to;
    return encodeUtf8(cps, from, to);
}

void wrapParagraph(const std::vector<char32_t>& cps, int maxWidth, int px, const TextMetrics& m,
                   std::vector<std::string>& lines) {
    // An empty paragraph still yields a line, so blank lines keep their height.
    if (cps.empty()) {
        lines.emplace_back();
        return;
    }
    // Measured without trailing spaces, so a space after the last word cannot push that word to
    // the next line.
    auto fitsLine = [&](size_t from, size_t to) { return m.width(trimRight(cps, from, to), px) <= maxWidth; };
    size_t lineStart = 0, lineEnd = 0;  // lineEnd == lineStart: the current line is empty
    // Starts a line with one unit; a unit wider than a line is broken between characters and
    // its last piece stays open for what follows.
    auto place = [&](size_t us, size_t ue) {
        size_t s = us;
        while (!fitsLine(s, ue)) {
            // Takes at least one character even if it is wider than the line, otherwise the loop
            // would not advance. When that uses up the unit, lineStart equals lineEnd and the next
            // unit starts afresh.
            size_t e = s + 1;
            while (e < ue && fitsLine(s, e + 1)) ++e;
            lines.push_back(trimRight(cps, s, e));
            s = e;
        }
        lineStart = s;
        lineEnd = ue;
    };
    // With 10 pixels a character and maxWidth 50, "abcdefg hi" has units {0,8} and {8,10}. The
    // first is too wide: "abcde" is pushed and "fg " stays open. "fg hi" then measures exactly 50,
    // so it becomes the second line.
    for (auto [us, ue] : units(cps)) {
        if (lineEnd == lineStart) {
            place(us, ue);
        } else if (fitsLine(lineStart, ue)) {
            lineEnd = ue;
        } else {
            lines.push_back(trimRight(cps, lineStart, lineEnd));
            place(us, ue);
        }
    }
    if (lineEnd > lineStart) lines.push_back(trimRight(cps, lineStart, lineEnd));
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Accepts Windows line ends: "a\r\nb\n" gives "a", "b" and a last empty line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, int maxWidth, int px, const TextMetrics& m) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitLines(text))
        wrapParagraph(decodeUtf8(paragraph), maxWidth, px, m, lines);
    return lines;
}

TextFit fitText(const std::string& text, int boxWidth, int boxHeight, int pixelSize, int minPixelSize,
                bool wrap, const TextMetrics& m) {
    auto layoutAt = [&](int px) {
        TextFit f;
        f.pixelSize = px;
        // The width is kept positive because place stops only when the rest of a unit fits, and
        // against a negative width even an empty rest would not. Unwrapped lines keep their
        // trailing spaces, which count towards the width.
        f.lines = wrap ? wrapText(text, std::max(boxWidth, 1), px, m) : splitLines(text);
        for (const auto& l : f.lines) f.width = std::max(f.width, l.empty() ? 0 : m.width(l, px));
        f.height = int(f.lines.size()) * m.lineHeight(px);
        f.fits = f.width <= boxWidth && f.height <= boxHeight;
        return f;
    };
    // Raised to 1 first, since clamp needs its lower bound not to exceed the upper. A minimum
    // above the asked size becomes the asked size.
    pixelSize = std::max(pixelSize, 1);
    minPixelSize = std::clamp(minPixelSize, 1, pixelSize);
    TextFit best = layoutAt(pixelSize);
    if (best.fits) return best;
    TextFit smallest = layoutAt(minPixelSize);
    if (!smallest.fits) return smallest;
    // Largest size that fits, between the smallest (fits) and the asked one (does not).
    int lo = minPixelSize, hi = pixelSize;
    best = smallest;
    // Bisection, which takes it that a text fitting at one size also fits at smaller ones. From 10
    // to 32 with 20 the largest that fits, it tries 21, 15, 18, 19 and 20, then stops with lo 20
    // and hi 21.
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        TextFit f = layoutAt(mid);
        if (f.fits) {
            lo = mid;
            best = std::move(f);
        } else {
            hi = mid;
        }
    }
    return best;
}

}  // namespace pawvilla
