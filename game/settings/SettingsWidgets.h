#pragma once
// The two controls of the settings rows: a round on/off button whose picture follows its state,
// and a volume slider (drag the knob, or tap anywhere on the bar).
#include <functional>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Button;
class Image;
class Node;

class ToggleSwitch : public Component {
public:
    std::string onSprite;
    std::string offSprite;
    std::function<void(bool on)> changed;

    bool isOn() const { return on_; }
    // Shows the state without calling `changed`.
    void show(bool on);

    void awake() override;

private:
    bool on_ = true;
    Subscription click_;
};

class VolumeSlider : public Component, public TapHandler, public DragHandler {
public:
    Ref<Node> fill;  // stretched from the left edge to the value
    Ref<Node> knob;  // sits at the value
    // Called with the new value (0..1) as the player moves it.
    std::function<void(float value)> changed;
    // Called once the player lets go (the value is then stored).
    std::function<void(float value)> released;

    float value() const { return value_; }
    // Shows the value without calling anything.
    void show(float value);

    void onTap(const PointerEventData& e) override;
    void onDragBegin(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onDragEnd(const PointerEventData& e) override;

private:
    void moveTo(Vec2 screenPoint);
    float value_ = 1.0f;
};

namespace settingsKit {

// A row's parts: the round switch on the left, its caption, and a slider to the right.
ToggleSwitch& toggle(Node& row, const std::string& name, const std::string& onSprite,
                     const std::string& offSprite);
Node& caption(Node& row, const std::string& name, const std::string& key);
VolumeSlider& slider(Node& row, const std::string& name);

}  // namespace settingsKit
}  // namespace pawvilla
