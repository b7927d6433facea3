#include "game/scenes/ScreenKit.h"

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
    if (Text* text = node().getComponent<Text>()) text->setText(platform().localization->text(key));
}

namespace kit {
namespace {

float screenHeight() {
    Engine* e = Engine::instance();
    return e ? e->screenSize().y : 1920.0f;
}

}  // namespace

Node& area(Node& parent, const std::string& name, Vec2 min, Vec2 max) {
    Node& n = parent.createChild(name);
    n.setAnchors(min, max);
    // With zero size delta the anchors alone set the rectangle, so the node follows its parent's
    // size.
    n.setSizeDelta({0, 0});
    n.setPosition({0, 0});
    n.setPivot({0.5f, 0.5f});
    return n;
}

Image& picture(Node& node, std::initializer_list<const char*> sprites, Color fallback, bool takesTaps) {
    Image& image = node.addComponent<Image>();
    image.setRaycastTarget(takesTaps);
    if (Engine* e = Engine::instance()) {
        for (const char* path : sprites) {
            if (SpriteRef s = e->resources().findSprite(path)) {
                image.setSprite(std::move(s));
                return image;
            }
        }
    }
    image.setColor(fallback);
    return image;
}

Text& label(Node& parent, const std::string& name, const std::string& key, Vec2 min, Vec2 max, float height,
            Color color, FontStyle style) {
    Node& n = area(parent, name, min, max);
    Text& text = n.addComponent<Text>();
    text.setFontSize(std::max(10, int(std::lround(screenHeight() * height))));
    text.setColor(color);
    text.setFontStyle(style);
    text.setWrap(true);
    text.setBestFit(true);
    text.setMinFontSize(std::max(8, text.fontSize() / 2));
    n.addComponent<LocalizedText>(key);
    return text;
}

Button& button(Node& parent, const std::string& name, const std::string& key, Vec2 min, Vec2 max,
               std::initializer_list<const char*> sprites, Color fallback, float textHeight) {
    Node& n = area(parent, name, min, max);
    picture(n, sprites, fallback, true);
    Button& b = n.addComponent<Button>();
    if (!key.empty())
        label(n, "Label", key, {0.06f, 0.1f}, {0.94f, 0.9f}, textHeight, cocoa, FontStyle::Bold);
    return b;
}

}  // namespace kit
}  // namespace pawvilla
