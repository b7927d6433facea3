/*
 * Clamps a value to 0..1 and passes it on to the fill image, if there is one, announcing changes
 * made through setValue.
 */
#include "engine/ProgressBar.h"

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Templates.h"

namespace pawvilla {

void ProgressBar::setValue(float v) {
    v = clamp01(v);
    if (v == value_) return;
    value_ = v;
    apply();
    onValueChanged(value_);
}

void ProgressBar::setFill(Image* image) {
    fill_ = image;
    if (image) {
        image->setType(ImageType::Filled);
        image->setFillMethod(FillMethod::Horizontal);
    }
    apply();
}

void ProgressBar::apply() {
    if (Image* f = fill_.get()) f->setFillAmount(value_);
}

void ProgressBar::loadFields(FieldReader& f) {
    if (f.has("fill")) setFill(f.component<Image>("fill"));
    // Written directly rather than through setValue, so loading does not raise onValueChanged.
    value_ = clamp01(f.number("value", value_));
    apply();
}

}  // namespace pawvilla
