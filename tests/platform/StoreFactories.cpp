/*
 * Pairs each store implementation with a way to make an empty one and a way to find its committed
 * data again in a new object. The memory entry copies that data out of the old store, while the
 * SQLite entry carries over only the path and reads the file.
 */
#include "tests/platform/StoreFactories.h"

#include <gtest/gtest.h>

#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

std::unique_ptr<KeyValueStore> openSqlite(const std::string& path, SaveStatus expected) {
    auto r = SqliteKeyValueStore::open(path);
    EXPECT_EQ(r.status.code, expected) << r.status.message;
    return std::move(r.store);
}

}  // namespace

std::vector<StoreFactory> storeFactories() {
    std::vector<StoreFactory> out;
    out.push_back({"Memory", [] { return std::make_unique<MemoryKeyValueStore>(); },
                   [](std::unique_ptr<KeyValueStore>& s) {
                       return std::make_unique<MemoryKeyValueStore>(
                           dynamic_cast<MemoryKeyValueStore&>(*s).committed());
                   }});
    out.push_back({"Sqlite",
                   [] {
                       static TempDir dir;
                       // Numbers the files save1.db, save2.db and so on, so each call gets a new
                       // path and Created holds.
                       static int n = 0;
                       return openSqlite(dir.file("save" + std::to_string(++n) + ".db"), SaveStatus::Created);
                   },
                   [](std::unique_ptr<KeyValueStore>& s) {
                       // Copied before reset() destroys the store that owns it.
                       const std::string path = dynamic_cast<SqliteKeyValueStore&>(*s).path();
                       s.reset();
                       return openSqlite(path, SaveStatus::Opened);
                   }});
    return out;
}

}  // namespace pawvilla
