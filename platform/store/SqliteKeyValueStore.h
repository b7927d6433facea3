#pragma once
// The save on disk: one SQLite file. Every value is held in memory; a commit writes everything
// changed since the last one in a single transaction, so whatever happens to the process the
// file holds exactly the state of some commit.
#include <memory>
#include <string>

#include "platform/store/BufferedKeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pawvilla {

class SaveLock;

enum class SaveStatus {
    Opened,      // an existing save was read
    Created,     // there was no save; an empty one was made
    Recovered,   // the save could not be read; it was kept aside and an empty one was made
    Missing,     // read-only opening of a save that does not exist
    Unreadable,  // read-only opening of a save that cannot be read (left where it is)
    InUse,       // another program holds the save locked
    Foreign,     // the file is another program's database, left as it is
    Unwritable,  // the save or its folder cannot be written, or the file cannot be accessed
    Failed,      // anything else (a disk error, no memory); nothing was changed
};

struct SaveOpenStatus {
    SaveStatus code = SaveStatus::Opened;
    // Plain words for the player or the command line; empty for Opened and Created.
    std::string message;
    // Where an unreadable save was moved (Recovered only).
    std::string keptAs;
    // The process that holds the save (InUse by another Pawvilla only).
    long heldBy = 0;

    bool usable() const {
        return code == SaveStatus::Opened || code == SaveStatus::Created || code == SaveStatus::Recovered;
    }
};

struct SaveOpenOptions {
    // Read-only opening never creates, moves or changes a file, and its commits fail.
    bool readOnly = false;
    // How long to wait for another program's lock before giving up.
    int busyTimeoutMillis = 2000;
};

class SqliteKeyValueStore : public BufferedKeyValueStore {
public:
    struct OpenResult {
        std::unique_ptr<SqliteKeyValueStore> store;  // null unless status.usable()
        SaveOpenStatus status;
    };
    static OpenResult open(const std::string& path, const SaveOpenOptions& options = {});

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    const std::string& path() const { return path_; }
    bool readOnly() const { return readOnly_; }
    CommitProblem lastCommitProblem() const override { return problem_; }

    // Marks our saves (PRAGMA application_id), so that another program's database is never
    // taken for one.
    static constexpr int32_t kApplicationId = 0x50415756;  // "PAWV"

protected:
    bool persist(const PendingChanges& changes) override;

private:
    SqliteKeyValueStore(std::string path, sqlite3* db, bool readOnly);
    static OpenResult openReadOnly(const std::string& path, const SaveOpenOptions& options);
    bool prepareWriters();
    static OpenResult create(const std::string& path, const SaveOpenOptions& options,
                             std::unique_ptr<SaveLock> lock);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    bool commitFailing_ = false;  // so a failing disk is reported once, not every frame
    CommitProblem problem_ = CommitProblem::None;
    // Held while a writer has the save open, so that a second game cannot overwrite its commits.
    std::unique_ptr<SaveLock> lock_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
};

}  // namespace pawvilla
