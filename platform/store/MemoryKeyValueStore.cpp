/*
 * Commits go into committed_, a second map beside the working values, so uncommitted changes stay
 * visible as such.
 */
#include "platform/store/MemoryKeyValueStore.h"

namespace pawvilla {

MemoryKeyValueStore::MemoryKeyValueStore(std::map<std::string, StoredValue> committedValues)
    : committed_(committedValues) {
    // Moved only now, after committed_ has taken its copy.
    loadCommitted(std::move(committedValues));
}

bool MemoryKeyValueStore::persist(const PendingChanges& changes) {
    if (commitFails_) {
        problem_ = failure_;
        return false;
    }
    problem_ = CommitProblem::None;
    // The erase comes first, or it would remove this batch's own writes.
    if (changes.eraseAll) committed_.clear();
    for (const auto& [key, value] : changes.writes) {
        if (value) {
            committed_[key] = *value;
        } else {
            committed_.erase(key);
        }
    }
    ++commits_;
    return true;
}

}  // namespace pawvilla
