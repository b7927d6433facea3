#include "game/data/PrefsCodec.h"

#include <optional>

#include "base/Log.h"
#include "game/data/DocumentBackup.h"
#include "game/data/Keys.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr uint8_t StringArrayTag = 3;
constexpr size_t MaxEntryUnits = 255;
constexpr char Base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

KeyValueStore& store() {
    return *platform().store;
}

int32_t lowHalf(int64_t v) {
    return int32_t(uint32_t(uint64_t(v) & 0xFFFFFFFFu));
}
int32_t highHalf(int64_t v) {
    return int32_t(uint32_t(uint64_t(v) >> 32));
}

// One UTF-8 sequence at `pos`: its byte count and how many UTF-16 units it stands for. A byte
// that does not start a well-formed sequence counts as one unit on its own (as its replacement
// character would), so lengths stay consistent between writing and reading.
struct Step {
    size_t bytes;
    size_t units;
};

// `pos` must lie inside the text. The result is at least one byte and one unit, so loops that add
// it to their position always move forward.
Step stepAt(std::string_view s, size_t pos) {
    auto byte = [&](size_t i) { return uint8_t(s[i]); };
    auto isCont = [&](size_t i) { return i < s.size() && (byte(i) & 0xC0) == 0x80; };
    uint8_t b = byte(pos);
    if (b < 0x80) return {1, 1};
    // Lead bytes 0xC0 and 0xC1 are left out because they could only spell ASCII in two bytes,
    // which UTF-8 forbids.
    if (b >= 0xC2 && b <= 0xDF && isCont(pos + 1)) return {2, 1};
    if (b >= 0xE0 && b <= 0xEF && isCont(pos + 1) && isCont(pos + 2)) {
        uint8_t b1 = byte(pos + 1);
        // Three bytes starting 0xE0 need a second byte of at least 0xA0, or the value would fit in
        // two. After 0xED, a second byte from 0xA0 up would spell a surrogate, which is not valid
        // UTF-8.
        bool overlong = b == 0xE0 && b1 < 0xA0;
        bool surrogate = b == 0xED && b1 >= 0xA0;
        if (!overlong && !surrogate) return {3, 1};
    }
    if (b >= 0xF0 && b <= 0xF4 && isCont(pos + 1) && isCont(pos + 2) && isCont(pos + 3)) {
        uint8_t b1 = byte(pos + 1);
        bool overlong = b == 0xF0 && b1 < 0x90;
        // 0xF4 0x8F is the highest valid start, as U+10FFFF is the last code point.
        bool tooHigh = b == 0xF4 && b1 >= 0x90;
        if (!overlong && !tooHigh) return {4, 2};  // outside the BMP: a surrogate pair
    }
    return {1, 1};
}

// Byte offset reached after `units` UTF-16 units from `pos`; none when the text ends first or the
// cut would fall inside a surrogate pair.
std::optional<size_t> advanceUnits(std::string_view s, size_t pos, size_t units) {
    while (units > 0) {
        if (pos >= s.size()) return std::nullopt;
        Step st = stepAt(s, pos);
        // With one unit left and a four-byte character next, the cut would split a pair, so the
        // length cannot belong to this text.
        if (st.units > units) return std::nullopt;
        units -= st.units;
        pos += st.bytes;
    }
    return pos;
}

std::string base64Encode(const std::vector<uint8_t>& data) {
    std::string out;
    // Rounded up to whole groups of four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        uint32_t n = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
        out += Base64Alphabet[(n >> 18) & 63];
        out += Base64Alphabet[(n >> 12) & 63];
        out += Base64Alphabet[(n >> 6) & 63];
        out += Base64Alphabet[n & 63];
    }
    // One or two bytes can be left over; none means the padding is skipped, and empty data gives
    // an empty string.
    size_t rest = data.size() - i;
    if (rest == 1) {
        uint32_t n = uint32_t(data[i]) << 16;
        out += Base64Alphabet[(n >> 18) & 63];
        out += Base64Alphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8;
        out += Base64Alphabet[(n >> 18) & 63];
        out += Base64Alphabet[(n >> 12) & 63];
        out += Base64Alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard Base64 with padding; blanks and line breaks between characters are skipped, as other
// writers of this layout may have wrapped it. Anything else malformed yields none.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    if (clean.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') ++padding;
    // Only the last two characters can count as padding. An '=' anywhere else reaches base64Value,
    // gets -1 and fails the decode.
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
    std::vector<uint8_t> out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = clean[i + j];
            int v;
            if (c == '=' && last && j >= 4 - padding) {
                // Padding still shifts in six zero bits, so the group's real bytes stay at the
                // same place in the 24 bits.
                v = 0;
            } else {
                v = base64Value(c);
                if (v < 0) return std::nullopt;
            }
            n = n << 6 | uint32_t(v);
        }
        out.push_back(uint8_t(n >> 16));
        // The last group drops one byte for each padding character: "Aw==" has two, so only its
        // first byte, 3, is kept.
        if (!last || padding < 2) out.push_back(uint8_t(n >> 8));
        if (!last || padding < 1) out.push_back(uint8_t(n));
    }
    return out;
}

}  // namespace

bool PrefsCodec::SetBool(const std::string& key, bool value) {
    store().setInt(key, value ? 1 : 0);
    return true;
}

bool PrefsCodec::GetBool(const std::string& key) {
    return store().getInt(key, 0) == 1;
}

bool PrefsCodec::GetBool(const std::string& key, bool defaultValue) {
    return store().getInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsCodec::SetLong(const std::string& key, int64_t value) {
    store().setInt(Keys::longLow(key), lowHalf(value));
    store().setInt(Keys::longHigh(key), highHalf(value));
}

int64_t PrefsCodec::GetLong(const std::string& key) {
    return GetLong(key, 0);
}

int64_t PrefsCodec::GetLong(const std::string& key, int64_t defaultValue) {
    // Counters are read at every step of a replay: the two halves' keys are spelled in one
    // reused buffer rather than in two fresh strings.
    thread_local std::string half;
    half.assign(key).append(Keys::lowBitsSuffix);
    // Each half falls back to the matching half of the default on its own, so a key with neither
    // half stored gives back the default exactly.
    const int32_t low = store().getInt(half, lowHalf(defaultValue));
    half.assign(key).append(Keys::highBitsSuffix);
    const int32_t high = store().getInt(half, highHalf(defaultValue));
    // Going through uint32_t stops a negative low half from spreading its sign: low -1 with high 0
    // must give 4294967295, not -1.
    return int64_t(uint64_t(uint32_t(high)) << 32 | uint64_t(uint32_t(low)));
}

size_t PrefsCodec::utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        Step st = stepAt(text, pos);
        units += st.units;
        pos += st.bytes;
    }
    return units;
}

namespace {

// Reads a packed string array. A text that is not one reads as empty; one whose body breaks off
// keeps the entries read before the break. False, with the reason, when not all of it was read.
bool readStringArray(const std::string& key, const std::string& complete, std::vector<std::string>& result,
                     std::string& problem) {
    result.clear();
    size_t separator = complete.find('|');
    if (separator == std::string::npos || separator < 4) {
        problem = "Corrupt preference file for " + key;
        return false;
    }
    auto header = base64Decode(std::string_view(complete).substr(0, separator));
    // A header that is not Base64 at all, or decodes to nothing, cannot be read either.
    if (!header || header->empty()) {
        problem = "Corrupt preference file for " + key;
        return false;
    }
    if ((*header)[0] != StringArrayTag) {
        problem = key + " is not a string array";
        return false;
    }
    result.reserve(header->size() - 1);
    std::string_view body(complete);
    size_t pos = separator + 1;
    for (size_t i = 1; i < header->size(); ++i) {
        auto end = advanceUnits(body, pos, (*header)[i]);
        if (!end) {
            problem = "Corrupt preference file for " + key;
            return false;
        }
        result.emplace_back(body.substr(pos, *end - pos));
        pos = *end;
    }
    return true;
}

}  // namespace

bool PrefsCodec::SetStringArray(const std::string& key, const std::vector<std::string>& entries) {
    std::vector<uint8_t> header;
    header.reserve(entries.size() + 1);
    header.push_back(StringArrayTag);
    size_t totalBytes = 0;
    for (const auto& entry : entries) {
        size_t units = utf16Length(entry);
        if (units > MaxEntryUnits) {
            log::error("Strings cannot be longer than 255 characters when setting " + key);
            return false;
        }
        header.push_back(uint8_t(units));
        totalBytes += entry.size();
    }
    std::string packed = base64Encode(header);
    packed.reserve(packed.size() + 1 + totalBytes);
    packed += '|';
    for (const auto& entry : entries) packed += entry;
    // A stored list that could not be read whole is kept aside before it is replaced.
    if (store().hasKey(key)) {
        std::vector<std::string> old;
        std::string problem;
        if (!readStringArray(key, store().getString(key, ""), old, problem)) keepDocumentAside(key);
    }
    store().setString(key, packed);
    return true;
}

std::vector<std::string> PrefsCodec::GetStringArray(const std::string& key) {
    if (!store().hasKey(key)) return {};
    std::vector<std::string> result;
    std::string problem;
    if (!readStringArray(key, store().getString(key, ""), result, problem)) log::error(problem);
    return result;
}

std::vector<std::string> PrefsCodec::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                    int defaultSize) {
    // The default covers only a missing key; a corrupt list still reads as empty.
    if (store().hasKey(key)) return GetStringArray(key);
    if (defaultSize <= 0) return {};
    return std::vector<std::string>(size_t(defaultSize), defaultValue);
}

}  // namespace pawvilla
