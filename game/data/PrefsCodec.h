#pragma once
// Value layouts the save keeps on top of the store's ints, floats and strings: flags, 64-bit
// longs split in two ints, and string arrays packed into one string. The layouts are fixed bit for
// bit, because saves written by earlier versions of the game must stay readable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pawvilla {

class PrefsCodec {
public:
    // Flags: 1 for true, 0 for false; only a stored 1 reads as true.
    static bool SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);

    // Longs: low 32 bits under key + "_lowBits", high 32 bits under key + "_highBits".
    static void SetLong(const std::string& key, int64_t value);
    static int64_t GetLong(const std::string& key);
    static int64_t GetLong(const std::string& key, int64_t defaultValue);

    // String arrays: Base64 of {3, length of each entry...}, then "|", then the entries joined.
    // Lengths count UTF-16 code units, up to 255 per entry. A refused write keeps the old value.
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& entries);
    // Missing or corrupt: an empty list.
    static std::vector<std::string> GetStringArray(const std::string& key);
    // Missing: `defaultSize` copies of `defaultValue`.
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                   int defaultSize);

    // Length of UTF-8 text in UTF-16 code units, the unit the array header counts in.
    static size_t utf16Length(std::string_view text);
};

}  // namespace pawvilla
