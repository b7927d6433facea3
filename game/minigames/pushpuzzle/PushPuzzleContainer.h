#pragma once
// The push puzzle: a picture cut into a square grid of fragments with one cell empty. A tap on a
// fragment beside the empty cell slides it in. When every fragment is in its own cell, the
// missing fragment fades in, the grid turns gold and fades away, and the presenting cat's page
// opens. A reset puts every fragment back where it started. The start is shuffled so that it can
// always be solved.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "game/minigames/MinigameBase.h"

namespace pawvilla {

class Button;
class Image;
class Node;
class Random;

namespace pushpuzzle {
// A start: for each cell (row by row from the top left) the number of the fragment there (its
// own cell's number plus one), 0 for the empty cell.
using Layout = std::vector<int>;
// Whether sliding can bring `layout` home, with every fragment i in cell i - 1 and the empty
// cell where the missing fragment `missing` belongs.
bool solvable(const Layout& layout, int cols, int missing);
bool solved(const Layout& layout);
// A uniform shuffle of the fragments and the empty cell, kept solvable and never solved.
Layout shuffled(int cols, int missing, Random& random);
// "3 1 2 0 ..." and back; none when the text is not a start of this puzzle.
std::string toText(const Layout& layout);
std::optional<Layout> fromText(const std::string& text, int cols, int missing);
}  // namespace pushpuzzle

class PushPuzzleFragment : public Component, public TapHandler {
public:
    int correctIndex = 0;
    Ref<Image> img;
    Ref<Image> shadow;
    Event<PushPuzzleFragment&> onFrameClickedEvent;

    void onTap(const PointerEventData& e) override;
};

class PushPuzzleContainer : public MinigameBase {
public:
    static constexpr char kGiftId[] = "FujiPicture";

    int cols = 3;
    float movingTimeSec = 0.8f;
    float timeToShowFinalPuzzle = 0.5f;
    float timeToHideGreed = 0.2f;
    Color goldColor{1.0f, 0.82f, 0.3f, 1};
    Ref<Image> grid;
    Ref<PushPuzzleFragment> disabledFragment;
    std::vector<Ref<PushPuzzleFragment>> fragments;
    bool moving = false;
    std::vector<Ref<PushPuzzleFragment>> fragmentsStartState;
    std::vector<Vec2> fragmentsStartPositions;
    Ref<Button> resetButton;

    PushPuzzleContainer() { giftItem = kGiftId; }

    void onFragmentClicked(PushPuzzleFragment& fragment);
    void reset();
    bool isSolved() const;
    bool isFinishing() const { return finishing_; }
    // The cell of a fragment, or -1.
    int cellOf(const PushPuzzleFragment& fragment) const;

    void start() override;
    void update(float dt) override;

protected:
    void finalize(std::shared_ptr<Cat> cat) override;

private:
    Routine endSequence();

    struct Slide {
        Ref<PushPuzzleFragment> fragment;
        Vec2 from, to;
        DateTime began;
    };
    std::optional<Slide> slide_;
    bool finishing_ = false;
    std::vector<Subscription> subscriptions_;
    Subscription resetClick_;
};

}  // namespace pawvilla
