/*
 * Keeps one strip under the engine's persistent root and switches it on or off with the last
 * commit problem. `show` records the problem and toggles the node, then `applyText` puts the
 * matching key into the label. While the tables lack that key, `update` tries again, until
 * `textFinal_` is set.
 */
#include "game/ui/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/ui/ScreenKit.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr const char* kNodeName = "SaveNotice";

}  // namespace

SaveNotice& SaveNotice::of(Engine& engine) {
    if (Node* existing = engine.persistentRoot().findDescendant(kNodeName, true))
        if (auto* notice = existing->getComponent<SaveNotice>()) return *notice;
    // A strip near the top, under the balances, over the sky; taps go through it.
    Node& strip = kit::area(engine.persistentRoot(), kNodeName, {0.04f, 0.895f}, {0.96f, 0.93f});
    Image& back = kit::picture(strip, "", Color{0.36f, 0.24f, 0.18f, 0.85f});
    back.setRaycastTarget(false);
    kit::label(strip, "SaveNoticeText", textKey(CommitProblem::DiskError), {0.03f, 0}, {0.97f, 1}, 0.016f,
               kit::cream);
    auto& notice = strip.addComponent<SaveNotice>();
    // Hidden to match the initial `problem_` of None: `show` returns early on an unchanged
    // problem, so a first `show(None)` would not hide a strip left active here.
    strip.setActive(false);
    return notice;
}

const char* SaveNotice::textKey(CommitProblem problem) {
    switch (problem) {
        case CommitProblem::DiskFull:
            return "SaveNotice_DiskFull";
        case CommitProblem::NotWritable:
            return "SaveNotice_NotWritable";
        // None shares the disk error's key, so the result is a usable key for every value;
        // `applyText` returns before asking for None.
        case CommitProblem::DiskError:
        case CommitProblem::None:
            break;
    }
    return "SaveNotice_DiskError";
}

void SaveNotice::show(CommitProblem problem) {
    if (problem == problem_) return;
    problem_ = problem;
    node().setActive(problem != CommitProblem::None);
    // A different problem has a different text, so the retries in `update` must be allowed again.
    textFinal_ = false;
    applyText();
}

void SaveNotice::update(float) {
    if (!textFinal_) applyText();
}

void SaveNotice::applyText() {
    if (problem_ == CommitProblem::None) return;
    Node* label = node().findDescendant("SaveNoticeText", true);
    auto* localized = label ? label->getComponent<LocalizedText>() : nullptr;
    if (!localized) return;
    localized->key = textKey(problem_);
    // Quietly until the tables are there.
    if (platform().localization->find(localized->key)) {
        localized->apply();
        textFinal_ = true;
    }
}

}  // namespace pawvilla
