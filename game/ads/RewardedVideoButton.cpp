/*
 * Offers a rewarded video and pays the player for a video started here. start() wires the clicks,
 * update() keeps trying to attach to the AdController and calls refresh() each frame, and the
 * controller's events change two flags, loadFailed_ and watching_, from which refresh() works out
 * what is visible. A tap runs showVideo(), which sets watching_; rewardUser() pays only while that
 * flag is set. buildRewardedVideoButton() makes the nodes and hands them to the component, which
 * has to happen before start() uses them.
 */
#include "game/ads/RewardedVideoButton.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/ads/AdController.h"
#include "game/audio/MainMusic.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/wheel/WheelOfFortune.h"

namespace pawvilla {

void RewardedVideoButton::loadFields(FieldReader& fields) {
    button = fields.component<Button>("button");
    hint = fields.component<Button>("hint");
    // These three nodes are optional: a layout without them leaves the refs empty, and each use
    // checks for that.
    if (fields.has("spinner")) spinner = fields.node("spinner");
    if (fields.has("shadow")) shadow = fields.node("shadow");
    if (fields.has("content")) content = fields.node("content");
}

void RewardedVideoButton::start() {
    reward = CloudSettings::getRewardedAmount();
    // A reward of zero switches the offer off: the node goes before anything is subscribed.
    if (reward == 0) {
        node().destroy();
        return;
    }
    if (Button* b = button.get())
        subscriptions_.push_back(b->onClick.subscribe([this] {
            if (MainMusic* m = MainMusic::instance()) m->playClickButton(0.6f);
            showVideo();
        }));
    if (Button* h = hint.get()) subscriptions_.push_back(h->onClick.subscribe([this] { onHintTap(); }));
    if (Node* s = shadow.get()) s->setActive(false);
    refresh();
}

// The controller outlives scenes but may come after this button in the first frame.
void RewardedVideoButton::subscribe() {
    // Called every frame, so the flag keeps the handlers from being added twice; while there is no
    // controller it stays false and the next frame tries again.
    if (subscribed_) return;
    AdController* ads = AdController::instance();
    if (!ads) return;
    subscribed_ = true;
    subscriptions_.push_back(ads->onRewardedVideoLoadedEvent.subscribe([this] { refresh(); }));
    subscriptions_.push_back(ads->onRewardedVideoFinished.subscribe([this] { onFinished(); }));
    subscriptions_.push_back(ads->onRewardedVideoEarnMoney.subscribe([this] { rewardUser(); }));
    subscriptions_.push_back(ads->onRewardedVideoFailedToLoadEvent.subscribe([this] { onFailed(); }));
    // Comes after the four handlers, so the button is already listening when this call is made.
    ads->subscribeRewardedVideoEvents();
}

void RewardedVideoButton::update(float) {
    subscribe();
    refresh();
}

void RewardedVideoButton::refresh() {
    const bool offered = AdController::videosOffered();
    if (Node* c = content.get()) c->setActive(offered);
    // With no videos on offer the content node is hidden, so the states below need no update.
    if (!offered) return;
    AdController* ads = AdController::instance();
    // Three states follow. Ready: the button shows, the hint and spinner do not. Waiting: the hint
    // shows but cannot be tapped, and the spinner turns. Failed: the hint can be tapped and the
    // spinner is gone.
    const bool ready = ads && ads->isRewardedVideoLoaded() && !watching_;
    if (ready) loadFailed_ = false;
    if (Button* b = button.get()) {
        b->node().setActive(ready);
        b->setInteractable(ready);
    }
    if (Button* h = hint.get()) {
        h->node().setActive(!ready);
        h->setInteractable(loadFailed_);
    }
    if (Node* s = spinner.get()) s->setActive(!ready && !loadFailed_);
}

void RewardedVideoButton::showVideo() {
    AdController* ads = AdController::instance();
    if (!ads || !ads->isRewardedVideoLoaded() || watching_) return;
    // Set before the video is shown, because rewardUser() ignores a reward that arrives while this
    // is false.
    watching_ = true;
    // The hints' reward cycle leaves a video with this mark alone.
    GameState::saveRewardSilver(AdController::kVideoButtonMark);
    if (Node* s = shadow.get()) s->setActive(true);
    ads->showRewardedVideo();
    refresh();
}

void RewardedVideoButton::onFinished() {
    if (Node* s = shadow.get()) s->setActive(false);
    loadFailed_ = false;
    refresh();
}

// Only a video this button started pays here: one started from a hint is paid by the hint.
void RewardedVideoButton::rewardUser() {
    if (!watching_) return;
    // Cleared before paying, so a second reward event for the same video pays nothing.
    watching_ = false;
    if (CloudSettings::getRewardedWheel()) {
        showWheelOfFortune();
    } else {
        GameState::addPurrgems(0, reward, std::string("RewardedVideo"));
        if (MainMusic* m = MainMusic::instance()) m->playTakePurrgems();
    }
    refresh();
}

void RewardedVideoButton::onFailed() {
    loadFailed_ = true;
    refresh();
}

void RewardedVideoButton::onHintTap() {
    if (!loadFailed_) return;
    if (MainMusic* m = MainMusic::instance()) m->playClickButton(0.6f);
    if (DialogManager* dialogs = DialogManager::instance())
        dialogs->showMessage(localizedText("Ads_4"), "VideoNotLoaded", true);
    // Ask again: the next try may find one.
    loadFailed_ = false;
    // With loadFailed_ cleared first, the refresh() below goes back to the waiting state and the
    // spinner returns.
    if (AdController* ads = AdController::instance()) ads->subscribeRewardedVideoEvents();
    refresh();
}

RewardedVideoButton& buildRewardedVideoButton(Node& parent, Vec2 centre, float width) {
    using namespace kit;
    Node& root = square(parent, "RewardedVideoButton", centre, width);
    Node& content = area(root, "Content", {0, 0}, {1, 1});
    // Picks the caption only; rewardUser() reads the setting again when it pays.
    const bool wheel = CloudSettings::getRewardedWheel();
    const char* caption = wheel ? "Ads_VideoForSpin" : "Ads_VideoForGold";
    Button& video =
        iconButton(content, "VideoButton", caption, {0.5f, 0.5f}, width, "Images/Service/btn_video", peach);
    // Same place, size and caption as the video button, since refresh() shows one or the other.
    Button& hint = iconButton(content, "VideoHintButton", caption, {0.5f, 0.5f}, width,
                              "Images/Service/btn_video_waiting", Color{0.8f, 0.8f, 0.8f, 1});
    Node& spinner = square(content, "VideoSpinner", {0.5f, 0.5f}, width * 0.55f);
    picture(spinner, "Images/Service/loader_spinner", Color::clear()).setPreserveAspect(true);
    spinner.addComponent<Spin>();
    Node& shadow = square(content, "VideoShadow", {0.5f, 0.5f}, width);
    picture(shadow, "Images/Service/btn_video_shadow", Color{0, 0, 0, 0.35f}, true);

    RewardedVideoButton& b = root.addComponent<RewardedVideoButton>();
    b.button = &video;
    b.hint = &hint;
    b.spinner = &spinner;
    b.shadow = &shadow;
    b.content = &content;
    return b;
}

}  // namespace pawvilla
