#pragma once
// The sorbet mixer: three fruits in the primary colours go into two trays; the mix button hides
// them, shakes the mixer and, when the trays held two different primaries whose mix is not made
// yet, lights that secondary colour. A mix that makes nothing new fails and clears every colour
// made so far. With orange, purple and green lit a rainbow and the bowl appear; the reward is
// that bowl with one portion of food, which the level then offers to set out.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "game/minigames/MinigameBase.h"

namespace pawvilla {

class Button;
class Image;
class Node;
class VegetablesContainer;

enum class VegetableColor : int32_t { Red = 0, Blue = 1, Yellow = 2 };

// The secondary colour two different primaries make; none for one colour twice.
enum class MixedColor { Orange, Purple, Green };
std::optional<MixedColor> mixOf(VegetableColor a, VegetableColor b);

class Vegetable : public Component {
public:
    Ref<Image> main;
    Ref<Image> highlight;
    VegetableColor color = VegetableColor::Red;

    void setMainAlpha(float a);
    void setScale(float s);
    void setHighlightAlpha(float a);
};

// Where new fruits come from, one per colour: a tap or the start of a drag takes one.
class VegetableButton : public Component, public TapHandler, public DragHandler {
public:
    // Where the taken fruits go while they are carried.
    Ref<Node> canvas;
    VegetableColor color = VegetableColor::Red;
    // Makes a fruit of this colour under the given parent.
    std::function<Vegetable&(Node& parent, VegetableColor color)> makeVegetable;
    Ref<VegetablesContainer> container;

    void onTap(const PointerEventData& e) override;
    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;

private:
    void take();
};

class MixerTray : public Component, public TapHandler {
public:
    // World units per frame (a world unit: see kWorldUnit).
    float vegetableSpeed = 0.01f;
    static constexpr float kWorldUnit = 1000;
    Ref<Image> highlight;
    Ref<VegetablesContainer> container;
    Ref<Vegetable> selectedVegetable;
    // Where the fruit rests, from the tray's position.
    Vec2 positionFix;

    // Takes the fruit: the one it held goes.
    void take(Vegetable& vegetable);
    void clear();
    // The fruit is at its resting place.
    bool settled() const;

    void onTap(const PointerEventData& e) override;
    void update(float dt) override;
};

class VegetablesContainer : public Component {
public:
    MixerTray* trays[2] = {nullptr, nullptr};
    Ref<Vegetable> activeVegetable;

    void setActive(Vegetable& vegetable);
    // The carried fruit is let go: into the first tray it overlaps, or it is gone.
    void drop();
    // Into this tray (a tap on the tray).
    void putInto(MixerTray& tray);
    void setTrayHighlights(bool on);
};

// The mix button: pressed and released on it, it asks for a mix.
class CustomMixerButton : public Component {
public:
    Event<> onButtonClickedEvent;
    Ref<Button> buttonPressed;
    Ref<Node> errorState;

    void setTakesInput(bool on);
    bool takesInput() const;
    void start() override;

private:
    Subscription click_;
};

// Shown once at the end: it arcs in, stays a moment, fades and removes itself.
class Rainbow : public Component {
public:
    float seconds = 2.5f;
    void update(float dt) override;

private:
    float t_ = 0;
};

class Mixer : public MinigameBase {
public:
    static constexpr char kGiftId[] = "Bowl5";

    float hideVegetablesTimeSec = 0.7f;
    float minVegetableScale = 0.3f;
    float mixTimeSec = 3;
    float mixIntensityPixels = 10;
    float errorTimeSec = 1;
    Ref<VegetablesContainer> container;
    Ref<CustomMixerButton> mixButton;
    Ref<Image> green, orange, purple;
    Ref<MixerTray> left, right;
    // The mixer that shakes.
    Ref<Node> mixerBody;
    Ref<Node> rainbow;
    Ref<Node> bowl;
    Ref<Node> winAnimation;
    Vec2 startPosition;

    Mixer() { giftItem = kGiftId; }

    bool isLit(MixedColor c) const;
    bool isMixing() const { return mixing_; }
    bool isWon() const { return won_; }

    void start() override;

protected:
    void finalize(std::shared_ptr<Cat> cat) override;

private:
    Image* resultImage(MixedColor c) const;
    Routine mix();
    Routine win();
    bool mixing_ = false;
    bool won_ = false;
    Subscription mixClick_;
};

}  // namespace pawvilla
