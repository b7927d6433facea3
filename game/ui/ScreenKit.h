#pragma once
// Small builders for the screens made in code: stretched nodes, pictures with a plain colour
// when the art is missing, texts taken from the localisation tables, and buttons with a label.
// Sizes are fractions of the parent, so screens fit whatever screen size the host picks.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace pawvilla {

class Button;
class Image;
class Node;

// Shows the localisation text of `key` in the Text of its node: at once, and again when the
// scene starts (the loader scene loads the tables while it is being built).
class LocalizedText : public Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : key(std::move(key)) {}
    std::string key;
    void awake() override;
    void start() override;
    void apply();
};

// Turns its node at a steady pace (the loader's spinner).
class Spin : public Component {
public:
    float degreesPerSecond = -180;
    void update(float dt) override;
};

namespace kit {

// The level's two columns of round buttons beside the house. Each button that can show together
// with others has a slot of its own, so none covers another or its caption.
namespace slot {
inline constexpr Vec2 settings{0.9f, 0.86f};
inline constexpr Vec2 gallery{0.9f, 0.77f};
inline constexpr Vec2 rewardedVideo{0.9f, 0.665f};
inline constexpr Vec2 interstitial{0.9f, 0.56f};
inline constexpr Vec2 rating{0.1f, 0.86f};
// A cat's gift waiting to be opened, or the tangram, which only offers itself when no gift waits.
inline constexpr Vec2 minigame{0.1f, 0.755f};
inline constexpr Vec2 roomPromo{0.1f, 0.65f};
}  // namespace slot

// Colours of the interface when a picture is missing.
inline constexpr Color cream{0.99f, 0.95f, 0.86f, 1};
inline constexpr Color cocoa{0.36f, 0.24f, 0.18f, 1};
inline constexpr Color leaf{0.45f, 0.72f, 0.42f, 1};
inline constexpr Color sky{0.62f, 0.80f, 0.93f, 1};
inline constexpr Color peach{0.98f, 0.78f, 0.62f, 1};
inline constexpr Color rose{0.93f, 0.55f, 0.55f, 1};
inline constexpr Color white{1, 1, 1, 1};

// A child spanning [min, max] of its parent (fractions).
Node& area(Node& parent, const std::string& name, Vec2 min, Vec2 max);
// A square child centred at `centre` (fractions of the parent), `width` a fraction of the
// screen width: round icons stay round on any screen.
Node& square(Node& parent, const std::string& name, Vec2 centre, float width);
// A picture filling its node (`sprite` is a resource path), or a plain `fallback` colour when the
// picture is missing. Decorations let taps through; only buttons take them.
Image& picture(Node& node, const std::string& sprite, Color fallback, bool takesTaps = false);
// A localised text filling [min, max] of the parent. `height` is the font size as a fraction
// of the screen height.
Text& label(Node& parent, const std::string& name, const std::string& key, Vec2 min, Vec2 max, float height,
            Color color = cocoa, FontStyle style = FontStyle::Normal);
// A button with a localised label: the node takes taps through its picture, and shows
// `sprite` + "_pressed" while held when that picture exists.
Button& button(Node& parent, const std::string& name, const std::string& key, Vec2 min, Vec2 max,
               const std::string& sprite, Color fallback, float textHeight = 0.028f);
// A round picture button with its localised caption underneath.
Button& iconButton(Node& parent, const std::string& name, const std::string& captionKey, Vec2 centre,
                   float width, const std::string& sprite, Color fallback);

}  // namespace kit
}  // namespace pawvilla
