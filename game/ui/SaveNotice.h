#pragma once
// A small strip near the top of the screen that says progress cannot be saved right now (the disk
// is full, the save cannot be written, a disk error). It takes no taps and blocks nothing, it
// stays across scenes, and it goes as soon as the save is written again. The host tells it
// what the last commit found.
#include "engine/Component.h"
#include "platform/KeyValueStore.h"

namespace pawvilla {

class Engine;

class SaveNotice : public Component {
public:
    // The notice of this engine, made (hidden) under its persistent objects on first use.
    static SaveNotice& of(Engine& engine);

    // None hides it.
    void show(CommitProblem problem);
    CommitProblem shown() const { return problem_; }
    // The localisation key of a problem's text.
    static const char* textKey(CommitProblem problem);

    // The tables may load after the notice first shows (the loader loads them); the text follows.
    void update(float dt) override;

private:
    void applyText();
    CommitProblem problem_ = CommitProblem::None;
    bool textFinal_ = false;
};

}  // namespace pawvilla
