#pragma once
// A short text that drifts up and fades away, then removes its node: the "+60" over a balance
// that just grew.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Text;

class FloatingText : public Component {
public:
    Ref<Text> text;
    float liftingSpeed = 20;      // units per second
    float timeToHideSeconds = 1;  // from fully visible to gone

    void setText(const std::string& value);
    // 1 when it appears, 0 when it is gone.
    float opacity() const { return opacity_; }

    void awake() override;
    void update(float dt) override;

private:
    float opacity_ = 1;
    float baseAlpha_ = 1;
};

}  // namespace pawvilla
