#pragma once
// The player's save: a map from string keys to a 32-bit integer, a 32-bit float or a string.
// Reads come from memory. Writes change memory at once; `commit()` makes everything written so
// far durable in one step (the host calls it at the end of every frame, at pause and at quit).
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace pawvilla {

using StoredValue = std::variant<int32_t, float, std::string>;

// Why the last commit failed, in words a player can be given.
enum class CommitProblem {
    None,
    DiskFull,     // no space left
    NotWritable,  // the save, its folder or its disk is read-only (or it was opened for reading)
    DiskError,    // any other failure to write
};

// The problem in a few words for a command line: "the disk is full".
const char* describeCommitProblem(CommitProblem problem);

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // A key stored with another type reads as the default.
    virtual int32_t getInt(const std::string& key, int32_t defaultValue = 0) const = 0;
    virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;

    virtual void setInt(const std::string& key, int32_t value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;

    // Every key with its value, sorted by key.
    virtual std::map<std::string, StoredValue> all() const = 0;

    // Makes pending writes durable. Returns false (and keeps them pending) when that failed.
    virtual bool commit() = 0;
    virtual bool hasPendingChanges() const = 0;
    // Since the last commit failed, and until one succeeds: why.
    virtual CommitProblem lastCommitProblem() const { return CommitProblem::None; }
};

}  // namespace pawvilla
