/*
 * Keeps the sliding puzzle's board as a list with one entry per cell, row by row, null for the
 * empty cell, and turns taps into slides. The functions in the inner namespace work on a board of
 * plain numbers, 0 for the empty cell, to deal, write, read and check arrangements that slides can
 * solve. A tap changes the list at once and update then moves the picture over; `moving` holds off
 * taps and resets until it lands. A board found solved on landing plays the closing sequence,
 * which ends the minigame.
 */
#include "game/minigames/pushpuzzle/PushPuzzleContainer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/data/Keys.h"
#include "game/ui/SceneButtons.h"
#include "platform/Platform.h"

namespace pawvilla {

namespace pushpuzzle {

bool solved(const Layout& layout) {
    for (size_t c = 0; c < layout.size(); ++c)
        if (layout[c] != 0 && layout[c] != int(c) + 1) return false;
    return true;
}

// Expects each fragment number once and a single 0, as fromText makes sure before it calls. With 3
// columns and fragment 9 missing, exchanging only 1 and 2 gives one transposition at distance 0,
// so no slides can solve it.
bool solvable(const Layout& layout, int cols, int missing) {
    const int n = int(layout.size());
    if (cols <= 0 || n != cols * cols || missing < 1 || missing > n) return false;
    // Every slide swaps the empty cell with a neighbour: it flips the arrangement's parity and
    // moves the empty cell by one. So the parity of the arrangement (the empty cell counted as
    // the missing fragment) must match the distance of the empty cell from its own cell.
    std::vector<int> at(static_cast<size_t>(n));
    int empty = -1;
    for (int c = 0; c < n; ++c) {
        at[size_t(c)] = layout[size_t(c)] == 0 ? missing : layout[size_t(c)];
        if (layout[size_t(c)] == 0) empty = c;
    }
    std::vector<bool> seen(size_t(n), false);
    int transpositions = 0;
    for (int c = 0; c < n; ++c) {
        if (seen[size_t(c)]) continue;
        int length = 0;
        // Follows one cycle from cell to cell until it closes; sorting a cycle of L cells takes L
        // - 1 exchanges.
        for (int k = c; !seen[size_t(k)]; k = at[size_t(k)] - 1) {
            seen[size_t(k)] = true;
            ++length;
        }
        transpositions += length - 1;
    }
    const int home = missing - 1;
    const int distance = std::abs(empty / cols - home / cols) + std::abs(empty % cols - home % cols);
    return transpositions % 2 == distance % 2;
}

// Needs at least 2 columns, since a board of one cell is always solved and the loop would not end.
Layout shuffled(int cols, int missing, Random& random) {
    const int n = cols * cols;
    Layout layout;
    for (int i = 1; i <= n; ++i) layout.push_back(i == missing ? 0 : i);
    for (;;) {
        random.shuffle(layout);
        if (!solvable(layout, cols, missing)) {
            // Exchanging two fragments flips the parity; the empty cell stays.
            size_t a = 0;
            while (layout[a] == 0) ++a;
            size_t b = a + 1;
            while (layout[b] == 0) ++b;
            std::swap(layout[a], layout[b]);
        }
        // The deal, or the exchange above, can come out solved; then it is dealt again.
        if (!solved(layout)) return layout;
    }
}

std::string toText(const Layout& layout) {
    std::string out;
    for (int v : layout) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

std::optional<Layout> fromText(const std::string& text, int cols, int missing) {
    std::istringstream in(text);
    Layout layout;
    for (int v; in >> v;) layout.push_back(v);
    // The loop stops at the end of the text or at something that is not a number; only the first
    // is accepted, so "1 2 x" fails.
    if (!in.eof()) return std::nullopt;
    const int n = cols * cols;
    if (int(layout.size()) != n) return std::nullopt;
    std::vector<int> sorted = layout;
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the numbers must be 0 and then every fragment but the missing one: for 2 columns
    // with 3 missing, 0 1 2 4. Duplicates and numbers out of range fail here, before solvable uses
    // the values as indices.
    for (int i = 0; i < n; ++i)
        if (sorted[size_t(i)] != (i == 0 ? 0 : (i < missing ? i : i + 1))) return std::nullopt;
    if (!solvable(layout, cols, missing)) return std::nullopt;
    return layout;
}

}  // namespace pushpuzzle

void PushPuzzleFragment::onTap(const PointerEventData&) {
    onFrameClickedEvent(*this);
}

int PushPuzzleContainer::cellOf(const PushPuzzleFragment& fragment) const {
    for (size_t i = 0; i < fragments.size(); ++i)
        if (fragments[i].get() == &fragment) return int(i);
    return -1;
}

void PushPuzzleContainer::start() {
    MinigameBase::start();
    // Taken before any slide. The positions below follow the same cell order, with the empty cell
    // skipped, and reset relies on that.
    fragmentsStartState = fragments;
    fragmentsStartPositions.clear();
    for (auto& ref : fragments)
        if (PushPuzzleFragment* f = ref.get()) {
            subscriptions_.push_back(
                f->onFrameClickedEvent.subscribe([this](PushPuzzleFragment& x) { onFragmentClicked(x); }));
            fragmentsStartPositions.push_back(f->node().position());
        }
    if (PushPuzzleFragment* missing = disabledFragment.get()) {
        missing->node().setActive(false);
        // Starting values for the closing fade: picture unseen, shadow full.
        if (Image* i = missing->img.get()) i->setAlpha(0);
        if (Image* s = missing->shadow.get()) s->setAlpha(1);
    }
    if (Button* b = resetButton.get())
        resetClick_ = b->onClick.subscribe([this] {
            playClick();
            reset();
        });
}

void PushPuzzleContainer::onFragmentClicked(PushPuzzleFragment& fragment) {
    if (moving) return;
    const int i = cellOf(fragment);
    if (i < 0) return;
    const int n = int(fragments.size());
    auto emptyAt = [&](int c) { return c >= 0 && c < n && !fragments[size_t(c)]; };
    int to = -1;
    Vec2 direction;
    // The column tests keep a slide from wrapping round an edge: with 3 columns, cells 2 and 3 are
    // neighbours in the list but not on the board. Up and down need only the range check in
    // emptyAt.
    if (i % cols > 0 && emptyAt(i - 1)) {
        to = i - 1;
        direction = {-1, 0};
    } else if (i % cols < cols - 1 && emptyAt(i + 1)) {
        to = i + 1;
        direction = {1, 0};
    } else if (emptyAt(i - cols)) {
        to = i - cols;
        // Cells count downwards while y grows upwards, so a lower row index is a move up.
        direction = {0, 1};
    } else if (emptyAt(i + cols)) {
        to = i + cols;
        direction = {0, -1};
    }
    if (to < 0) return;
    moving = true;
    // The list already shows the finished move while the picture is still on its way, so the check
    // on landing needs no further change to it.
    fragments[size_t(to)] = &fragment;
    fragments[size_t(i)] = nullptr;
    const Vec2 size = fragment.img ? fragment.img->node().size() : fragment.node().size();
    const Vec2 from = fragment.node().position();
    slide_ = Slide{&fragment, from, from + Vec2{direction.x * size.x, direction.y * size.y},
                   platform().clock->now()};
    if (MainMusic* music = MainMusic::instance()) music->playClickButton2(0.6f);
}

void PushPuzzleContainer::update(float) {
    if (!slide_) return;
    PushPuzzleFragment* f = slide_->fragment.get();
    if (!f) {
        // The fragment went away in mid-slide; if `moving` stayed set, no tap or reset would be
        // taken again.
        slide_.reset();
        moving = false;
        return;
    }
    // Straight along at distance / movingTimeSec per second of wall clock, exactly onto the cell.
    const double t =
        movingTimeSec > 0 ? (platform().clock->now() - slide_->began).totalSeconds() / movingTimeSec : 1;
    if (t < 1) {
        f->node().setPosition(slide_->from + (slide_->to - slide_->from) * float(t));
        return;
    }
    f->node().setPosition(slide_->to);
    slide_.reset();
    if (isSolved()) {
        finishing_ = true;
        startRoutine(endSequence(), "Push puzzle finish");
        return;
    }
    moving = false;
}

bool PushPuzzleContainer::isSolved() const {
    // The empty cell is skipped: once all the others are home, it can only be the missing
    // fragment's.
    for (size_t c = 0; c < fragments.size(); ++c)
        if (PushPuzzleFragment* f = fragments[c].get(); f && f->correctIndex != int(c) + 1) return false;
    return true;
}

void PushPuzzleContainer::reset() {
    if (moving) return;
    fragments = fragmentsStartState;
    size_t k = 0;
    for (auto& ref : fragments)
        if (PushPuzzleFragment* f = ref.get(); f && k < fragmentsStartPositions.size())
            f->node().setPosition(fragmentsStartPositions[k++]);
}

Routine PushPuzzleContainer::endSequence() {
    // `moving` stays set: no tap is taken any more.
    PushPuzzleFragment* missing = disabledFragment.get();
    const float fromAlpha = missing && missing->img ? missing->img->alpha() : 1;
    const float fromShadow = missing && missing->shadow ? missing->shadow->alpha() : 0;
    if (missing) missing->node().setActive(true);
    DateTime began = platform().clock->now();
    for (;;) {
        // Capped at 1 so the last step lands exactly on the end values; the lower bound avoids
        // dividing by a time of zero.
        const float t = float(std::min(
            1.0, (platform().clock->now() - began).totalSeconds() / std::max(0.001f, timeToShowFinalPuzzle)));
        if (PushPuzzleFragment* m = disabledFragment.get()) {
            if (Image* i = m->img.get()) i->setAlpha(fromAlpha + (1 - fromAlpha) * t);
            if (Image* s = m->shadow.get()) s->setAlpha(fromShadow * (1 - t));
        }
        if (t >= 1) break;
        co_await nextFrame();
    }
    if (MainMusic* music = MainMusic::instance()) music->playMinigameWin(0.5f);
    if (Image* g = grid.get()) {
        // Read once, so each frame blends from the same start: halfway, a channel going from 0.2
        // to 1 stands at 0.6.
        const Color start = g->color();
        began = platform().clock->now();
        for (;;) {
            const float t = float(std::min(
                1.0, (platform().clock->now() - began).totalSeconds() / std::max(0.001f, timeToHideGreed)));
            if (Image* live = grid.get())
                live->setColor({start.r + (goldColor.r - start.r) * t, start.g + (goldColor.g - start.g) * t,
                                start.b + (goldColor.b - start.b) * t,
                                start.a + (goldColor.a - start.a) * t});
            if (t >= 1) break;
            co_await nextFrame();
        }
        began = platform().clock->now();
        // Read after the gold blend, which has changed the alpha too, so the fade starts without a
        // jump.
        const float alpha = grid ? grid->alpha() : 1;
        for (;;) {
            const float t = float(std::min(
                1.0, (platform().clock->now() - began).totalSeconds() / std::max(0.001f, timeToHideGreed)));
            if (Image* live = grid.get()) live->setAlpha(alpha * (1 - t));
            for (auto& ref : fragments)
                if (PushPuzzleFragment* f = ref.get())
                    if (Image* s = f->shadow.get()) s->setAlpha(1 - t);
            if (t >= 1) break;
            co_await nextFrame();
        }
    }
    co_await waitSeconds(0.5);
    // Solved: a later puzzle starts afresh.
    platform().store->setString(Keys::pushPuzzlePicture, "");
    platform().store->setString(Keys::pushPuzzleLayout, "");
    minigameFinished();
}

void PushPuzzleContainer::finalize(std::shared_ptr<Cat> cat) {
    openCatDetails(std::move(cat));
}

}  // namespace pawvilla
