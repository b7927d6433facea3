#pragma once
// The service's storage in one SQLite file: the default, for one machine. Several services may
// share the file (WAL, a busy timeout); within one service a single connection is shared under
// a lock.
#include <mutex>

#include "hosts/cloud/CloudStorage.h"

struct sqlite3;

namespace pawvilla::cloud {

class SqliteCloudStorage : public CloudStorage {
public:
    // Opens (creating when missing) the file and its tables. Throws StorageError.
    explicit SqliteCloudStorage(const std::string& path);
    ~SqliteCloudStorage() override;
    SqliteCloudStorage(const SqliteCloudStorage&) = delete;
    SqliteCloudStorage& operator=(const SqliteCloudStorage&) = delete;

    std::optional<StoredAccount> findAccount(const std::string& name) override;
    bool createAccount(const std::string& name, const StoredAccount& account, std::int64_t now) override;
    void addSession(const std::string& tokenHash, const std::string& userId, std::int64_t expiresAt) override;
    std::optional<StoredSession> findSession(const std::string& tokenHash, std::int64_t now) override;
    void extendSession(const std::string& tokenHash, std::int64_t expiresAt) override;
    void removeExpiredSessions(std::int64_t now) override;
    int countAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds) override;
    StoredDocument readDocument(const std::string& path) override;
    std::optional<std::int64_t> writeDocument(const std::string& path, const std::string& json,
                                              std::int64_t expectedVersion) override;

private:
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace pawvilla::cloud
