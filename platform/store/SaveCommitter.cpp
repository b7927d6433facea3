/*
 * Passes commits on to the store and remembers why the last one failed.
 */
#include "platform/store/SaveCommitter.h"

#include <utility>

namespace pawvilla {

SaveCommitter::SaveCommitter(std::shared_ptr<KeyValueStore> store, double retrySeconds)
    : store_(std::move(store)), retrySeconds_(retrySeconds) {}

bool SaveCommitter::attempt() {
    if (store_->commit()) {
        problem_ = CommitProblem::None;
        return true;
    }
    problem_ = store_->lastCommitProblem();
    // A failure without a reason must still count as one, or endOfFrame would see None and try
    // again on the next frame.
    if (problem_ == CommitProblem::None) problem_ = CommitProblem::DiskError;
    return false;
}

void SaveCommitter::endOfFrame(double now) {
    // A failing disk is not asked sixty times a second.
    if (problem_ != CommitProblem::None && now - lastFailure_ < retrySeconds_) return;
    if (!attempt()) lastFailure_ = now;
}

bool SaveCommitter::commitNow() {
    return attempt();
}

}  // namespace pawvilla
