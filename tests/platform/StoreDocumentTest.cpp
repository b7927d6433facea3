/*
 * Tests the text form of a store's contents: values go out through storeToJson and back through
 * storeFromJson, and must return bit for bit or be listed as problems.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/store/BufferedKeyValueStore.h"
#include "platform/store/StoreDocument.h"

namespace pawvilla {
namespace {

TEST(StoreDocument, EveryFloatSurvivesTheTextForm) {
    // Random bit patterns cover every exponent, subnormals, NaNs and infinities.
    std::mt19937 rng(7);
    // Collecting the values in one map lets a single document carry them all.
    std::map<std::string, StoredValue> values;
    for (int i = 0; i < 20'000; ++i) {
        uint32_t bits = rng();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        values["f" + std::to_string(i)] = f;
    }
    for (uint32_t bits : {0x15ae43fdu, 0x95ae43fdu, 0x80000000u, 0x00000001u, 0x7f7fffffu}) {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        values["edge" + std::to_string(bits)] = f;
    }
    const auto dump = storeToJson(values);
    ASSERT_TRUE(dump.problems.empty());
    const auto doc = storeFromJson(dump.text);
    ASSERT_TRUE(doc.errors.empty()) << doc.errors.front();
    ASSERT_EQ(doc.values.size(), values.size());
    // Plain == would fail on NaN, which never equals itself, so the store's own comparison is
    // used.
    for (const auto& [key, value] : values) ASSERT_TRUE(sameStoredValue(doc.values.at(key), value)) << key;
}

TEST(StoreDocument, AKeyThatIsNotTextIsReportedNotWrittenBroken) {
    // The byte 0xff never occurs in valid UTF-8. Only that entry is dropped and reported; ok is
    // still written.
    const auto dump = storeToJson({{std::string("\xff", 1), 1}, {"ok", 2}});
    ASSERT_EQ(dump.problems.size(), 1u);
    EXPECT_EQ(dump.text, "{\n  \"ok\": {\"type\": \"int\", \"value\": 2}\n}\n");
}

}  // namespace
}  // namespace pawvilla
