#pragma once
// The little puff of dust shown where a cat arrives or leaves (and where an impostor is found
// out): a few pictures played once, then the effect removes itself.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Node;

class CatEffect : public Component {
public:
    static constexpr float kFrameSeconds = 0.08f;
    static constexpr char kFramePrefix[] = "Images/Service/effect_puff_";
    static constexpr int kFrameCount = 4;

    // Creates the effect as the last child of `parent`, centred on the screen point
    // `worldPosition`. Returns its node.
    static Node& show(Node& parent, Vec2 worldPosition);

    std::vector<SpriteRef> frames;

    void start() override;
    void update(float dt) override;

private:
    float time_ = 0;
    size_t shown_ = 0;
};

}  // namespace pawvilla
