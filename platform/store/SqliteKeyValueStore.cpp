/*
 * Keeps the save in one SQLite table, prefs, which is read whole into memory at opening and only
 * written after that. SqliteKeyValueStore::open sends a missing file to create and a reader
 * without write access to openReadOnly; other files are checked, loaded and, for a writer,
 * prepared, in that order. Only a corrupt file is moved aside and replaced, and only for a writer.
 * persist writes each batch of changes in one transaction. A writer holds the SaveLock from before
 * the database is opened until after it is closed.
 */
#include "platform/store/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/Log.h"
#include "platform/store/SaveLock.h"

namespace pawvilla {
namespace {

// Value types as stored in the `type` column. Never renumber: saves on disk rely on them.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;
// Stored as user_version by prepareForWriting while that is still 0; a file with another number
// keeps it.
constexpr int kSchemaVersion = 1;

// The companions SQLite may keep next to a database; they belong to it and move with it.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// The kind decides what becomes of the file: a writer moves a Corrupt one aside and starts anew,
// while the others are refused and stay where they are.
enum class Fault { Corrupt, Busy, Access, Foreign, Other };

// The detail is a copy of SQLite's text, so it can still be shown after the connection it came
// from is closed.
struct Failure {
    Fault kind;
    std::string detail;
};

// The low byte is the primary code. openDatabase turns on extended codes, so a stale snapshot
// arrives as 517, and 517 & 0xff = 5, which is SQLITE_BUSY. A code outside the list becomes Other,
// as it does not prove that the file is damaged.
Fault classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return Fault::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Fault::Busy;
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return Fault::Access;
        default:
            return Fault::Other;
    }
}

// Call it before anything else uses the connection, since sqlite3_errmsg describes the latest
// call. Without a handle there is only the general text for rc.
Failure failure(sqlite3* db, int rc) {
    return {classify(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// lstat does not follow links, so a symbolic link that points nowhere still counts as a taken
// name.
bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// "saves/save.db" gives "saves", "/save.db" gives "/" and "save.db" gives ".".
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Renames without ever replacing an existing file.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors mean that the flag is not supported. The rest, EEXIST among them, go
    // back to the caller with errno untouched.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // File systems without that flag: a hard link fails when the target exists.
    if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str());
    if (errno == EEXIST) return -1;
    // Hard links do not work here either, so the target is looked up before a plain rename. errno
    // is set by hand so that moveAside goes on to the next name, as it does after the other two
    // ways.
    if (exists(to)) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

// Moves the database at `path` and its companions to a name that did not exist, e.g.
// "save.db.corrupt-20261223-103000" (then "-2", "-3", ...). Returns the new name of the main
// file, or an error text. Nothing is ever deleted or overwritten.
std::optional<std::string> moveAside(const std::string& path, std::string& error) {
    char stamp[32];
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".corrupt-" + stamp;

    for (int n = 1; n < 10000; ++n) {
        const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        // A name is free only if its companions are free too: a database put beside a strange
        // "-wal" file would be paired with that log when opened.
        bool taken = exists(target);
        for (const char* c : kCompanions) taken = taken || exists(target + c);
        if (taken) continue;
        // create also comes here when only stray journals exist. Then just the companions are
        // renamed, and the returned name is the prefix they share.
        if (exists(path) && renameNoReplace(path, target) != 0) {
            // The name was taken after the check above, so the next number is tried.
            if (errno == EEXIST) continue;
            error = "could not rename " + path + ": " + std::strerror(errno);
            return std::nullopt;
        }
        // The companions keep their endings, so SQLite still finds the log of the kept database
        // under its new name.
        for (const char* c : kCompanions) {
            if (exists(path + c) && renameNoReplace(path + c, target + c) != 0) {
                error = "could not rename " + path + c + ": " + std::strerror(errno);
                return std::nullopt;
            }
        }
        return target;
    }
    error = "no free name to keep " + path + " under";
    return std::nullopt;
}

// Owns one prepared statement and finalizes it at the end of its scope, which has to come before
// sqlite3_close, as that refuses to close while statements are left. After a failed prepare stmt_
// is null, so check prepareResult before using get.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepareResult() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

std::optional<Failure> exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
    return std::nullopt;
}

// A pass over every page; catches files that are damaged past their header.
std::optional<Failure> checkIntegrity(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    if (check.prepareResult() != SQLITE_OK) return failure(db, check.prepareResult());
    std::vector<std::string> rows;
    int rc;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(check.get(), 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) return failure(db, rc);
    // A sound file answers with the single row "ok". Otherwise the rows describe the damage, and
    // the first one becomes the detail.
    if (rows.size() != 1 || rows[0] != "ok")
        return Failure{Fault::Corrupt, rows.empty() ? "integrity check gave no answer" : rows[0]};
    return std::nullopt;
}

// Ours are the files marked with our application id, and unmarked ones that are empty or hold
// only our table (saves made before the mark). Anything else belongs to another program.
std::optional<Failure> checkOurs(sqlite3* db) {
    Statement id(db, "PRAGMA application_id");
    if (id.prepareResult() != SQLITE_OK) return failure(db, id.prepareResult());
    int rc = sqlite3_step(id.get());
    if (rc != SQLITE_ROW) return failure(db, rc);
    const int32_t mark = sqlite3_column_int(id.get(), 0);
    if (mark == SqliteKeyValueStore::kApplicationId) return std::nullopt;
    // SQLite reports 0 for a file that was never marked, so only such a file goes on to the check
    // of its contents.
    if (mark != 0) return Failure{Fault::Foreign, "it is marked as another program's database"};

    // The underscore is escaped because LIKE takes it for any character; names that start with
    // "sqlite_" are SQLite's own. Indexes and views are listed as well as tables, so one of those
    // with another name also makes the file foreign. An empty database gives no rows and passes.
    Statement schema(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (schema.prepareResult() != SQLITE_OK) return failure(db, schema.prepareResult());
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
        const auto* name = sqlite3_column_text(schema.get(), 0);
        if (!name || std::strcmp(reinterpret_cast<const char*>(name), "prefs") != 0)
            return Failure{Fault::Foreign, std::string("it holds the table \"") +
                                               (name ? reinterpret_cast<const char*>(name) : "") +
                                               "\", which no Pawvilla save has"};
    }
    if (rc != SQLITE_DONE) return failure(db, rc);
    return std::nullopt;
}

// Serves new files and existing saves alike: the table, the version and the mark are each written
// only where they are missing.
std::optional<Failure> prepareForWriting(sqlite3* db) {
    // WAL keeps a killed process from ever leaving a half-written commit, and with NORMAL syncing
    // a commit needs no flush to disk, which matters at one commit per frame. A power cut may lose
    // the last moments of play but never breaks the file.
    std::string mode;
    {
        Statement wal(db, "PRAGMA journal_mode=WAL");
        if (wal.prepareResult() != SQLITE_OK) return failure(db, wal.prepareResult());
        int rc = sqlite3_step(wal.get());
        if (rc != SQLITE_ROW) return failure(db, rc);
        const auto* text = sqlite3_column_text(wal.get(), 0);
        mode = text ? reinterpret_cast<const char*>(text) : "";
    }
    // NORMAL syncing withstands a power cut only together with WAL, so any other mode gets FULL.
    if (auto f = exec(db, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL")) return f;
    if (auto f = exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs("
                      "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID"))
        return f;
    Statement version(db, "PRAGMA user_version");
    if (version.prepareResult() != SQLITE_OK) return failure(db, version.prepareResult());
    int rc = sqlite3_step(version.get());
    if (rc != SQLITE_ROW) return failure(db, rc);
    if (sqlite3_column_int(version.get(), 0) == 0) {
        const std::string set = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
        if (auto f = exec(db, set.c_str())) return f;
    }
    // Written only when missing: a save on a full disk must still open.
    Statement id(db, "PRAGMA application_id");
    if (id.prepareResult() != SQLITE_OK) return failure(db, id.prepareResult());
    rc = sqlite3_step(id.get());
    if (rc != SQLITE_ROW) return failure(db, rc);
    // open runs checkOurs first, so the id replaced here can only be 0, never another program's
    // mark.
    if (sqlite3_column_int(id.get(), 0) != SqliteKeyValueStore::kApplicationId) {
        const std::string mark =
            "PRAGMA application_id=" + std::to_string(SqliteKeyValueStore::kApplicationId);
        if (auto f = exec(db, mark.c_str())) return f;
    }
    return std::nullopt;
}

// The size is asked for after the data, so that it fits the form the data was fetched in. Using it
// keeps zero bytes inside a string, and a null pointer, which SQLite gives for an empty blob,
// becomes an empty string.
std::string bytesOf(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(static_cast<const char*>(data), size_t(size)) : std::string();
}

// Reads a row of key, type, value. When the type number and the stored form do not agree there is
// no value and no guess: type 0 with the text "12" reads as missing.
std::optional<StoredValue> decode(sqlite3_stmt* stmt) {
    const int type = sqlite3_column_int(stmt, 1);
    // Asked before the value is fetched, because fetching may convert it and the answer would then
    // no longer be reliable.
    const int storage = sqlite3_column_type(stmt, 2);
    switch (type) {
        case kTypeInt:
            if (storage == SQLITE_INTEGER) {
                sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
                // SQLite integers have 64 bits; 3000000000, for one, would turn into a different
                // number in the cast.
                if (v >= INT32_MIN && v <= INT32_MAX) return StoredValue(int32_t(v));
            }
            return std::nullopt;
        case kTypeFloat:
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
                return StoredValue(float(sqlite3_column_double(stmt, 2)));
            // The form in which persist stores a NaN: the four bytes of the float. They are copied
            // out, as a blob has no promised alignment.
            if (storage == SQLITE_BLOB && sqlite3_column_bytes(stmt, 2) == int(sizeof(float))) {
                float f;
                std::memcpy(&f, sqlite3_column_blob(stmt, 2), sizeof f);
                return StoredValue(f);
            }
            return std::nullopt;
        case kTypeString:
            if (storage == SQLITE_TEXT || storage == SQLITE_BLOB) return StoredValue(bytesOf(stmt, 2));
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// False for a database that is still empty. Without this question loadValues would fail on the
// missing table, and the empty file would be treated as corrupt.
bool hasPrefsTable(sqlite3* db) {
    Statement q(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'");
    return q.prepareResult() == SQLITE_OK && sqlite3_step(q.get()) == SQLITE_ROW;
}

std::optional<Failure> loadValues(sqlite3* db, std::map<std::string, StoredValue>& out) {
    Statement select(db, "SELECT key, type, value FROM prefs");
    // A table of that name with other columns is not one of our saves.
    if (select.prepareResult() != SQLITE_OK) {
        Failure f = failure(db, select.prepareResult());
        // SQLite reports a missing column with its general error, which classify makes Other. As
        // Corrupt, the file is kept aside and replaced by a new save; a busy or access fault keeps
        // its kind.
        if (f.kind == Fault::Other) f.kind = Fault::Corrupt;
        return f;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = bytesOf(select.get(), 0);
        if (auto v = decode(select.get())) {
            out[std::move(key)] = std::move(*v);
        } else {
            // Kept in the file (a later write replaces it), but it reads as missing.
            log::warning("save entry \"" + key + "\" has an unreadable value; it reads as missing");
        }
    }
    if (rc != SQLITE_DONE) return failure(db, rc);
    return std::nullopt;
}

// SQLite may hand back a handle even when opening fails, so a caller must close what it gets
// whatever rc says. The timeout makes SQLite wait for another connection's lock before it reports
// busy.
sqlite3* openDatabase(const std::string& path, int flags, int busyTimeoutMillis, int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (db) {
        sqlite3_busy_timeout(db, busyTimeoutMillis);
        sqlite3_extended_result_codes(db, 1);
    }
    return db;
}

SqliteKeyValueStore::OpenResult refused(SaveStatus code, std::string message) {
    SqliteKeyValueStore::OpenResult r;
    r.status.code = code;
    r.status.message = std::move(message);
    return r;
}

// Busy has to become InUse, because openSaveOrMemory tells the game by that code not to play the
// save at all.
SaveStatus statusFor(Fault kind) {
    switch (kind) {
        case Fault::Busy:
            return SaveStatus::InUse;
        case Fault::Access:
            return SaveStatus::Unwritable;
        case Fault::Foreign:
            return SaveStatus::Foreign;
        default:
            return SaveStatus::Failed;
    }
}

std::string describe(Fault kind, const std::string& path, const std::string& detail) {
    switch (kind) {
        case Fault::Busy:
            return "The save " + path + " is in use by another program (" + detail + ").";
        case Fault::Access:
            return "The save " + path + " cannot be written (" + detail + ").";
        case Fault::Foreign:
            return "The file " + path + " is not a Pawvilla save (" + detail +
                   "); it was left as it is. Choose another file for the save.";
        default:
            return "The save " + path + " could not be opened (" + detail + ").";
    }
}

// Takes the save's lock for a writer; on a refusal, says who holds it or why it could not be taken.
std::unique_ptr<SaveLock> lockSave(const std::string& path, SqliteKeyValueStore::OpenResult& refusal) {
    SaveLock::Result r = SaveLock::acquire(path);
    if (r.lock) return std::move(r.lock);
    // 0 means that nobody holds the lock and taking it failed for another reason. -1 means a
    // holder whose id could not be read, so the message leaves the pid out.
    if (r.heldBy != 0) {
        refusal = refused(SaveStatus::InUse,
                          "The save " + path + " is in use by another Pawvilla" +
                              (r.heldBy > 0 ? " (pid " + std::to_string(r.heldBy) + ")" : std::string()) +
                              "; close that game first.");
        refusal.status.heldBy = r.heldBy;
    } else {
        refusal = refused(SaveStatus::Unwritable,
                          "The save " + path + " cannot be opened for writing: " + r.error + ".");
    }
    return nullptr;
}

// What stands in the way of writing `path` (an existing file) in its folder, or 0.
int writeBlocker(const std::string& path, const std::string& folder) {
    if (access(path.c_str(), W_OK) != 0) return errno;
    // The folder matters as much as the file, since SQLite creates and removes its companions
    // there.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return errno;
    return 0;
}

}  // namespace

// Takes ownership of db, which may be null or a handle whose opening failed; the destructor copes
// with both.
SqliteKeyValueStore::SqliteKeyValueStore(std::string path, sqlite3* db, bool readOnly)
    : path_(std::move(path)), db_(db), readOnly_(readOnly) {}

// The statements go first, or the connection would not close. lock_ is a member and is released
// only after this body, so no other game can take the save while the database is still open.
SqliteKeyValueStore::~SqliteKeyValueStore() {
    for (auto* s : {begin_, commit_, rollback_, upsert_, remove_, clear_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

// Needs the prefs table, because SQLite checks table names while preparing; call it after
// prepareForWriting. BEGIN IMMEDIATE takes the write lock at once, so a busy database shows up
// before any change is made.
bool SqliteKeyValueStore::prepareWriters() {
    struct {
        sqlite3_stmt** target;
        const char* sql;
    } statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
    };
    // When one fails, those prepared before it stay in their members and are finalized by the
    // destructor.
    for (auto& s : statements)
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr) != SQLITE_OK)
            return false;
    return true;
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::create(const std::string& path,
                                                            const SaveOpenOptions& options,
                                                            std::unique_ptr<SaveLock> lock) {
    const std::string folder = folderOf(path);
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return refused(SaveStatus::Unwritable,
                       "Cannot create a save in " + folder + ": the folder does not exist.");
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return refused(SaveStatus::Unwritable,
                       "Cannot create a save in " + folder + ": " + std::strerror(errno) + ".");
    // open passes in the lock it already holds when it replaces a damaged save. Taking it again
    // would be refused, since flock treats a second open of the lock file as another holder, even
    // within one process.
    if (!lock) {
        OpenResult refusal;
        lock = lockSave(path, refusal);
        if (!lock) return refusal;
    }
    // A journal left without its database would be replayed into the new one and break it.
    bool strays = false;
    for (const char* c : kCompanions) strays = strays || exists(path + c);
    if (strays) {
        std::string error;
        auto kept = moveAside(path, error);
        if (!kept)
            return refused(SaveStatus::Unwritable, "Cannot create a save at " + path + ": " + error + ".");
        log::warning("journal files without their save were kept as " + *kept + "-*");
    }

    int rc;
    sqlite3* db =
        openDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options.busyTimeoutMillis, rc);
    // The store owns the handle before rc is looked at, so each return below closes it. The lock
    // moves in as well and is let go after the database is closed.
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path, db, false));
    store->lock_ = std::move(lock);
    if (rc != SQLITE_OK)
        return refused(SaveStatus::Unwritable, describe(Fault::Access, path, sqlite3_errstr(rc)));
    if (auto f = prepareForWriting(db)) {
        Fault kind = f->kind == Fault::Corrupt ? Fault::Other : f->kind;
        return refused(statusFor(kind), describe(kind, path, f->detail));
    }
    if (!store->prepareWriters())
        return refused(SaveStatus::Failed, describe(Fault::Other, path, sqlite3_errmsg(db)));
    OpenResult r;
    r.store = std::move(store);
    r.status.code = SaveStatus::Created;
    return r;
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::open(const std::string& path,
                                                          const SaveOpenOptions& options) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        // Only ENOENT shows that there is no save. With any other error, such as a folder that may
        // not be searched, one may well exist, and starting a new one would be wrong.
        if (errno != ENOENT)
            return refused(options.readOnly ? SaveStatus::Unreadable : SaveStatus::Unwritable,
                           "Cannot reach the save " + path + ": " + std::strerror(errno) + ".");
        // A reader never creates a file.
        if (options.readOnly) return refused(SaveStatus::Missing, "no save at " + path);
        return create(path, options, nullptr);
    }
    if (!S_ISREG(st.st_mode))
        return refused(options.readOnly ? SaveStatus::Unreadable : SaveStatus::Failed,
                       "The save " + path + " is not a file.");

    const std::string folder = folderOf(path);
    // A save that is merely out of reach is not damaged: say so, and leave it alone.
    if (access(path.c_str(), R_OK) != 0)
        return refused(options.readOnly ? SaveStatus::Unreadable : SaveStatus::Unwritable,
                       "Cannot read the save " + path + ": " + std::strerror(errno) + ".");
    const int blocker = writeBlocker(path, folder);
    const bool writable = blocker == 0;
    if (!options.readOnly && !writable) {
        // Asked again only to word the message; the reason itself was kept in blocker, because
        // this call may change errno.
        const bool fileWritable = access(path.c_str(), W_OK) == 0;
        return refused(SaveStatus::Unwritable,
                       fileWritable ? "Cannot write to the folder " + folder + " of the save " + path + ": " +
                                          std::strerror(blocker) + "."
                                    : "Cannot write the save " + path + ": " + std::strerror(blocker) + ".");
    }
    if (options.readOnly && !writable) return openReadOnly(path, options);
    std::unique_ptr<SaveLock> lock;
    // A reader takes no lock, so it can look at a save that a game has open.
    if (!options.readOnly) {
        OpenResult refusal;
        lock = lockSave(path, refusal);
        if (!lock) return refusal;
    }

    // Even a reader opens read-write where it may, so that SQLite removes its temporary companion
    // files again on closing; `query_only` keeps it from changing anything.
    int rc;
    sqlite3* db = openDatabase(path, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY,
                               options.busyTimeoutMillis, rc);
    // Made before rc is checked, so that the handle is closed on failure too. The lock stays in
    // the local variable for now, because the recovery below still needs it after the store is
    // gone.
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path, db, options.readOnly));
    std::optional<Failure> fault;
    std::map<std::string, StoredValue> values;
    if (rc != SQLITE_OK) {
        fault = failure(db, rc);
    } else if (options.readOnly) {
        fault = exec(db, "PRAGMA query_only=1");
        if (!fault) fault = checkIntegrity(db);
        if (!fault) fault = checkOurs(db);
        if (!fault && hasPrefsTable(db)) fault = loadValues(db, values);
    } else {
        // Read everything before changing anything, so a file that turns out not to be a save is
        // kept aside exactly as it was found.
        fault = checkIntegrity(db);
        if (!fault) fault = checkOurs(db);
        if (!fault && hasPrefsTable(db)) fault = loadValues(db, values);
        if (!fault) fault = prepareForWriting(db);
        // The failure is read from the connection, since prepareWriters only says that one of its
        // statements failed.
        if (!fault && !store->prepareWriters()) fault = failure(db, sqlite3_errcode(db));
    }

    if (!fault) {
        // From here on all reads come from memory. The loaded values count as committed, so the
        // first commit does not write them back.
        store->loadCommitted(std::move(values));
        store->lock_ = std::move(lock);
        OpenResult r;
        r.store = std::move(store);
        r.status.code = SaveStatus::Opened;
        return r;
    }
    store.reset();  // closes the file before anything is moved

    // Only damage justifies moving the file. A busy, foreign or inaccessible save may be perfectly
    // good and stays where it is.
    if (fault->kind != Fault::Corrupt)
        return refused(statusFor(fault->kind), describe(fault->kind, path, fault->detail));
    if (options.readOnly)
        return refused(SaveStatus::Unreadable, "The save " + path + " could not be read (" + fault->detail +
                                                   "); it was left as it is.");

    std::string error;
    auto kept = moveAside(path, error);
    if (!kept)
        return refused(SaveStatus::Unwritable, "The save " + path + " could not be read (" + fault->detail +
                                                   ") and could not be kept aside: " + error + ".");
    log::warning("unreadable save " + path + " (" + fault->detail + ") kept as " + *kept);
    // The lock is handed on without a gap, so no other game can start a save at this path between
    // the move and the new file.
    OpenResult r = create(path, options, std::move(lock));
    if (!r.status.usable()) {
        // The player must learn where the old save went even when no new one could be made, so
        // that name comes before the reason.
        r.status.message = "Your save could not be read; it was kept as " + *kept +
                           ", but a new one could not be started: " + r.status.message;
        return r;
    }
    // Replaces the Created that create reported, so the caller can tell a first start from a lost
    // save.
    r.status.code = SaveStatus::Recovered;
    r.status.keptAs = *kept;
    r.status.message =
        "Your save could not be read; it was kept as " + *kept + " and a new game was started.";
    return r;
}

// A save we may read but not write (read-only media, a folder of another user): SQLite would want
// to make its companion files beside it, so a private copy is read instead and then removed. The
// copy takes the write-ahead log along, so the last commits are read too.
SqliteKeyValueStore::OpenResult SqliteKeyValueStore::openReadOnly(const std::string& path,
                                                                  const SaveOpenOptions& options) {
    namespace fs = std::filesystem;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pawvilla-save-XXXXXX";
    // mkdtemp writes the name it chose over the X's in pattern and makes a folder that only this
    // user can enter.
    if (!mkdtemp(pattern.data()))
        return refused(SaveStatus::Unreadable, "Cannot read the save " + path +
                                                   ": no private folder to read it in (" +
                                                   std::strerror(errno) + ").");
    const fs::path folder = pattern;
    // Declared as soon as the folder exists, so every return below removes it. The error code
    // version of remove_all is used because a destructor should not throw on a file it cannot
    // delete.
    struct Cleanup {
        fs::path folder;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(folder, ec);
        }
    } cleanup{folder};
    const std::string copy = (folder / "save.db").string();
    std::error_code ec;
    fs::copy_file(path, copy, ec);
    // The log must be named after the copy, "save.db-wal", or SQLite would not find it. The "-shm"
    // file is only an index of the log, and SQLite builds it again.
    if (!ec && exists(path + "-wal")) fs::copy_file(path + "-wal", copy + "-wal", ec);
    if (ec)
        return refused(SaveStatus::Unreadable, "Cannot read the save " + path + ": " + ec.message() + ".");

    int rc;
    // Opened read-write although nothing is to be changed, since SQLite needs to create its
    // companions in order to read the log. They land in the private folder.
    sqlite3* db = openDatabase(copy, SQLITE_OPEN_READWRITE, options.busyTimeoutMillis, rc);
    std::optional<Failure> fault;
    std::map<std::string, StoredValue> values;
    if (rc != SQLITE_OK) fault = failure(db, rc);
    if (!fault) fault = exec(db, "PRAGMA query_only=1");
    if (!fault) fault = checkIntegrity(db);
    if (!fault) fault = checkOurs(db);
    if (!fault && hasPrefsTable(db)) fault = loadValues(db, values);
    // Closed before any return, so that the folder is removed after SQLite is done with it. The
    // fault holds its own copy of the text.
    sqlite3_close(db);
    if (fault) {
        if (fault->kind == Fault::Foreign)
            return refused(SaveStatus::Foreign, describe(fault->kind, path, fault->detail));
        // Damage ends here as well, without moving anything: this path has no right to write
        // beside the save.
        return refused(SaveStatus::Unreadable, "The save " + path + " could not be read (" + fault->detail +
                                                   "); it was left as it is.");
    }
    // Everything is in memory now; the store needs no database, and its commits fail.
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path, nullptr, true));
    store->loadCommitted(std::move(values));
    OpenResult r;
    r.store = std::move(store);
    r.status.code = SaveStatus::Opened;
    return r;
}

// Writes the batch in one transaction, so that it is stored whole or not at all. A false leaves
// the changes pending in the base class, and problem_ tells the reason.
bool SqliteKeyValueStore::persist(const PendingChanges& changes) {
    if (readOnly_) {
        // commitFailing_ limits the log to one line for each run of failures, however often the
        // commit is tried again.
        if (!commitFailing_)
            log::warning("the save " + path_ + " was opened for reading only; changes are not kept");
        commitFailing_ = true;
        problem_ = CommitProblem::NotWritable;
        return false;
    }
    // None of these statements returns rows, so anything but SQLITE_DONE is a failure. The reset
    // makes the statement ready for its next use, and clearing the bindings drops the pointers
    // into changes.
    auto run = [](sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE;
    };
    auto fail = [&] {
        // All three are read before the rollback, which is a call on the same connection and would
        // replace them.
        std::string why = sqlite3_errmsg(db_);
        const int code = sqlite3_extended_errcode(db_);
        const int error = sqlite3_system_errno(db_);
        // The system error counts beside SQLite's code: a plain I/O error with EDQUOT means that
        // the user's quota is used up, and is reported as DiskFull.
        if ((code & 0xff) == SQLITE_FULL || error == ENOSPC || error == EDQUOT) {
            problem_ = CommitProblem::DiskFull;
        } else if ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_PERM || error == EROFS ||
                   error == EACCES || error == EPERM) {
            problem_ = CommitProblem::NotWritable;
        } else {
            problem_ = CommitProblem::DiskError;
        }
        if (error != 0 && (code & 0xff) != SQLITE_FULL) why += std::string(" (") + std::strerror(error) + ")";
        // Autocommit is off only while a transaction is open. After a failed BEGIN there is none,
        // and SQLite ends some by itself on an error. One left open would make the next BEGIN
        // fail.
        if (!sqlite3_get_autocommit(db_)) run(rollback_);
        if (!commitFailing_) log::warning("could not write the save " + path_ + ": " + why);
        commitFailing_ = true;
        return false;
    };

    if (!run(begin_)) return fail();
    // Before the writes, because they were made after the erase and have to survive it.
    if (changes.eraseAll && !run(clear_)) return fail();
    for (const auto& [key, value] : changes.writes) {
        // An entry without a value is a deletion. Deleting a key that has no row still ends in
        // SQLITE_DONE, so it is not an error.
        sqlite3_stmt* s = value ? upsert_ : remove_;
        // SQLITE_STATIC spares a copy: the key lives in changes, which outlasts the step, and run
        // drops the pointer afterwards. The length is passed, so a zero byte does not cut the key
        // short.
        sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* i = std::get_if<int32_t>(&*value)) {
                sqlite3_bind_int(s, 2, kTypeInt);
                sqlite3_bind_int(s, 3, *i);
            } else if (const auto* f = std::get_if<float>(&*value)) {
                sqlite3_bind_int(s, 2, kTypeFloat);
                if (std::isnan(*f)) {
                    // SQLite turns a NaN into NULL; keep its exact bits instead.
                    sqlite3_bind_blob(s, 3, f, sizeof *f, SQLITE_TRANSIENT);
                } else {
                    // Widening to double loses nothing, so decode narrows 0.1f back to the very
                    // same float.
                    sqlite3_bind_double(s, 3, double(*f));
                }
            } else {
                const auto& str = std::get<std::string>(*value);
                sqlite3_bind_int(s, 2, kTypeString);
                sqlite3_bind_text(s, 3, str.data(), int(str.size()), SQLITE_STATIC);
            }
        }
        if (!run(s)) return fail();
    }
    // COMMIT can fail with the transaction still open, for instance on a busy database; fail then
    // rolls it back, so the next try starts afresh.
    if (!run(commit_)) return fail();
    // Logged only after a failure was, to close that run of failures in the log.
    if (commitFailing_) log::info("the save " + path_ + " is being written again");
    commitFailing_ = false;
    problem_ = CommitProblem::None;
    return true;
}

}  // namespace pawvilla
