#pragma once
// The floating guest bobs gently up and down around where its view was put (sideways with
// `xDirection`).
#include "engine/Component.h"
#include "engine/Math.h"

namespace pawvilla {

class CatLevitation : public Component {
public:
    float amplitude = 10;
    float periodSec = 2.5f;
    bool xDirection = false;

    double elapsed() const { return elapsed_; }

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;

private:
    Vec2 start_;
    double elapsed_ = 0;
};

}  // namespace pawvilla
