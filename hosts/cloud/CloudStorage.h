#pragma once
// Where the cloud service keeps everything: accounts, sessions, sign-in attempt counts and the
// players' documents. The service itself holds nothing between requests, so several services can
// answer beside one database; every operation here is atomic on its own. Failures of the
// database throw StorageError (the service answers 503 and nothing is half-done).
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace pawvilla::cloud {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StoredAccount {
    std::string userId;
    std::string passwordHash;  // Argon2id, in libsodium's string form
};

struct StoredSession {
    std::string userId;
    std::int64_t expiresAt = 0;  // Unix seconds
};

struct StoredDocument {
    std::optional<std::string> json;  // none while the location was never written
    std::int64_t version = 0;         // 0 while never written; +1 on every write
};

class CloudStorage {
public:
    virtual ~CloudStorage() = default;

    virtual std::optional<StoredAccount> findAccount(const std::string& name) = 0;
    // False when the name is taken (by another service that created it meanwhile, say).
    virtual bool createAccount(const std::string& name, const StoredAccount& account, std::int64_t now) = 0;

    // Sessions are kept by the hash of their token only.
    virtual void addSession(const std::string& tokenHash, const std::string& userId,
                            std::int64_t expiresAt) = 0;
    // The session while it has not expired at `now`.
    virtual std::optional<StoredSession> findSession(const std::string& tokenHash, std::int64_t now) = 0;
    virtual void extendSession(const std::string& tokenHash, std::int64_t expiresAt) = 0;
    virtual void removeExpiredSessions(std::int64_t now) = 0;

    // Counts one attempt under `key` and returns how many there were in the current window of
    // `windowSeconds` (a window starts with its first attempt).
    virtual int countAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds) = 0;

    virtual StoredDocument readDocument(const std::string& path) = 0;
    // Writes when the stored version is `expectedVersion` (0: only while never written) and
    // returns the new version; none when the stored version is another (a stale write).
    virtual std::optional<std::int64_t> writeDocument(const std::string& path, const std::string& json,
                                                      std::int64_t expectedVersion) = 0;
};

// "sqlite:FILE" or "postgresql://..." (also "postgres://" and libpq's "key=value" form after
// "postgresql:"). Throws StorageError when the database cannot be opened or prepared.
std::shared_ptr<CloudStorage> openCloudStorage(const std::string& address);

}  // namespace pawvilla::cloud
