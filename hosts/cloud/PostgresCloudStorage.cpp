/*
 * Keeps accounts, sessions, attempt counts and documents in PostgreSQL through a small pool of
 * connections. Each operation makes a Lease, which takes a connection or waits for one, runs its
 * SQL through Lease::run and gives the connection back when it goes out of scope. Outside the
 * constructor an operation is a single statement, so the database itself makes it atomic, also
 * between services. Any failed statement becomes a StorageError.
 */
#include "hosts/cloud/PostgresCloudStorage.h"

#include <libpq-fe.h>

#include <cstdlib>

namespace pawvilla::cloud {
namespace {

// Every start runs this again, hence IF NOT EXISTS throughout. The constructor splits the text at
// each semicolon, so none may stand inside a literal or a comment here. The primary keys on name,
// key and path are what the ON CONFLICT clauses below rely on.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    name TEXT PRIMARY KEY,
    user_id TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    created_at BIGINT NOT NULL
);
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    expires_at BIGINT NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires_at);
CREATE TABLE IF NOT EXISTS signin_attempts (
    key TEXT PRIMARY KEY,
    window_start BIGINT NOT NULL,
    count INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS documents (
    path TEXT PRIMARY KEY,
    value TEXT NOT NULL,
    version BIGINT NOT NULL
);
)sql";

// The answer of one statement; cleared when it goes.
class Result {
public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    int rows() const { return PQntuples(r_); }
    std::string text(int row, int column) const { return PQgetvalue(r_, row, column); }
    // Results are asked for in text form, so numbers arrive as decimal digits.
    std::int64_t integer(int row, int column) const {
        return std::strtoll(PQgetvalue(r_, row, column), nullptr, 10);
    }
    // PQcmdTuples gives the count as text, and an empty string for statements that have none,
    // which reads as 0.
    int affected() const { return std::atoi(PQcmdTuples(r_)); }

private:
    PGresult* r_;
};

}  // namespace

// One connection borrowed from the pool for one operation; a connection that broke is closed
// instead of being given back.
class PostgresCloudStorage::Lease {
public:
    // May block until another operation ends. When take() throws, the destructor does not run, so
    // nothing is given back that was never taken.
    explicit Lease(PostgresCloudStorage& owner) : owner_(owner), connection_(owner.take()) {}
    // A statement the server refused leaves the connection usable and it returns to the pool; only
    // a lost connection counts as broken.
    ~Lease() { owner_.giveBack(connection_, PQstatus(connection_) != CONNECTION_OK); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    // Runs one statement with its parameters bound (never pasted into the SQL).
    std::unique_ptr<Result> run(const char* sql, const std::vector<std::string>& params) {
        // These pointers refer into `params`, which has to stay unchanged until PQexecParams
        // returns.
        std::vector<const char*> values;
        values.reserve(params.size());
        for (const auto& p : params) values.push_back(p.c_str());
        // The null type list lets the server infer each parameter's type from its place in the
        // SQL, so numbers can be passed as text. The last 0 asks for text results. PQexecParams
        // takes one statement per call.
        PGresult* r =
            PQexecParams(connection_, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            // The message belongs to the result, so it is copied before PQclear frees it.
            const std::string why = PQresultErrorMessage(r);
            PQclear(r);
            throw StorageError("PostgreSQL: " + why);
        }
        return std::make_unique<Result>(r);
    }

private:
    PostgresCloudStorage& owner_;
    pg_conn* connection_;
};

PostgresCloudStorage::PostgresCloudStorage(std::string conninfo, size_t maxConnections)
    : conninfo_(std::move(conninfo)), maxConnections_(maxConnections < 1 ? 1 : maxConnections) {
    // The Lease lives inside the try block, so by the time the handler runs its connection is
    // already back in idle_ or closed.
    try {
        Lease lease(*this);
        // Services starting together must not race on creating the tables: one at a time.
        lease.run("BEGIN", {});
        // The lock lasts until the transaction ends, so it has to come after BEGIN and holds until
        // COMMIT. It works only while every service uses the same number.
        lease.run("SELECT pg_advisory_xact_lock(7261746)", {});
        // Cuts the schema at its semicolons because run() takes one statement at a time. The
        // newline left after the last semicolon is skipped as blank.
        for (const char* part = kSchema; *part;) {
            const char* end = part;
            while (*end && *end != ';') ++end;
            const std::string statement(part, end);
            if (statement.find_first_not_of(" \n") != std::string::npos) lease.run(statement.c_str(), {});
            // Steps over the semicolon, but stays on the closing NUL so that the loop ends there.
            part = *end ? end + 1 : end;
        }
        lease.run("COMMIT", {});
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the connections
        // are closed here.
        for (pg_conn* c : idle_) PQfinish(c);
        idle_.clear();
        throw;
    }
}

// Closes only the connections lying idle, so every operation must have ended before the storage is
// destroyed.
PostgresCloudStorage::~PostgresCloudStorage() {
    for (pg_conn* c : idle_) PQfinish(c);
}

pg_conn* PostgresCloudStorage::connect() {
    // libpq normally returns an object even when connecting failed; it holds the error text and
    // still has to be freed with PQfinish, after the text is copied.
    pg_conn* c = PQconnectdb(conninfo_.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        // libpq's message names the host and the reason, never the password.
        const std::string why = PQerrorMessage(c);
        PQfinish(c);
        throw StorageError("cannot connect to PostgreSQL: " + why);
    }
    return c;
}

// Lends an idle connection if there is one, otherwise opens a new one while fewer than
// maxConnections_ exist, otherwise waits. open_ counts the idle, the lent and those still being
// connected: with a limit of 8, six lent and two connecting make a ninth caller wait.
pg_conn* PostgresCloudStorage::take() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !idle_.empty() || open_ < maxConnections_; });
    if (!idle_.empty()) {
        pg_conn* c = idle_.back();
        idle_.pop_back();
        return c;
    }
    // The place is claimed before the lock is released, so other callers cannot go past the limit
    // while this one connects. Connecting can be slow and must not hold up those who give
    // connections back.
    ++open_;
    lock.unlock();
    try {
        return connect();
    } catch (...) {
        // Gives up the claimed place and wakes one waiter, which may now try to connect itself.
        // Without this each failure would shrink the pool for good.
        std::lock_guard again(mutex_);
        --open_;
        freed_.notify_one();
        throw;
    }
}

void PostgresCloudStorage::giveBack(pg_conn* connection, bool broken) {
    std::lock_guard lock(mutex_);
    if (broken) {
        PQfinish(connection);
        --open_;
    } else {
        idle_.push_back(connection);
    }
    // Either way one waiter can go on: with the idle connection, or with the place a closed one
    // left.
    freed_.notify_one();
}

std::optional<StoredAccount> PostgresCloudStorage::findAccount(const std::string& name) {
    Lease lease(*this);
    auto r = lease.run("SELECT user_id, password_hash FROM accounts WHERE name = $1", {name});
    if (r->rows() == 0) return std::nullopt;
    return StoredAccount{r->text(0, 0), r->text(0, 1)};
}

bool PostgresCloudStorage::createAccount(const std::string& name, const StoredAccount& account,
                                         std::int64_t now) {
    Lease lease(*this);
    auto r = lease.run(
        "INSERT INTO accounts (name, user_id, password_hash, created_at) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (name) DO NOTHING",
        {name, account.userId, account.passwordHash, std::to_string(now)});
    // No row is affected when the name is taken. The conflict clause covers only the name, so a
    // user id already in use throws StorageError instead.
    return r->affected() == 1;
}

void PostgresCloudStorage::addSession(const std::string& tokenHash, const std::string& userId,
                                      std::int64_t expiresAt) {
    Lease lease(*this);
    lease.run("INSERT INTO sessions (token_hash, user_id, expires_at) VALUES ($1, $2, $3)",
              {tokenHash, userId, std::to_string(expiresAt)});
}

std::optional<StoredSession> PostgresCloudStorage::findSession(const std::string& tokenHash,
                                                               std::int64_t now) {
    Lease lease(*this);
    // A session that expires at 1000 is found at 999 but no longer at 1000, the same limit at
    // which removeExpiredSessions deletes it.
    auto r = lease.run("SELECT user_id, expires_at FROM sessions WHERE token_hash = $1 AND expires_at > $2",
                       {tokenHash, std::to_string(now)});
    if (r->rows() == 0) return std::nullopt;
    return StoredSession{r->text(0, 0), r->integer(0, 1)};
}

void PostgresCloudStorage::extendSession(const std::string& tokenHash, std::int64_t expiresAt) {
    Lease lease(*this);
    // An unknown token matches no row and passes silently.
    lease.run("UPDATE sessions SET expires_at = $1 WHERE token_hash = $2",
              {std::to_string(expiresAt), tokenHash});
}

void PostgresCloudStorage::removeExpiredSessions(std::int64_t now) {
    Lease lease(*this);
    lease.run("DELETE FROM sessions WHERE expires_at <= $1", {std::to_string(now)});
}

int PostgresCloudStorage::countAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds) {
    Lease lease(*this);
    // Inserting, counting and restarting happen in one statement, so attempts made at once are all
    // counted. With now 10000 and a window of 900 seconds, $3 is 9100: a window begun at 9100
    // restarts with count 1, while one begun at 9101 keeps its start and adds 1. Both CASE
    // expressions see the row as it was before the update.
    auto r = lease.run(
        "INSERT INTO signin_attempts (key, window_start, count) VALUES ($1, $2, 1) "
        "ON CONFLICT (key) DO UPDATE SET "
        "count = CASE WHEN signin_attempts.window_start <= $3 THEN 1 ELSE signin_attempts.count + 1 END, "
        "window_start = CASE WHEN signin_attempts.window_start <= $3 THEN $2 ELSE "
        "signin_attempts.window_start END "
        "RETURNING count",
        {key, std::to_string(now), std::to_string(now - windowSeconds)});
    if (r->rows() != 1) throw StorageError("PostgreSQL: the attempt count was not returned");
    return int(r->integer(0, 0));
}

StoredDocument PostgresCloudStorage::readDocument(const std::string& path) {
    Lease lease(*this);
    auto r = lease.run("SELECT value, version FROM documents WHERE path = $1", {path});
    // The empty answer has no text and version 0, the very version writeDocument expects for a
    // first write.
    if (r->rows() == 0) return {};
    return StoredDocument{r->text(0, 0), r->integer(0, 1)};
}

std::optional<std::int64_t> PostgresCloudStorage::writeDocument(const std::string& path,
                                                                const std::string& json,
                                                                std::int64_t expectedVersion) {
    Lease lease(*this);
    std::unique_ptr<Result> r;
    // The version is checked by the statement that writes, so no other write can slip in between.
    // If two callers both send version 4, the first stores 5 and the second then matches no row
    // and gets none. Version 0 only inserts and never replaces a document.
    if (expectedVersion == 0)
        r = lease.run(
            "INSERT INTO documents (path, value, version) VALUES ($1, $2, 1) ON CONFLICT (path) DO NOTHING",
            {path, json});
    else
        r = lease.run(
            "UPDATE documents SET value = $1, version = version + 1 WHERE path = $2 AND version = $3",
            {json, path, std::to_string(expectedVersion)});
    if (r->affected() != 1) return std::nullopt;
    return expectedVersion + 1;
}

}  // namespace pawvilla::cloud
