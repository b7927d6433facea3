/*
 * Checks that utf8Prefix cuts a text to a byte limit without splitting a character.
 */
#include <gtest/gtest.h>

#include "base/Utf8.h"

namespace pawvilla {
namespace {

// The limit counts bytes: with two-byte letters, a limit of 5 keeps two letters and 4 bytes. A
// first character that does not fit leaves an empty text.
TEST(Utf8Test, APrefixNeverEndsInsideACharacter) {
    struct Case {
        const char* text;
        std::size_t maxBytes;
        const char* expected;
    } cases[] = {
        {"short", 40, "short"},
        {"abcdef", 3, "abc"},
        {"\xD0\x9A\xD1\x83\xD0\xBF\xD0\xB8\xD1\x82\xD1\x8C", 5, "\xD0\x9A\xD1\x83"},  // Купить, cut at 5
        {"\xE3\x81\x93\xE3\x81\xAE", 4, "\xE3\x81\x93"},                              // この, cut at 4
        {"\xF0\x9F\x90\xB1x", 2, ""},                                                 // a cat emoji
        {"\xF0\x9F\x90\xB1x", 4, "\xF0\x9F\x90\xB1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8Prefix(c.text, c.maxBytes), c.expected);
    }
}

}  // namespace
}  // namespace pawvilla
