/*
 * Builds interface nodes in code, placing them by fractions and filling them with pictures, texts
 * and buttons. `area` and `square` do the placing; `picture` and `label` add the content, and the
 * two button builders combine them. A missing sprite leaves a plain coloured picture, so a screen
 * stays usable without its art. `LocalizedText` fills a label from its key.
 */
#include "game/ui/ScreenKit.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "platform/Platform.h"

namespace pawvilla {

void LocalizedText::awake() {
    // Quietly: in the loader scene the tables arrive a moment later, and start() tries again.
    if (auto found = platform().localization->find(key))
        if (Text* text = node().getComponent<Text>()) text->setText(*found);
}

void LocalizedText::start() {
    apply();
}

void LocalizedText::apply() {
    // No key: the text is the code's to set (a countdown, a number).
    if (key.empty()) return;
    if (Text* text = node().getComponent<Text>()) text->setText(platform().localization->text(key));
}

void Spin::update(float dt) {
    // The remainder keeps the angle within one turn, and its sign follows the direction: at -180
    // degrees per second, half a second from -300 gives -390, stored as -30.
    node().setRotation(std::fmod(node().rotation() + degreesPerSecond * dt, 360.0f));
}

namespace kit {
namespace {

Vec2 screen() {
    Engine* e = Engine::instance();
    // Without an engine, sizes are worked out for a 1080 by 1920 screen.
    return e ? e->screenSize() : Vec2{1080, 1920};
}

SpriteRef findSprite(const std::string& path) {
    Engine* e = Engine::instance();
    return e && !path.empty() ? e->resources().findSprite(path) : nullptr;
}

}  // namespace

Node& area(Node& parent, const std::string& name, Vec2 min, Vec2 max) {
    Node& n = parent.createChild(name);
    n.setAnchors(min, max);
    // With the anchors apart, the size delta is added to the anchored span, so zero makes the node
    // fill it exactly.
    n.setSizeDelta({0, 0});
    n.setPosition({0, 0});
    n.setPivot({0.5f, 0.5f});
    return n;
}

Node& square(Node& parent, const std::string& name, Vec2 centre, float width) {
    Node& n = parent.createChild(name);
    // Both anchors meet in one point, so the size delta is the whole size. On a screen 1080 wide,
    // a `width` of 0.15 gives a side of 162.
    n.setAnchors(centre, centre);
    const float side = screen().x * width;
    n.setSizeDelta({side, side});
    n.setPosition({0, 0});
    n.setPivot({0.5f, 0.5f});
    return n;
}

Image& picture(Node& node, const std::string& sprite, Color fallback, bool takesTaps) {
    Image& image = node.addComponent<Image>();
    image.setRaycastTarget(takesTaps);
    if (SpriteRef s = findSprite(sprite)) {
        image.setSprite(std::move(s));
    } else {
        // The fallback colours the bare image; a sprite that was found keeps the image's own
        // colour.
        image.setColor(fallback);
    }
    return image;
}

Text& label(Node& parent, const std::string& name, const std::string& key, Vec2 min, Vec2 max, float height,
            Color color, FontStyle style) {
    Node& n = area(parent, name, min, max);
    Text& text = n.addComponent<Text>();
    // On a screen 1920 high, a `height` of 0.03 gives 57.6, rounded to 58, and best fit may shrink
    // a long translation down to 29. The floors of 10 and 8 apply on very small screens.
    text.setFontSize(std::max(10, int(std::lround(screen().y * height))));
    text.setColor(color);
    text.setFontStyle(style);
    text.setWrap(true);
    text.setBestFit(true);
    text.setMinFontSize(std::max(8, text.fontSize() / 2));
    // Added after the Text, because LocalizedText looks for one on its own node.
    n.addComponent<LocalizedText>(key);
    return text;
}

Button& button(Node& parent, const std::string& name, const std::string& key, Vec2 min, Vec2 max,
               const std::string& sprite, Color fallback, float textHeight) {
    Node& n = area(parent, name, min, max);
    picture(n, sprite, fallback, true);
    Button& b = n.addComponent<Button>();
    if (SpriteRef pressed = findSprite(sprite + "_pressed")) b.setPressedSprite(std::move(pressed));
    if (!key.empty())
        label(n, "Label", key, {0.06f, 0.1f}, {0.94f, 0.9f}, textHeight, cocoa, FontStyle::Bold);
    return b;
}

Button& iconButton(Node& parent, const std::string& name, const std::string& captionKey, Vec2 centre,
                   float width, const std::string& sprite, Color fallback) {
    Node& n = square(parent, name, centre, width);
    picture(n, sprite, fallback, true).setPreserveAspect(true);
    Button& b = n.addComponent<Button>();
    if (SpriteRef pressed = findSprite(sprite + "_pressed")) b.setPressedSprite(std::move(pressed));
    if (!captionKey.empty()) {
        Text& caption =
            label(n, "Caption", captionKey, {-0.3f, -0.38f}, {1.3f, -0.02f}, 0.018f, cocoa, FontStyle::Bold);
        caption.setWrap(false);
    }
    return b;
}

}  // namespace kit
}  // namespace pawvilla
