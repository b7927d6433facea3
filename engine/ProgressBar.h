#pragma once
// A value 0..1 shown by a filled image (its fill amount follows the value).
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Image;

class ProgressBar : public Component {
public:
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);  // clamped to 0..1
    Image* fill() const { return fill_.get(); }
    // The image is switched to a horizontal fill showing the current value.
    void setFill(Image* image);

    void loadFields(FieldReader& f) override;

private:
    void apply();
    float value_ = 0;
    Ref<Image> fill_;
};

}  // namespace pawvilla
