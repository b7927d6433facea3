#pragma once
// When the hosts commit the save: at the end of every frame while commits succeed; after one
// failed (a full disk, a save that turned read-only), only every few seconds, and always at
// pause and quit. Unsaved changes stay in memory meanwhile, and the first commit that succeeds
// writes them all.
#include <memory>

#include "platform/KeyValueStore.h"

namespace pawvilla {

class SaveCommitter {
public:
    explicit SaveCommitter(std::shared_ptr<KeyValueStore> store, double retrySeconds = 5);

    // The end of a frame, `now` on any steady clock in seconds.
    void endOfFrame(double now);
    // Pause and quit: tries at once. True when everything is written.
    bool commitNow();

    // Why the save is not up to date, or None.
    CommitProblem problem() const { return problem_; }

private:
    bool attempt();

    std::shared_ptr<KeyValueStore> store_;
    double retrySeconds_;
    double lastFailure_ = 0;
    CommitProblem problem_ = CommitProblem::None;
};

}  // namespace pawvilla
