// Reading served setting texts as numbers and booleans. Designers type these values by hand in
// the settings console, in whatever number style their own locale suggests, so the float reader
// is deliberately generous; the integer and boolean readers take exactly what the defaults
// produce, so a typo fails loudly instead of silently becoming 0 or false.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/data/CloudSettings.h"
#include "game/data/SettingTextParse.h"

namespace pawvilla {

SettingParseError::SettingParseError(std::string key, std::string value, const std::string& expected)
    : std::runtime_error((key.empty() ? std::string("Setting text") : "Setting \"" + key + "\"") +
                         " served as \"" + value + "\" cannot be read as " + expected),
      key_(std::move(key)),
      value_(std::move(value)) {}

namespace {

bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isWhite(s[b])) ++b;
    while (e > b && (isWhite(s[e - 1]) || s[e - 1] == '\0')) --e;
    return s.substr(b, e - b);
}

// The number grammar of the en-US culture with every style allowed, on text whose commas have
// already become points. Returns false when the text is not a number; on success `out` holds a
// plain decimal form ("-12.5e3") that from_chars reads.
bool toPlainNumber(std::string_view s, std::string& out, bool& negative) {
    size_t p = 0;
    const size_t n = s.size();
    auto at = [&](size_t i) { return i < n ? s[i] : '\0'; };

    bool sign = false, parens = false, currency = false;
    negative = false;
    // Leading blanks, one sign or an opening parenthesis, and a currency sign, in any order;
    // a blank may follow the sign only once a currency sign was seen ("-$ 5" but not "- 5").
    for (;; ++p) {
        const char ch = at(p);
        if (isWhite(ch) && !(sign && !currency)) continue;
        if (!sign && (ch == '+' || ch == '-')) {
            sign = true;
            negative = ch == '-';
        } else if (!sign && ch == '(') {
            sign = parens = true;
            negative = true;
        } else if (!currency && ch == '$') {
            currency = true;
        } else {
            break;
        }
    }

    bool digits = false, decimal = false;
    for (;; ++p) {
        const char ch = at(p);
        if (isDigit(ch)) {
            digits = true;
            out += ch;
        } else if (ch == '.' && !decimal) {
            decimal = true;
            out += '.';
        } else if (ch == ',' && digits && !decimal) {
            // a thousands separator: skipped
        } else {
            break;
        }
    }
    if (!digits) return false;

    if (at(p) == 'e' || at(p) == 'E') {
        const size_t mark = p++;
        bool negativeExponent = false;
        if (at(p) == '+') {
            ++p;
        } else if (at(p) == '-') {
            negativeExponent = true;
            ++p;
        }
        if (isDigit(at(p))) {
            int exponent = 0;
            while (isDigit(at(p))) {
                exponent = exponent * 10 + (at(p) - '0');
                ++p;
                if (exponent > 1000) {
                    // Far beyond any float either way; the digits that remain change nothing.
                    exponent = 9999;
                    while (isDigit(at(p))) ++p;
                }
            }
            out += 'e';
            out += std::to_string(negativeExponent ? -exponent : exponent);
        } else {
            p = mark;  // an "e" without digits is not an exponent
        }
    }

    // Trailing blanks, a sign when none led, the closing parenthesis and a currency sign.
    for (;; ++p) {
        const char ch = at(p);
        if (isWhite(ch)) continue;
        if (!sign && (ch == '+' || ch == '-')) {
            sign = true;
            negative = ch == '-';
        } else if (ch == ')' && parens) {
            parens = false;
        } else if (!currency && ch == '$') {
            currency = true;
        } else {
            break;
        }
    }
    if (parens) return false;
    for (; p < n; ++p) {
        if (s[p] != '\0') return false;
    }
    return true;
}

// Decimal exponent of the leading non-zero digit of a plain number, to tell an overflow from an
// underflow when from_chars reports the value out of range.
int64_t leadingExponent(std::string_view plain) {
    int64_t exponent = 0;
    const size_t e = plain.find('e');
    if (e != std::string_view::npos) {
        int value = 0;
        std::from_chars(plain.data() + e + 1, plain.data() + plain.size(), value);
        exponent = value;
        plain = plain.substr(0, e);
    }
    const size_t point = plain.find('.');
    const int64_t integerDigits = int64_t(point == std::string_view::npos ? plain.size() : point);
    int64_t index = 0;
    for (char c : plain) {
        if (c == '.') continue;
        if (c != '0') break;
        ++index;
    }
    return integerDigits - 1 - index + exponent;
}

}  // namespace

float CloudSettings::parseFloat(std::string_view text) {
    std::string replaced(text);
    for (char& c : replaced) {
        if (c == ',') c = '.';
    }
    std::string plain;
    bool negative = false;
    if (!toPlainNumber(replaced, plain, negative)) {
        throw SettingParseError("", std::string(text), "a number");
    }
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (leadingExponent(plain) > 0)
            throw SettingParseError("", std::string(text), "a number in the float range");
        value = 0.0f;  // too small to tell from zero
    } else if (ec != std::errc() || end != plain.data() + plain.size()) {
        throw SettingParseError("", std::string(text), "a number");
    }
    return negative ? -value : value;
}

namespace detail {

// Decimal integer with optional blanks around it and an optional sign, within 64 bits.
bool parseDecimalLong(std::string_view text, int64_t& out) {
    std::string_view s = trimmed(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    for (char c : s) {
        if (!isDigit(c)) return false;
    }
    // Accumulate as a negative number so that the lowest 64-bit value fits too.
    int64_t value = 0;
    for (char c : s) {
        const int d = c - '0';
        if (value < (std::numeric_limits<int64_t>::min() + d) / 10) return false;
        value = value * 10 - d;
    }
    if (!negative) {
        if (value == std::numeric_limits<int64_t>::min()) return false;
        value = -value;
    }
    out = value;
    return true;
}

bool parseBoolText(std::string_view text, bool& out) {
    const std::string_view s = trimmed(text);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(s, "true")) {
        out = true;
        return true;
    }
    if (equalsNoCase(s, "false")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace detail

namespace {
template <typename T>
std::string shortestText(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string CloudSettings::settingText(const SettingValue& value) {
    struct Visitor {
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(float v) const { return shortestText(v); }
        std::string operator()(double v) const { return shortestText(v); }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace pawvilla
