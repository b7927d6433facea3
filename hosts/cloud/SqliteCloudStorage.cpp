/*
 * Keeps accounts, sessions, attempt counts and documents in one SQLite file over a single
 * connection. Each operation locks mutex_, builds a Statement that prepares the SQL and binds its
 * values, steps it and reads the columns. The lock is declared before the Statement, so the
 * statement is finalized while the lock is still held. SQLite's errors come out as StorageError.
 */
#include "hosts/cloud/SqliteCloudStorage.h"

#include <sqlite3.h>

#include <variant>
#include <vector>

namespace pawvilla::cloud {
namespace {

using Value = std::variant<std::int64_t, std::string>;

// Run on every start, so each statement must do no harm to tables that already exist. The primary
// keys on name, key and path are what the ON CONFLICT clauses below rely on.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    name TEXT PRIMARY KEY,
    user_id TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires_at);
CREATE TABLE IF NOT EXISTS signin_attempts (
    key TEXT PRIMARY KEY,
    window_start INTEGER NOT NULL,
    count INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS documents (
    path TEXT PRIMARY KEY,
    value TEXT NOT NULL,
    version INTEGER NOT NULL
);
)sql";

// One prepared statement with its parameters bound; finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, const std::vector<Value>& params) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) fail("prepare");
        for (size_t i = 0; i < params.size(); ++i) {
            // SQLite numbers its parameters from 1, the vector from 0.
            const int at = int(i + 1);
            int rc;
            if (const auto* n = std::get_if<std::int64_t>(&params[i]))
                rc = sqlite3_bind_int64(stmt_, at, *n);
            else {
                const std::string& s = std::get<std::string>(params[i]);
                // SQLITE_TRANSIENT makes SQLite take its own copy. The callers pass a temporary
                // list that is gone before step() runs, so a borrowed pointer would dangle.
                rc = sqlite3_bind_text(stmt_, at, s.data(), int(s.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK) fail("bind");
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while a row is there.
    bool step() {
        // Statements that return no rows need one step() as well: it is what executes them, and it
        // then answers false.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        fail("step");
    }
    std::string text(int column) {
        // The text is fetched before its length because sqlite3_column_bytes reports the size of
        // the converted text. The pointer lasts only until the next step or finalize, so the value
        // is copied out. NULL becomes an empty string.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    std::int64_t integer(int column) { return sqlite3_column_int64(stmt_, column); }

private:
    // Being noreturn lets step() end without a return value after calling it.
    [[noreturn]] void fail(const char* what) {
        throw StorageError(std::string("SQLite ") + what + ": " + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

// Opens the file, sets the waiting time, then creates what is missing. Each failure closes the
// handle before throwing, since the destructor does not run for an object that was never fully
// constructed.
SqliteCloudStorage::SqliteCloudStorage(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that carries the error text, so the text is
        // copied before closing. The handle is null only when memory ran out.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StorageError("cannot open the SQLite database " + path + ": " + why);
    }
    // Other services on the same file wait for each other instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
    char* error = nullptr;
    // WAL lets readers go on while one connection writes. With synchronous=NORMAL a power cut may
    // lose the latest commits but does not damage the database.
    const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") + kSchema;
    if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown error";
        // sqlite3_exec allocates this message, so it is freed here once copied.
        sqlite3_free(error);
        sqlite3_close(db_);
        db_ = nullptr;
        throw StorageError("cannot prepare the SQLite database " + path + ": " + why);
    }
}

SqliteCloudStorage::~SqliteCloudStorage() {
    sqlite3_close(db_);
}

std::optional<StoredAccount> SqliteCloudStorage::findAccount(const std::string& name) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT user_id, password_hash FROM accounts WHERE name = ?", {name});
    // No row means that the name is unknown; any other trouble throws from step().
    if (!s.step()) return std::nullopt;
    return StoredAccount{s.text(0), s.text(1)};
}

bool SqliteCloudStorage::createAccount(const std::string& name, const StoredAccount& account,
                                       std::int64_t now) {
    std::lock_guard lock(mutex_);
    Statement s(db_,
                "INSERT INTO accounts (name, user_id, password_hash, created_at) VALUES (?, ?, ?, ?) "
                "ON CONFLICT (name) DO NOTHING",
                {name, account.userId, account.passwordHash, now});
    s.step();
    // The count belongs to the connection's last finished write, so it must be read before the
    // lock is released, or another thread's write could replace it. It is 0 when the name was
    // taken.
    return sqlite3_changes(db_) == 1;
}

void SqliteCloudStorage::addSession(const std::string& tokenHash, const std::string& userId,
                                    std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "INSERT INTO sessions (token_hash, user_id, expires_at) VALUES (?, ?, ?)",
                {tokenHash, userId, expiresAt});
    // A token hash that is already stored breaks the primary key, and step() throws.
    s.step();
}

std::optional<StoredSession> SqliteCloudStorage::findSession(const std::string& tokenHash, std::int64_t now) {
    std::lock_guard lock(mutex_);
    // The limit is exclusive: a session with expires_at 1000 is found at 999 but not at 1000, when
    // removeExpiredSessions may delete it.
    Statement s(db_, "SELECT user_id, expires_at FROM sessions WHERE token_hash = ? AND expires_at > ?",
                {tokenHash, now});
    if (!s.step()) return std::nullopt;
    return StoredSession{s.text(0), s.integer(1)};
}

void SqliteCloudStorage::extendSession(const std::string& tokenHash, std::int64_t expiresAt) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "UPDATE sessions SET expires_at = ? WHERE token_hash = ?", {expiresAt, tokenHash});
    // Changes nothing, and reports nothing, when no session has this hash.
    s.step();
}

void SqliteCloudStorage::removeExpiredSessions(std::int64_t now) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "DELETE FROM sessions WHERE expires_at <= ?", {now});
    s.step();
}

// Starts a window with count 1 for a new key, or updates the existing row in the same statement,
// so services sharing the file cannot lose an attempt between a read and a write. With now 5000
// and windowSeconds 900 the limit ?3 is 4100: a window begun at 4100 starts over at 5000 with
// count 1, while one begun at 4101 stays and its count grows.
int SqliteCloudStorage::countAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds) {
    std::lock_guard lock(mutex_);
    // Every SET expression reads the row as it was, so both see the old window start.
    Statement s(
        db_,
        "INSERT INTO signin_attempts (key, window_start, count) VALUES (?1, ?2, 1) "
        "ON CONFLICT (key) DO UPDATE SET "
        "count = CASE WHEN signin_attempts.window_start <= ?3 THEN 1 ELSE signin_attempts.count + 1 END, "
        "window_start = CASE WHEN signin_attempts.window_start <= ?3 THEN ?2 "
        "ELSE signin_attempts.window_start END "
        "RETURNING count",
        {key, now, now - windowSeconds});
    // RETURNING gives a row for the insert and for the update alike, so a missing row is treated
    // as an error.
    if (!s.step()) throw StorageError("SQLite: the attempt count was not returned");
    return int(s.integer(0));
}

StoredDocument SqliteCloudStorage::readDocument(const std::string& path) {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT value, version FROM documents WHERE path = ?", {path});
    // Never written: no text and version 0, which a caller can pass on to writeDocument to create
    // the document.
    if (!s.step()) return {};
    return StoredDocument{s.text(0), s.integer(1)};
}

std::optional<std::int64_t> SqliteCloudStorage::writeDocument(const std::string& path,
                                                              const std::string& json,
                                                              std::int64_t expectedVersion) {
    std::lock_guard lock(mutex_);
    // Version 0 may only create: an existing path is left as it is. Any other version has to match
    // the stored one inside the UPDATE itself, so of two writers that both read version 7, one
    // stores 8 and the other changes nothing.
    if (expectedVersion == 0) {
        Statement s(
            db_,
            "INSERT INTO documents (path, value, version) VALUES (?, ?, 1) ON CONFLICT (path) DO NOTHING",
            {path, json});
        s.step();
    } else {
        Statement s(db_,
                    "UPDATE documents SET value = ?, version = version + 1 WHERE path = ? AND version = ?",
                    {json, path, expectedVersion});
        s.step();
    }
    // Still under the lock, so this is the count of the statement just run. Zero means the write
    // was stale.
    if (sqlite3_changes(db_) != 1) return std::nullopt;
    return expectedVersion + 1;
}

}  // namespace pawvilla::cloud
