// Behaviour every save store shares, checked on each implementation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "platform/store/MemoryKeyValueStore.h"
#include "tests/platform/StoreFactories.h"

namespace pawvilla {
namespace {

// Gives the bit pattern of a float, for comparisons that == gets wrong: NaN never equals itself,
// while 0.0f (0x00000000) equals -0.0f (0x80000000).
uint32_t bitsOf(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Runs each TEST_P below once per store factory. The factory makes a new store before a test and
// knows how to open the same save again, so the tests need no knowledge of the implementation.
class KeyValueStoreTest : public ::testing::TestWithParam<StoreFactory> {
protected:
    void SetUp() override { store_ = GetParam().make(); }
    KeyValueStore& store() { return *store_; }
    // Commits, then opens what was committed as a new store (a restart of the game).
    std::unique_ptr<KeyValueStore> restart() {
        // A failed commit is recorded but does not stop the test. The factory is handed store_
        // itself, so after a restart the tests go on with the returned store and leave store()
        // alone.
        EXPECT_TRUE(store_->commit());
        return GetParam().reopen(store_);
    }
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, MissingAndWronglyTypedKeysReadAsTheDefault) {
    EXPECT_EQ(store().getInt("none", 7), 7);
    EXPECT_EQ(store().getFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(store().getString("none", "x"), "x");
    EXPECT_FALSE(store().hasKey("none"));

    // No conversion takes place between types: the int 3 read as a float gives the caller's -1.0f,
    // not 3.0f, and the text is not parsed as a number.
    store().setInt("i", 3);
    store().setFloat("f", 2.5f);
    store().setString("s", "text");
    EXPECT_EQ(store().getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store().getString("i", "d"), "d");
    EXPECT_EQ(store().getInt("f", -1), -1);
    EXPECT_EQ(store().getInt("s", -1), -1);
    EXPECT_EQ(store().getFloat("s", -1.0f), -1.0f);

    // Rewriting a key with another type replaces it.
    store().setString("i", "now text");
    EXPECT_EQ(store().getInt("i", -1), -1);
    EXPECT_EQ(store().getString("i"), "now text");
}

TEST_P(KeyValueStoreTest, ValuesSurviveARestartExactly) {
    // These are the floats that a detour through decimal text or a numeric comparison would lose:
    // the sign of zero, the smallest denormal, the largest finite value, an infinity and NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            nan};
    for (size_t i = 0; i < std::size(floats); ++i) store().setFloat("f" + std::to_string(i), floats[i]);
    store().setInt("min", std::numeric_limits<int32_t>::min());
    store().setInt("max", std::numeric_limits<int32_t>::max());
    // The explicit length carries the string past its embedded NUL, where a constructor given only
    // the pointer would stop. The bytes after it are not valid UTF-8, and the quotes would break a
    // statement built by pasting text together.
    const std::string awkward(
        "nul\0inside \xff\xfe and \xd0\x9a\xd0\xbe\xd1\x82 'quote\" ; DROP TABLE prefs; --", 52);
    store().setString("s", awkward);
    store().setString("", "empty key");
    store().setString(awkward, "awkward key");
    store().setString("empty", "");

    auto back = restart();
    for (size_t i = 0; i < std::size(floats); ++i) {
        const std::string key = "f" + std::to_string(i);
        // Checked first, so that a lost key shows up as missing and not as a puzzling 99.0f.
        ASSERT_TRUE(back->hasKey(key)) << key;
        EXPECT_EQ(bitsOf(back->getFloat(key, 99.0f)), bitsOf(floats[i])) << key;
    }
    EXPECT_EQ(back->getInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(back->getInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(back->getString("s"), awkward);
    EXPECT_EQ(back->getString(""), "empty key");
    EXPECT_EQ(back->getString(awkward), "awkward key");
    // An empty string is a stored value, different from a missing key: the read must give ""
    // although a default is offered.
    ASSERT_TRUE(back->hasKey("empty"));
    EXPECT_EQ(back->getString("empty", "default"), "");
    // Eight floats plus min, max, s, the empty key, the awkward key and "empty" make 14, so
    // nothing was dropped, merged or added.
    EXPECT_EQ(back->all().size(), std::size(floats) + 6);
}

TEST_P(KeyValueStoreTest, DeletesAndEraseAllReachTheSave) {
    store().setInt("a", 1);
    store().setInt("b", 2);
    store().setInt("c", 3);
    // Puts the three keys in the save first; otherwise the deletions would only cancel writes that
    // were still pending.
    ASSERT_TRUE(store().commit());

    store().deleteKey("a");
    store().deleteAll();
    store().setInt("c", 30);  // written after the erase, so it stays
    EXPECT_FALSE(store().hasKey("b"));
    EXPECT_EQ(store().getInt("c"), 30);

    auto back = restart();
    EXPECT_EQ(back->all(), (std::map<std::string, StoredValue>{{"c", 30}}));
}

TEST_P(KeyValueStoreTest, PendingChangesFollowWritesAndCommits) {
    EXPECT_FALSE(store().hasPendingChanges());
    store().setInt("a", 1);
    EXPECT_TRUE(store().hasPendingChanges());
    ASSERT_TRUE(store().commit());
    EXPECT_FALSE(store().hasPendingChanges());

    store().setInt("a", 1);  // the same value again is no change
    EXPECT_FALSE(store().hasPendingChanges());
    // Commits positive zero first, so the next write differs from the saved value in its sign bit
    // alone.
    store().setFloat("z", 0.0f);
    ASSERT_TRUE(store().commit());
    store().setFloat("z", -0.0f);  // equal as numbers, but not the same value
    EXPECT_TRUE(store().hasPendingChanges());
    ASSERT_TRUE(store().commit());

    store().deleteAll();
    EXPECT_TRUE(store().hasPendingChanges());
    EXPECT_TRUE(store().commit());
    EXPECT_TRUE(store().commit());  // nothing left to write is still a success
}

TEST_P(KeyValueStoreTest, AllListsKeysSorted) {
    store().setString("b", "2");
    store().setInt("a", 1);
    store().setFloat("C", 3.0f);
    std::vector<std::string> keys;
    // The order is by character code, so the capital "C" comes before "a"; the order of writing
    // (b, a, C) plays no part.
    for (const auto& [k, v] : store().all()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"C", "a", "b"}));
}

// The factory's name becomes the suffix of the test name, so names must be unique and limited to
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest, ::testing::ValuesIn(storeFactories()),
                         [](const auto& info) { return info.param.name; });

TEST(MemoryKeyValueStore, AFailedCommitKeepsEverythingPending) {
    MemoryKeyValueStore store({{"kept", 1}});
    store.setInt("a", 1);
    store.setCommitFails(true);
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_FALSE(store.committed().count("a"));
    // Erases while the write of "a" is still waiting from the failed commit. The later success
    // must therefore save neither "a" nor the original "kept", only the "b" written after the
    // erase.
    store.deleteAll();
    store.setInt("b", 2);
    EXPECT_FALSE(store.commit());

    store.setCommitFails(false);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.committed(), (std::map<std::string, StoredValue>{{"b", 2}}));
    // Three commits were tried, but the two failures do not count.
    EXPECT_EQ(store.commitCount(), 1);
}

}  // namespace
}  // namespace pawvilla
