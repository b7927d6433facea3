#pragma once
// One thought bubble over a visiting cat: it pops and fades in, holds, fades out and goes back
// to the controller's pool. It follows its cat's view; when the cat has gone (and no other view
// of it is there) it fades out at once. A tap on it makes the cat purr or say a line.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Sprite.h"

namespace pawvilla {

class CanvasGroup;
class CatImage;
class Image;

class EmotionCloud : public Component, public TapHandler {
public:
    // Fade time, seconds.
    float appearanceTimeSec = 0.2f;
    // How long the cloud holds once faded in; the remote "EmotionDuration" when the cloud is made.
    float showTimeSec = -1;
    std::string sleepSprite = "Images/Service/emotion_sleep";
    std::string loveSprite = "Images/Service/emotion_love";
    std::string purrSound = "Sounds/purr";

    Ref<Image> emotion;
    Ref<CanvasGroup> fade;

    static const std::vector<std::string>& loveEmotions();
    static const std::vector<std::string>& foodEmotions();
    static const std::vector<std::string>& itemEmotions();

    // Builds a cloud under `parent`, hidden.
    static EmotionCloud& create(Node& parent);

    // Shows `value` for the cat of `catImage`; with `reflect` the cloud is mirrored. False (and
    // the cloud goes back at once) when the value is neither a bowl, a shop item, "Sleep" nor "Love".
    bool setEmotion(const std::string& value, CatImage& catImage, bool reflect,
                    std::function<void(EmotionCloud&)> pool);
    // Back to the pool without waiting.
    void release();

    bool inUse() const { return inUse_; }
    int32_t catId() const { return catId_; }
    const std::string& currentEmotion() const { return currentEmotion_; }
    float opacity() const;

    void update(float dt) override;
    void onTap(const PointerEventData& e) override;

private:
    Ref<CatImage> catView_;
    int32_t catId_ = 0;
    std::string currentEmotion_;
    float timeSpent_ = 0;
    bool inUse_ = false;
    bool sized_ = false;
    Vec2 originalEmotionSize_;
    Vec2 startLocalPosition_;
    Vec2 offsetFromCat_;
    std::function<void(EmotionCloud&)> pool_;
};

}  // namespace pawvilla
