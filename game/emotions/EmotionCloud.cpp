/*
 * Builds one thought bubble and plays its life. A cloud is created hidden, setEmotion picks the
 * picture and restarts the clock, and update turns elapsed time into fade and scale until release
 * hides it again. Since the same cloud is used over and over, setEmotion has to reset whatever an
 * earlier use changed. A tap reads the current emotion to choose a sound and a line of text.
 */
#include "game/emotions/EmotionCloud.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/emotions/EmotionRules.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr Vec2 kCloudSize{170, 150};
constexpr Vec2 kPictureSize{84, 84};
constexpr Vec2 kPicturePosition{0, 12};

SpriteRef spriteAt(const std::string& path) {
    Engine* e = Engine::instance();
    return e ? e->resources().sprite(path) : SpriteRef{};
}

// The cat's view to follow: the one the cloud was made for, else another of the same cat.
CatImage* viewOfCat(CatImage* known, int32_t catId) {
    // The known view is good only while it is active in the scene; otherwise a seated view with
    // the same cat id takes over.
    if (known && known->node().activeInHierarchy()) return known;
    Engine* e = Engine::instance();
    if (!e || !e->currentScene()) return nullptr;
    for (CatImage* view : e->currentScene()->root().getComponentsInChildren<CatImage>(false))
        if (view->onCell && view->getCat() && view->getCat()->id == catId) return view;
    return nullptr;
}

}  // namespace

// The three key lists are static, so onTap can hold a pointer to one of them without copying.
const std::vector<std::string>& EmotionCloud::loveEmotions() {
    static const std::vector<std::string> keys = {"CatEmotion_1",  "CatEmotion_2",  "CatEmotion_3",
                                                  "CatEmotion_4",  "CatEmotion_11", "CatEmotion_12",
                                                  "CatEmotion_13", "CatEmotion_14", "CatEmotion_15"};
    return keys;
}

const std::vector<std::string>& EmotionCloud::foodEmotions() {
    static const std::vector<std::string> keys = {"CatEmotion_5", "CatEmotion_6", "CatEmotion_7",
                                                  "CatEmotion_8"};
    return keys;
}

const std::vector<std::string>& EmotionCloud::itemEmotions() {
    static const std::vector<std::string> keys = {"CatEmotion_9", "CatEmotion_10"};
    return keys;
}

EmotionCloud& EmotionCloud::create(Node& parent) {
    Node& n = parent.createChild("EmotionCloud");
    n.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot lies on the middle of an edge, so the pop in update grows the cloud from that edge
    // and not from its centre.
    n.setPivot({0.5f, 0.0f});
    n.setSizeDelta(kCloudSize);
    Image& back = n.addComponent<Image>();
    back.setSprite(spriteAt("Images/Service/emotion_cloud"));
    // The background takes the taps and the picture lets them through, so the whole bubble answers
    // as one.
    back.setRaycastTarget(true);
    CanvasGroup& group = n.addComponent<CanvasGroup>();
    group.setAlpha(0);
    Node& picture = n.createChild("Emotion");
    picture.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    picture.setPivot({0.5f, 0.5f});
    picture.setSizeDelta(kPictureSize);
    picture.setPosition(kPicturePosition);
    Image& pic = picture.addComponent<Image>();
    pic.setPreserveAspect(true);
    pic.setRaycastTarget(false);
    EmotionCloud& cloud = n.addComponent<EmotionCloud>();
    cloud.emotion = &pic;
    cloud.fade = &group;
    // Stays inactive until setEmotion switches it on.
    n.setActive(false);
    return cloud;
}

float EmotionCloud::opacity() const {
    const CanvasGroup* g = fade.get();
    return g ? g->alpha() : 0;
}

bool EmotionCloud::setEmotion(const std::string& value, CatImage& catImage, bool reflect,
                              std::function<void(EmotionCloud&)> pool) {
    Image* picture = emotion.get();
    if (!picture) return false;
    Node& pictureNode = picture->node();
    // The picture's size and place are captured on first use only. Later uses begin from them, so
    // enlargements do not add up: a bowl makes 84 into 105, and a second bowl gives 105 again, not
    // 131.25.
    if (!sized_) {
        originalEmotionSize_ = pictureNode.sizeDelta();
        startLocalPosition_ = pictureNode.position();
        sized_ = true;
    }
    // A negative time means not set yet. The remote value is read once and then kept for this
    // cloud's later uses.
    if (showTimeSec < 0) showTimeSec = float(CloudSettings::getEmotionDurationSec());
    timeSpent_ = 0;
    // A reused cloud starts invisible, and update brings it up from there.
    if (CanvasGroup* g = fade.get()) g->setAlpha(0);
    catView_ = &catImage;
    catId_ = catImage.getCat() ? catImage.getCat()->id : 0;
    currentEmotion_ = value;
    pool_ = std::move(pool);
    log::info("CatEmotions: set emotion emotion " + value);
    // The mirroring lives in the sign of the horizontal scale, which update has to preserve.
    node().setScale(Vec2{reflect ? -1.0f : 1.0f, 1.0f});
    // The picture reads the right way round in a mirrored cloud.
    pictureNode.setScale(Vec2{reflect ? -1.0f : 1.0f, 1.0f});
    pictureNode.setSizeDelta(originalEmotionSize_);
    pictureNode.setPosition(startLocalPosition_);

    SpriteRef sprite;
    // The two fixed emotions are tested first, then bowls, then shop items; onTap tests bowls
    // before items as well, so picture and text agree.
    if (value == emotions::kSleep) {
        sprite = spriteAt(sleepSprite);
    } else if (value == emotions::kLove) {
        sprite = spriteAt(loveSprite);
    } else if (auto bowl = GameState::getBowlById(value)) {
        sprite = bowl->getShopSprite();
        pictureNode.setSizeDelta(originalEmotionSize_ * 1.25f);
    } else if (auto item = GameState::getItemById(value)) {
        sprite = item->getShopSprite();
        // Some items have a correction of their own for size and place; the shift is applied at
        // half its value.
        if (auto fix = emotions::emotionFix(value)) {
            pictureNode.setSizeDelta(originalEmotionSize_ * fix->scaling);
            pictureNode.setPosition(startLocalPosition_ + fix->centerPosition * 0.5f);
        }
    } else {
        log::warning("CatEmotions: \"" + value + "\" is no bowl or shop item; no cloud for it");
        // The callback is already stored at this point, so it runs before false is returned.
        release();
        return false;
    }
    picture->setSprite(sprite);
    inUse_ = true;
    node().setActive(true);
    // The newest cloud is drawn over the others.
    node().setAsLastSibling();
    return true;
}

// Hides the cloud and then tells its owner. The cat id and the emotion keep their last values, so
// callers must check inUse before relying on them.
void EmotionCloud::release() {
    inUse_ = false;
    catView_.reset();
    if (CanvasGroup* g = fade.get()) g->setAlpha(0);
    node().setActive(false);
    // The callback is taken out before it is called: a second release cannot call it again, and a
    // callback that reuses the cloud at once does not have its new state wiped.
    if (auto pool = std::exchange(pool_, nullptr)) pool(*this);
}

void EmotionCloud::update(float dt) {
    if (!inUse_) return;
    // The lower limit keeps the divisions by fadeTime below from dividing by zero.
    const float fadeTime = std::max(appearanceTimeSec, 0.01f);
    const float hold = std::max(showTimeSec, 0.0f);
    timeSpent_ += dt;
    // A cloud whose cat has gone skips to its fade-out.
    if (timeSpent_ < hold + fadeTime) {
        CatImage* view = viewOfCat(catView_.get(), catId_);
        if (!view) {
            // Jumps to the start of the fade-out, for example from 1.0 to 3.2. The test above is
            // false from then on, so the clock runs on instead of being set back each frame.
            timeSpent_ = hold + fadeTime;
        } else if (view != catView_.get()) {
            catView_ = view;
        }
    }
    float alpha;
    if (timeSpent_ < fadeTime) {
        alpha = timeSpent_ / fadeTime;
    } else if (timeSpent_ < hold + fadeTime) {
        alpha = 1;
    } else {
        // Falls from 1 to 0 over one fade time: at 3.3 seconds it is 1 - 0.1 / 0.2 = 0.5.
        alpha = 1 - (timeSpent_ - hold - fadeTime) / fadeTime;
    }
    // The pop: a little overshoot while fading in.
    const float pop = timeSpent_ < fadeTime ? 0.7f + 0.4f * (timeSpent_ / fadeTime) : 1.0f;
    // Only the sign of the old scale is used, so a mirrored cloud stays mirrored while its size
    // follows pop.
    const Vec2 s = node().scale();
    node().setScale(Vec2{s.x < 0 ? -pop : pop, pop});
    // A long frame can run past the end and make alpha negative, hence the clamp.
    if (CanvasGroup* g = fade.get()) g->setAlpha(std::clamp(alpha, 0.0f, 1.0f));
    if (timeSpent_ >= hold + 2 * fadeTime) {
        log::info("CatEmotions: Destroy cloud call. ");
        release();
    }
}

void EmotionCloud::onTap(const PointerEventData&) {
    if (!inUse_) return;
    const std::string& value = currentEmotion_;
    // Sleep and love purr. Sleep has no lines, so its tap ends with the sound, while love goes on
    // to a message.
    if (value == emotions::kSleep || value == emotions::kLove)
        if (MainMusic* music = MainMusic::instance()) {
            AudioClip purr;
            purr.path = purrSound;
            music->playSound(purr, 0.7f);
        }
    const std::vector<std::string>* lines = nullptr;
    if (value == emotions::kLove) {
        lines = &loveEmotions();
    } else if (GameState::getBowlById(value)) {
        lines = &foodEmotions();
    } else if (GameState::getItemById(value)) {
        lines = &itemEmotions();
    }
    if (!lines || lines->empty()) return;
    // The exclusive upper bound keeps the index inside the list.
    const std::string& key = (*lines)[size_t(Random::shared().range(0, int(lines->size())))];
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    const std::string line = platform().localization->text(key);
    PopUpMessage* message = dialogs->showMessage(line, "CatEmotion", true);
    // The view may have changed or gone since the last update. Without one the message stays up as
    // plain text, with no cat picture.
    CatImage* view = viewOfCat(catView_.get(), catId_);
    if (!message || !view || !view->getCat()) return;
    // The cat's picture, with the cat's own line rather than its gift story.
    message->setCat(*view->getCat(), "CatEmotion");
    message->setMessage(line, "CatEmotion");
}

}  // namespace pawvilla
