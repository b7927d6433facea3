#pragma once
// A save that lives in memory only: for tests and for headless runs that need no file. It keeps
// apart what was written and what was committed, and its commits can be made to fail, so code
// that depends on commit timing can be checked without a disk.
#include <map>
#include <string>

#include "platform/store/BufferedKeyValueStore.h"

namespace pawvilla {

class MemoryKeyValueStore : public BufferedKeyValueStore {
public:
    MemoryKeyValueStore() = default;
    // Starts with values that count as already committed.
    explicit MemoryKeyValueStore(std::map<std::string, StoredValue> committedValues);

    // While set, every commit fails for `why` and keeps its changes pending.
    void setCommitFails(bool fails, CommitProblem why = CommitProblem::DiskError) {
        commitFails_ = fails;
        failure_ = why;
    }
    CommitProblem lastCommitProblem() const override { return problem_; }
    // Successful commits that had something to write.
    int commitCount() const { return commits_; }
    // What a restart would find: the contents as of the last successful commit.
    const std::map<std::string, StoredValue>& committed() const { return committed_; }

protected:
    bool persist(const PendingChanges& changes) override;

private:
    std::map<std::string, StoredValue> committed_;
    bool commitFails_ = false;
    CommitProblem failure_ = CommitProblem::DiskError;
    CommitProblem problem_ = CommitProblem::None;
    int commits_ = 0;
};

}  // namespace pawvilla
