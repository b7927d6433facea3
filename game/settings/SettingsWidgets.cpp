/*
 * Turns taps and drags on a settings row into a state or a value. Each control keeps its own
 * value, redraws itself through show() and then tells its owner through callbacks, while show()
 * alone stays silent so a section can set the stored value. The settingsKit functions build the
 * parts on a row and connect them; the caller sets the first state and the callbacks.
 */
#include "game/settings/SettingsWidgets.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogSupport.h"

namespace pawvilla {
namespace {

using namespace kit;

SpriteRef spriteAt(const std::string& path) {
    Engine* e = Engine::instance();
    return e && !path.empty() ? e->resources().findSprite(path) : nullptr;
}

}  // namespace

void ToggleSwitch::awake() {
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([this] {
            // show() stores the new state first, so `changed` receives the state after the tap.
            show(!on_);
            dialogs::playClick();
            if (changed) changed(on_);
        });
}

void ToggleSwitch::show(bool on) {
    on_ = on;
    Image* image = node().getComponent<Image>();
    Button* button = node().getComponent<Button>();
    const std::string& art = on ? onSprite : offSprite;
    // A picture that is not found leaves the button's present one in place.
    if (SpriteRef s = spriteAt(art); s && image) image->setSprite(std::move(s));
    if (SpriteRef pressed = spriteAt(art + "_pressed"); pressed && button) button->setPressedSprite(pressed);
}

void VolumeSlider::show(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    // At 0.25 the fill's right anchor stands at a quarter of the bar and the knob's anchors meet
    // there.
    if (Node* f = fill.get()) f->setAnchors({0, 0}, {value_, 1});
    if (Node* k = knob.get()) k->setAnchors({value_, 0.5f}, {value_, 0.5f});
}

void VolumeSlider::moveTo(Vec2 screenPoint) {
    const Rect r = node().worldRect();
    // A touch at x 150 on a bar from 100 to 300 gives 50 / 200 = 0.25. A bar without width keeps
    // its value instead of dividing by zero, and show() clamps touches beyond the ends, so
    // `changed` gets value_, not v.
    const float v = r.width() > 0 ? (screenPoint.x - r.min.x) / r.width() : value_;
    show(v);
    if (changed) changed(value_);
}

void VolumeSlider::onTap(const PointerEventData& e) {
    moveTo(e.position);
    if (released) released(value_);
}

void VolumeSlider::onDragBegin(const PointerEventData& e) {
    moveTo(e.position);
}

void VolumeSlider::onDrag(const PointerEventData& e) {
    moveTo(e.position);
}

void VolumeSlider::onDragEnd(const PointerEventData& e) {
    moveTo(e.position);
    if (released) released(value_);
}

namespace settingsKit {

ToggleSwitch& toggle(Node& row, const std::string& name, const std::string& onSprite,
                     const std::string& offSprite) {
    // The on picture matches the switch's starting state of true.
    Button& b = iconButton(row, name, "", {0.09f, 0.5f}, 0.12f, onSprite, sky);
    ToggleSwitch& t = b.node().addComponent<ToggleSwitch>();
    t.onSprite = onSprite;
    t.offSprite = offSprite;
    return t;
}

Node& caption(Node& row, const std::string& name, const std::string& key) {
    Text& t = label(row, name, key, {0.19f, 0.2f}, {0.46f, 0.8f}, 0.028f, cocoa, FontStyle::Bold);
    t.setAlignment(HAlign::Left, VAlign::Middle);
    return t.node();
}

VolumeSlider& slider(Node& row, const std::string& name) {
    Node& bar = area(row, name, {0.5f, 0.34f}, {0.95f, 0.66f});
    picture(bar, "Images/Service/bar_bg", cream, true);
    Node& fill = area(bar, "Fill", {0, 0}, {1, 1});
    fill.setPivot({0, 0.5f});
    picture(fill, "Images/Service/bar_fill", leaf);
    Node& knob = square(bar, "Knob", {1, 0.5f}, 0.07f);
    picture(knob, "Images/Service/slider_knob", white, true);
    VolumeSlider& s = bar.addComponent<VolumeSlider>();
    s.fill = &fill;
    s.knob = &knob;
    return s;
}

}  // namespace settingsKit
}  // namespace pawvilla
