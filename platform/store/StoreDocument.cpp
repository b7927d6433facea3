/*
 * Turns a map of stored values into a JSON document and reads such a document back. Each key maps
 * to an object naming its type and holding its value; floats JSON cannot express become strings,
 * and strings that are not UTF-8 become base64. Writing formats each entry as text directly.
 * Reading parses the text with a reader that builds the JSON tree and notes what the tree would
 * lose (float digits, repeated keys), then checks the entries one by one, collecting errors beside
 * the values that passed.
 */
#include "platform/store/StoreDocument.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace pawvilla {
namespace {

using nlohmann::json;

// The one NaN bit pattern written simply as "NaN"; NaNs with other bits are written with their
// bits spelled out, so sign and payload survive.
constexpr uint32_t kPlainNaN = 0x7fc00000u;

// Copies the bytes with memcpy because reading a float through an integer pointer is undefined
// behaviour.
uint32_t bitsOf(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

float fromBits(uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// Decodes each sequence to its code point, since well-formed lead and continuation bytes are not
// enough: overlong forms, surrogates and values above 0x10ffff are refused too. Callers ask this
// before json::dump(), which throws on invalid UTF-8. An empty string passes.
bool isUtf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        size_t len;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            len = 2;
            cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            len = 3;
            cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // Must come before the loop below, which reads len - 1 bytes past the lead byte; a
        // sequence cut off by the end of the string stops here.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3f);
        }
        // The smallest code point that needs each length, indexed by len. The bytes C0 80 decode
        // to 0, which is below 0x80 for two bytes, so they are refused as overlong.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += len;
    }
    return true;
}

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits four 6-bit digits, padding the last group with '='.
// "Ma" gives v = 0x4d6100, digits 19, 22 and 4, so "TWE=". The casts through uint8_t keep bytes
// above 0x7f from being sign-extended where char is signed.
std::string toBase64(const std::string& bytes) {
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size rather than i < size - 2, which would wrap around for inputs shorter
    // than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kBase64[(v >> s) & 63];
    }
    if (i + 1 == bytes.size()) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Strict inverse of toBase64: the length must be a multiple of four, and whitespace or any other
// character outside the alphabet gives nullopt. Empty text decodes to an empty string, which
// differs from nullopt.
std::optional<std::string> fromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // strchr also matches the terminating zero, so without the test on c a zero byte in
            // the text would count as digit 64.
            const char* at = c ? std::strchr(kBase64, c) : nullptr;
            // Padding is accepted only as the third or fourth character of the last group.
            // Shifting in six zero bits keeps v at 24 bits, so the byte positions below stay the
            // same.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            // The pad test refuses a digit after padding, as in "TQ=A".
            if (!at || pad) return std::nullopt;
            v = (v << 6) | uint32_t(at - kBase64);
        }
        out += char(v >> 16);
        if (pad < 2) out += char((v >> 8) & 0xff);
        if (pad < 1) out += char(v & 0xff);
    }
    return out;
}

// Makes a key printable for an error message; dump() adds the quotes and escapes control
// characters.
std::string quoted(const std::string& key) {
    return isUtf8(key) ? json(key).dump() : "(a key that is not UTF-8 text)";
}

}  // namespace

// to_chars without a precision gives the shortest text that reads back as the same float. NaNs
// other than the plain one carry their bits, as in "NaN:0xffc00000".
std::string floatToText(float f) {
    if (std::isnan(f)) {
        if (bitsOf(f) == kPlainNaN) return "NaN";
        char buf[24];
        std::snprintf(buf, sizeof buf, "NaN:0x%08" PRIx32, bitsOf(f));
        return buf;
    }
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

// Inverse of floatToText. The whole text must be consumed, so trailing characters or an empty text
// give nullopt.
std::optional<float> floatFromText(const std::string& text) {
    if (text == "NaN") return fromBits(kPlainNaN);
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    // Six characters of prefix and eight hex digits make 14. The isnan test below refuses bits
    // that are an ordinary number: "NaN:0x3f800000" would otherwise come back as 1.0.
    if (text.rfind("NaN:0x", 0) == 0 && text.size() == 14) {
        uint32_t bits = 0;
        auto [end, ec] = std::from_chars(text.data() + 6, text.data() + text.size(), bits, 16);
        if (ec == std::errc() && end == text.data() + text.size() && std::isnan(fromBits(bits)))
            return fromBits(bits);
        return std::nullopt;
    }
    float f = 0;
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+') return std::nullopt;
    auto [end, ec] = std::from_chars(begin, begin + text.size(), f);
    if (ec != std::errc() || end != begin + text.size() || text.empty()) return std::nullopt;
    // from_chars also accepts spellings such as "inf" and "nan", which would otherwise slip past
    // the exact names above.
    if (!std::isfinite(f)) return std::nullopt;  // spelled out as a number, so it must be one
    return f;
}

std::string storeEntryToJson(const StoredValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value))
        return "{\"type\": \"int\", \"value\": " + std::to_string(*i) + "}";
    if (const auto* f = std::get_if<float>(&value)) {
        std::string text = floatToText(*f);
        // JSON has no number for NaN or the infinities, so they are written as quoted strings,
        // which storeFromJson hands to floatFromText.
        if (!std::isfinite(*f)) {
            text = json(text).dump();
        } else if (text.find_first_of(".e") == std::string::npos) {
            // "-0" would read back as the integer 0 and lose its sign.
            text += ".0";
        }
        return "{\"type\": \"float\", \"value\": " + text + "}";
    }
    const auto& s = std::get<std::string>(value);
    if (isUtf8(s)) return "{\"type\": \"string\", \"value\": " + json(s).dump() + "}";
    // The base64 alphabet has no character that JSON must escape, so the text can be placed
    // between quotes as it is.
    return "{\"type\": \"string\", \"encoding\": \"base64\", \"value\": \"" + toBase64(s) + "\"}";
}

// Entries come out in the map's key order, so equal maps give identical text. A key that is not
// UTF-8 is left out and reported in problems while the rest is still written, so a caller must
// look at problems to know whether the text is complete.
StoreDump storeToJson(const std::map<std::string, StoredValue>& values) {
    StoreDump out;
    std::string body;
    for (const auto& [key, value] : values) {
        if (!isUtf8(key)) {
            out.problems.push_back("a key that is not UTF-8 text (" + toBase64(key) +
                                   " in base64) cannot be written as JSON and was left out");
            continue;
        }
        // The separator goes before an entry and depends on what was written, not on position, so
        // a skipped key leaves no stray comma.
        if (!body.empty()) body += ",\n";
        body += "  " + json(key).dump() + ": " + storeEntryToJson(value);
    }
    out.text = body.empty() ? "{}\n" : "{\n" + body + "\n}\n";
    return out;
}

namespace {

// Builds the document as usual, and also keeps the text of every float written as an entry's
// "value", so it can be read straight as a 32-bit float: going through a double first rounds a
// few values (7.038531e-26 is one) to the wrong float.
class DocumentReader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The true makes the base parser throw on a syntax error; storeFromJson catches that as
    // json::parse_error. The methods below hide the base's rather than override them, which works
    // because sax_parse is a template calling them on this type. Each must forward to the base, or
    // the tree is not built.
    explicit DocumentReader(json& root) : json_sax_dom_parser(root, true) {}

    std::map<std::string, std::string> floatTexts;  // top-level key -> text of its value
    // Holds one entry per repetition, so a key given three times is listed twice.
    std::vector<std::string> duplicates;

    bool start_object(std::size_t n) {
        // open_ and keys_ grow and shrink together, one element per open container, arrays
        // included; otherwise the depth tests in key() and number_float() would be wrong.
        open_.push_back(true);
        keys_.emplace_back();
        return json_sax_dom_parser::start_object(n);
    }
    bool end_object() {
        open_.pop_back();
        keys_.pop_back();
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t n) {
        open_.push_back(false);
        keys_.emplace_back();
        return json_sax_dom_parser::start_array(n);
    }
    bool end_array() {
        open_.pop_back();
        keys_.pop_back();
        return json_sax_dom_parser::end_array();
    }
    bool key(std::string& k) {
        // Keys given twice would silently keep one of the values.
        if (open_.size() == 1 && !seen_.insert(k).second) duplicates.push_back(k);
        keys_.back() = k;
        return json_sax_dom_parser::key(k);
    }
    bool number_float(double value, const std::string& text) {
        // Matches only a number directly under "value" in a top-level entry. In {"hp": {"type":
        // "float", "value": 1.5}}, keys_ is {"hp", "value"} when 1.5 arrives, so floatTexts["hp"]
        // becomes "1.5". A number inside an array there is at depth three and is ignored.
        if (open_.size() == 2 && open_[0] && open_[1] && keys_[1] == "value") floatTexts[keys_[0]] = text;
        return json_sax_dom_parser::number_float(value, text);
    }

private:
    std::vector<bool> open_;  // the containers we are in: true for an object
    // The latest key seen at each level of open_; it stays empty for an array.
    std::vector<std::string> keys_;
    std::set<std::string> seen_;
};

}  // namespace

// Entries are checked independently, so one pass can report many errors. Entries that pass are put
// in values even when others fail: a caller that wants all or nothing must check errors first.
StoreDocument storeFromJson(const std::string& text) {
    StoreDocument doc;
    // Checked before parsing, so an oversized document never gets a tree built for it.
    if (text.size() > kMaxStoreDocumentBytes) {
        doc.errors.push_back("the document is " + std::to_string(text.size()) + " bytes, more than the " +
                             std::to_string(kMaxStoreDocumentBytes >> 20) + " MiB a save may be made from");
        return doc;
    }
    json root;
    DocumentReader reader(root);
    try {
        json::sax_parse(text, &reader);
    } catch (const json::parse_error& e) {
        doc.errors.push_back(std::string("the document is not valid JSON: ") + e.what());
        return doc;
    }
    for (const auto& k : reader.duplicates)
        doc.errors.push_back("key " + quoted(k) + ": given more than once");
    if (!root.is_object()) {
        doc.errors.push_back(
            "the document must be a JSON object of keys, each {\"type\": ..., \"value\": ...}");
        return doc;
    }

    for (const auto& [key, entry] : root.items()) {
        if (key.size() > kMaxStoredValueBytes) {
            doc.errors.push_back("a key of " + std::to_string(key.size()) + " bytes is longer than " +
                                 std::to_string(kMaxStoredValueBytes >> 20) + " MiB");
            continue;
        }
        const std::string name = "key " + quoted(key) + ": ";
        // Only records the error under the key's name; leaving the entry is up to the code that
        // calls it.
        auto fail = [&](const std::string& why) { doc.errors.push_back(name + why); };
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
            fail("expected an object with \"type\" and \"value\"");
            continue;
        }
        // A flag is needed because a continue inside the loop would only move to the next member.
        // This way all unknown members are reported before the entry is skipped.
        bool strange = false;
        for (const auto& [member, ignored] : entry.items())
            if (member != "type" && member != "value" && member != "encoding") {
                fail("unknown member " + quoted(member));
                strange = true;
            }
        if (strange) continue;
        const json& type = entry["type"];
        const json& value = entry["value"];
        if (!type.is_string()) {
            fail("\"type\" must be \"int\", \"float\" or \"string\"");
            continue;
        }
        const auto& t = type.get_ref<const std::string&>();
        if (entry.contains("encoding") && t != "string") {
            fail("only strings have an encoding");
            continue;
        }
        if (t == "int") {
            // The library keeps non-negative whole numbers as unsigned, and is_number_integer() is
            // true for those as well, so this test must come first. Read as int64_t,
            // 18446744073709551615 would turn into -1 and pass the range check.
            if (value.is_number_unsigned()) {
                const auto v = value.get<uint64_t>();
                if (v > uint64_t(std::numeric_limits<int32_t>::max())) {
                    fail(std::to_string(v) + " is outside the 32-bit integer range");
                } else {
                    doc.values[key] = int32_t(v);
                }
            } else if (value.is_number_integer()) {
                const auto v = value.get<int64_t>();
                if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                    fail(std::to_string(v) + " is outside the 32-bit integer range");
                } else {
                    doc.values[key] = int32_t(v);
                }
            } else {
                // Also reached by whole numbers too large for 64 bits, which the parser delivers
                // as floats.
                fail("an int needs a whole number, not " + value.dump());
            }
        } else if (t == "float") {
            if (value.is_number_integer() || value.is_number_unsigned()) {
                // Whole numbers are exact up to 2^24 and round to the nearest float beyond.
                doc.values[key] =
                    value.is_number_unsigned() ? float(value.get<uint64_t>()) : float(value.get<int64_t>());
            } else if (value.is_number_float()) {
                // Converts the kept text rather than the parsed double. A number such as 1e39 fits
                // a double but not a float, so from_chars reports it out of range and it is
                // refused here.
                auto it = reader.floatTexts.find(key);
                float f = 0;
                const char* begin = it == reader.floatTexts.end() ? nullptr : it->second.data();
                auto r =
                    begin ? std::from_chars(begin, begin + it->second.size(), f) : std::from_chars_result{};
                if (!begin || r.ec != std::errc() || r.ptr != begin + it->second.size() ||
                    !std::isfinite(f)) {
                    fail(value.dump() + " is outside the 32-bit float range");
                } else {
                    doc.values[key] = f;
                }
            } else if (value.is_string()) {
                // Strings are accepted only for values JSON cannot write as numbers; a quoted
                // "1.5" parses but is finite, so it is refused.
                if (auto f = floatFromText(value.get<std::string>()); f && !std::isfinite(*f)) {
                    doc.values[key] = *f;
                } else {
                    fail("a float needs a number, or \"NaN\", \"Infinity\" or \"-Infinity\", not " +
                         value.dump());
                }
            } else {
                fail("a float needs a number, not " + value.dump());
            }
        } else if (t == "string") {
            if (!value.is_string()) {
                fail("a string needs a JSON string, not " + value.dump());
                continue;
            }
            const auto& s = value.get_ref<const std::string&>();
            // A coarse limit applied before any decoding: n bytes take at most n * 4 / 3 + 4
            // base64 characters, so nothing that could fit is refused. The exact limits follow, on
            // the text itself when it is plain and on the decoded bytes when it is base64.
            if (s.size() > kMaxStoredValueBytes * 4 / 3 + 4) {
                fail("the value is " + std::to_string(s.size()) + " bytes, more than the " +
                     std::to_string(kMaxStoredValueBytes >> 20) + " MiB one value may hold");
                continue;
            }
            if (!entry.contains("encoding") && s.size() > kMaxStoredValueBytes) {
                fail("the value is " + std::to_string(s.size()) + " bytes, more than the " +
                     std::to_string(kMaxStoredValueBytes >> 20) + " MiB one value may hold");
            } else if (!entry.contains("encoding")) {
                doc.values[key] = s;
            } else if (entry["encoding"] != "base64") {
                fail("the only encoding is \"base64\"");
            } else if (auto bytes = fromBase64(s); bytes && bytes->size() > kMaxStoredValueBytes) {
                fail("the value is " + std::to_string(bytes->size()) + " bytes, more than the " +
                     std::to_string(kMaxStoredValueBytes >> 20) + " MiB one value may hold");
            } else if (bytes) {
                // bytes was declared in the condition above and is still in scope; reaching this
                // branch means it decoded and is within the limit. An empty result is a valid
                // value, since the test is on the optional and not on its contents.
                doc.values[key] = *bytes;
            } else {
                fail("the value is not valid base64");
            }
        } else {
            fail("unknown type " + type.dump() + " (use \"int\", \"float\" or \"string\")");
        }
    }
    return doc;
}

}  // namespace pawvilla
