#pragma once
// The service's storage in PostgreSQL, for more players than one machine holds: any number of
// services answer beside one database. Each service keeps a few connections and lends one to
// each operation.
#include <condition_variable>
#include <mutex>
#include <vector>

#include "hosts/cloud/CloudStorage.h"

struct pg_conn;

namespace pawvilla::cloud {

class PostgresCloudStorage : public CloudStorage {
public:
    // `conninfo`: a libpq connection string or URI. Connects once and prepares the tables;
    // throws StorageError when it cannot.
    explicit PostgresCloudStorage(std::string conninfo, size_t maxConnections = 8);
    ~PostgresCloudStorage() override;
    PostgresCloudStorage(const PostgresCloudStorage&) = delete;
    PostgresCloudStorage& operator=(const PostgresCloudStorage&) = delete;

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

    class Lease;

private:
    pg_conn* take();
    void giveBack(pg_conn* connection, bool broken);
    pg_conn* connect();

    std::string conninfo_;
    size_t maxConnections_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<pg_conn*> idle_;
    size_t open_ = 0;
};

}  // namespace pawvilla::cloud
