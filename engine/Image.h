#pragma once
// A picture drawn in its node's rectangle, tinted by `color` (whose alpha is the opacity).
// It receives taps when `raycastTarget` is set; with an alpha threshold above 0 only the parts
// of the picture whose alpha reaches the threshold count (needs an alpha mask from the
// ImageInfoSource; without one the whole rectangle is opaque).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace pawvilla {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Component {
public:
    Image() = default;
    explicit Image(SpriteRef sprite) : sprite_(std::move(sprite)) {}

    const SpriteRef& sprite() const { return sprite_; }
    // With `useNativeSize` the node is resized to the new picture's pixel size.
    void setSprite(SpriteRef s);
    bool hasSprite() const { return sprite_ != nullptr; }

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool r) { raycastTarget_ = r; }
    float alphaHitThreshold() const { return alphaHitThreshold_; }
    void setAlphaHitThreshold(float t) { alphaHitThreshold_ = clamp01(t); }

    // Keep the picture's aspect ratio inside the rectangle (letterboxed) when drawing.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool p) { preserveAspect_ = p; }
    // Resize the node to the picture whenever the picture changes.
    bool useNativeSize() const { return useNativeSize_; }
    void setUseNativeSize(bool u);
    // Sets the node's size to the picture's pixel size (nothing without a picture).
    void setNativeSize();

    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    // For Filled images: the drawn fraction, from the left (horizontal) or bottom (vertical).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = clamp01(f); }

    // Whether a screen point lands on the visible part of this image (rectangle, rotation and
    // scale, fill, preserved aspect and alpha threshold); ignores the raycast flag.
    bool hitTest(Vec2 screenPoint) const;
    // The same for a point already in the node's own space.
    bool hitTestLocal(Vec2 localPoint) const;
    // The part of the node's local rectangle the picture covers (aspect and fill applied).
    Rect drawnLocalRect() const;

    void loadFields(FieldReader& f) override;

private:
    SpriteRef sprite_;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    float alphaHitThreshold_ = 0;
    bool preserveAspect_ = false;
    bool useNativeSize_ = false;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
};

}  // namespace pawvilla
