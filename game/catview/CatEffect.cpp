/*
 * Plays a short run of pictures on a node of its own and destroys that node afterwards. show
 * builds the node and loads the frames; update picks the frame from the time passed.
 */
#include "game/catview/CatEffect.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"

namespace pawvilla {

Node& CatEffect::show(Node& parent, Vec2 worldPosition) {
    Node& n = parent.createChild("CatEffect");
    n.setWorldPosition(worldPosition);
    Image& image = n.addComponent<Image>();
    // The puff is a decoration: taps go to the cat and the furniture under it.
    image.setRaycastTarget(false);
    image.setUseNativeSize(true);
    CatEffect& effect = n.addComponent<CatEffect>();
    // A missing picture is skipped, which shortens the effect.
    if (Engine* e = Engine::instance())
        for (int i = 0; i < kFrameCount; ++i)
            if (SpriteRef s = e->resources().findSprite(kFramePrefix + std::to_string(i)))
                effect.frames.push_back(s);
    if (!effect.frames.empty()) image.setSprite(effect.frames.front());
    image.setAlpha(effect.frames.empty() ? 0.0f : 1.0f);
    return n;
}

void CatEffect::start() {
    time_ = 0;
    shown_ = 0;
}

void CatEffect::update(float dt) {
    time_ += dt;
    // At 0.17 s the frame is 0.17 / 0.08 = 2; four frames end at 0.32 s, and without frames the
    // first update already removes the node.
    const size_t frame = size_t(time_ / kFrameSeconds);
    if (frame >= frames.size()) {
        node().destroy();
        return;
    }
    if (frame != shown_) {
        shown_ = frame;
        if (Image* image = node().getComponent<Image>()) image->setSprite(frames[frame]);
    }
}

}  // namespace pawvilla
