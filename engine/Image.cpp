/*
 * Works out which part of a node's rectangle a picture covers and whether a point lands on it.
 * hitTest brings a screen point into the node's space for hitTestLocal, which checks it against
 * drawnLocalRect and then, if a threshold is set, against the sprite's alpha. The covered area is
 * computed from the current settings on each call, so nothing needs refreshing when the fill or
 * the sprite changes.
 */
#include "engine/Image.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Templates.h"

namespace pawvilla {

void Image::setSprite(SpriteRef s) {
    sprite_ = std::move(s);
    if (useNativeSize_) setNativeSize();
}

void Image::setUseNativeSize(bool u) {
    useNativeSize_ = u;
    if (u) setNativeSize();
}

void Image::setNativeSize() {
    // Without a sprite or node the size stays as it is; with useNativeSize_ set, a later setSprite
    // tries again.
    if (sprite_ && hasNode()) node().setSizeFromPicture(sprite_);
}

Rect Image::drawnLocalRect() const {
    Rect r = node().localRect();
    // The size checks keep zero out of the divisions below. A 200x100 picture in a 100x100
    // rectangle has aspect 2 against 1, so it becomes 100x50, centred.
    if (preserveAspect_ && sprite_ && sprite_->width() > 0 && sprite_->height() > 0 && r.size.x > 0 &&
        r.size.y > 0) {
        float pictureAspect = float(sprite_->width()) / float(sprite_->height());
        float rectAspect = r.size.x / r.size.y;
        Vec2 s = r.size;
        if (pictureAspect > rectAspect)
            s.y = r.size.x / pictureAspect;
        else
            s.x = r.size.y * pictureAspect;
        r = {r.center() - s * 0.5f, s};
    }
    // Filling comes after the aspect fit, so the fraction is of the fitted picture; min stays put
    // and the far side moves in.
    if (type_ == ImageType::Filled) {
        if (fillMethod_ == FillMethod::Horizontal)
            r.size.x *= fillAmount_;
        else
            r.size.y *= fillAmount_;
    }
    return r;
}

bool Image::hitTestLocal(Vec2 local) const {
    Rect full = node().localRect();
    Rect drawn = drawnLocalRect();
    // Without a picture the whole (filled part of the) rectangle takes taps: invisible tap
    // areas are common.
    if (!drawn.contains(local)) return false;
    if (alphaHitThreshold_ <= 0 || !sprite_) return true;
    // The picture spans the aspect-fitted rectangle before the fill cut it.
    Rect picture = drawn;
    // At fillAmount 0.5 the right edge of the drawn half must sample u = 0.5, not 1, so the uncut
    // rectangle is rebuilt here.
    if (type_ == ImageType::Filled) {
        picture = full;
        if (preserveAspect_ && sprite_->width() > 0 && sprite_->height() > 0) {
            float pictureAspect = float(sprite_->width()) / float(sprite_->height());
            float rectAspect = full.size.x / full.size.y;
            Vec2 s = full.size;
            if (pictureAspect > rectAspect)
                s.y = full.size.x / pictureAspect;
            else
                s.x = full.size.y * pictureAspect;
            picture = {full.center() - s * 0.5f, s};
        }
    }
    if (picture.size.x <= 0 || picture.size.y <= 0) return false;
    float u = (local.x - picture.min.x) / picture.size.x;
    float v = (local.y - picture.min.y) / picture.size.y;
    return sprite_->alphaAt(u, v) >= alphaHitThreshold_;
}

bool Image::hitTest(Vec2 screenPoint) const {
    if (!hasNode()) return false;
    Vec2 l = node().worldToLocal(screenPoint);
    // A NaN coordinate gives no usable local point, so it counts as a miss.
    if (std::isnan(l.x)) return false;
    return hitTestLocal(l);
}

void Image::loadFields(FieldReader& f) {
    if (f.has("sprite")) sprite_ = f.sprite("sprite");
    color_ = f.color("color", color_);
    // Read after "color", so a separate alpha overrides the one in the colour.
    if (f.has("alpha")) color_.a = f.number("alpha", color_.a);
    raycastTarget_ = f.boolean("raycastTarget", raycastTarget_);
    setAlphaHitThreshold(f.number("alphaHitThreshold", alphaHitThreshold_));
    preserveAspect_ = f.boolean("preserveAspect", preserveAspect_);
    // "type" names the component itself, so the drawing mode has its own key.
    if (f.has("imageType")) {
        std::string t = f.string("imageType");
        if (t == "Simple")
            type_ = ImageType::Simple;
        else if (t == "Filled")
            type_ = ImageType::Filled;
        else
            f.error("field \"imageType\": expected \"Simple\" or \"Filled\", got \"" + t + "\"");
    }
    if (f.has("fillMethod")) {
        std::string m = f.string("fillMethod");
        if (m == "Horizontal")
            fillMethod_ = FillMethod::Horizontal;
        else if (m == "Vertical")
            fillMethod_ = FillMethod::Vertical;
        else
            f.error("field \"fillMethod\": expected \"Horizontal\" or \"Vertical\", got \"" + m + "\"");
    }
    setFillAmount(f.number("fillAmount", fillAmount_));
    // A false or absent "nativeSize" leaves the flag as it was. Sizing comes last because sprite_
    // was assigned directly above, without setSprite.
    if (f.boolean("nativeSize", false)) useNativeSize_ = true;
    if (useNativeSize_) setNativeSize();
}

}  // namespace pawvilla
