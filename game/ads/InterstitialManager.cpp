/*
 * Decides when a room may offer an interstitial and leads the player from the button to the
 * advertisement. The pacing check sets `active`; after that a loaded interstitial, found ready on
 * request or announced by the controller's event, brings up the button through onLoaded. A tap
 * opens the dialog, whose accept button asks the controller to show the interstitial. The shown
 * event then clears `active` and hides the button until a later start or resume passes the pacing
 * check again.
 */
#include "game/ads/InterstitialManager.h"

#include "base/Random.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/ads/AdController.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogSupport.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// A cat without a gift id is passed over before its gift status is looked up.
bool someGiftWaits() {
    for (const auto& cat : GameState::getAllCats())
        if (cat && !cat->getGiftId().empty() &&
            GameState::getGiftStatus(cat->getGiftId()) == GameState::GiftStatus::Brought)
            return true;
    return false;
}

}  // namespace

std::vector<int> catsThatHaveVisited() {
    std::vector<int> out;
    for (const auto& cat : GameState::getAllCats())
        if (cat && GameState::getVisitsForCat(cat->id) > 0) out.push_back(cat->id);
    return out;
}

// All three conditions must hold. The session count may equal the frequency, but the day's count
// must stay below the cap: with a frequency of 3 and a cap of 2, the third session passes and a
// day with 2 shown does not.
bool InterstitialManager::needToActivate() {
    const DateTime now = platform().clock->now();
    return GameState::getSessionsSinceLastInterstitialDisplaying() >=
               CloudSettings::getInterstitialAdsFrequency() &&
           GameState::getTodayInterstitials(now) < CloudSettings::getInterstitialAdsDailyCapping() &&
           !catsThatHaveVisited().empty();
}

void InterstitialManager::start() {
    if (Node* b = interstitialButton.get()) {
        b->setActive(false);
        if (Button* button = b->getComponent<Button>())
            subscriptions_.push_back(button->onClick.subscribe([this] { openOffer(); }));
    }
    // Subscribing comes before the request, so an interstitial that is not ready yet is still
    // heard of when it loads.
    subscribe();
    active = needToActivate();
    if (active) requestInterstitial();
}

void InterstitialManager::onResume() {
    // Back after a long absence the game reloads: the room that opens then asks for itself.
    if (GlobalPauseListener::reloading()) return;
    // The day or the session count may have changed while the game was away, so the pacing is
    // worked out again.
    active = needToActivate();
    if (active) requestInterstitial();
}

// Safe to repeat: it does nothing once subscribed, and without a controller it leaves the flag
// false so that update tries again.
void InterstitialManager::subscribe() {
    if (subscribed_) return;
    AdController* ads = AdController::instance();
    if (!ads) return;
    subscribed_ = true;
    subscriptions_.push_back(ads->onInterstitialLoadedEvent.subscribe([this] { onLoaded(); }));
    subscriptions_.push_back(ads->onInterstitialShownEvent.subscribe([this] { onShown(); }));
}

void InterstitialManager::update(float) {
    if (!subscribed_) {
        subscribe();
        // The loaded event may have come before this subscription, so an interstitial that is
        // already there is asked for directly.
        if (subscribed_ && active) requestInterstitial();
    }
    // Turned off in the settings: the offer goes at once.
    if (Node* b = interstitialButton.get())
        if (b->activeSelf() && !AdController::videosOffered()) b->setActive(false);
}

// Starts no load. If nothing is ready, the button waits for the loaded event, which ends in the
// same onLoaded.
void InterstitialManager::requestInterstitial() {
    AdController* ads = AdController::instance();
    if (ads && ads->isInterstitialLoaded()) onLoaded();
}

void InterstitialManager::onLoaded() {
    // Only when the room asked for one: an interstitial loads again as soon as one has closed
    // and at every start, and the offer keeps to its pace (sessions between, a daily cap).
    if (!active) return;
    // A waiting gift goes first unless the cloud settings force offers. Nothing is queued here:
    // the button needs another loaded event or a resume to get its next chance.
    if (someGiftWaits() && !CloudSettings::getInterstitialAdsIsForced()) return;
    // The offer needs a cat that has visited to present it.
    if (catsThatHaveVisited().empty() || !AdController::videosOffered()) return;
    if (Node* b = interstitialButton.get()) b->setActive(true);
}

// Clearing `active` keeps the next interstitial, which loads once this one has closed, from
// bringing the button straight back.
void InterstitialManager::onShown() {
    active = false;
    if (Node* b = interstitialButton.get()) b->setActive(false);
}

void InterstitialManager::openOffer() {
    if (MainMusic* m = MainMusic::instance()) m->playClickButton(0.6f);
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    if (auto dialog = dialogs->createDialog(kDialogTemplate))
        dialogs->showCustomDialog(std::move(dialog), false);
}

// --- the offer dialog ---

void InterstitialDialog::loadFields(FieldReader& fields) {
    name = fields.component<Text>("name");
    photo = fields.component<Image>("photo");
    description = fields.component<Text>("description");
    acceptButton = fields.component<Button>("acceptButton");
}

void InterstitialDialog::start() {
    Random& random = Random::shared();
    const std::vector<int> cats = catsThatHaveVisited();
    if (!cats.empty()) {
        // The draw is used as an index, so it relies on an upper bound that is left out: with 3
        // cats it gives 0 to 2.
        const auto cat = GameState::getCatById(cats[size_t(random.range(0, int(cats.size())))]);
        if (cat) {
            if (Text* t = name.get()) t->setText(cat->getName());
            if (Image* p = photo.get())
                if (Engine* e = Engine::instance()) p->setSprite(e->resources().sprite(cat->portraitPath()));
        }
    }
    // With the same open upper bound the text key is Ads_1, Ads_2 or Ads_3. A fourth text needs
    // the 4 raised to 5.
    if (Text* d = description.get()) d->setText(localizedText("Ads_" + std::to_string(random.range(1, 4))));
    platform().analytics->logEvent("c_opened_pop_up", {{"pop_up", "Advertisement"}});
    if (Button* b = acceptButton.get())
        click_ = b->onClick.subscribe([this] {
            dialogs::playClick();
            // The dialog closes before the interstitial is asked for. The steps after this use
            // none of the dialog's members, as its node may already be on its way out.
            if (HideDialogScript* hide = node().getComponent<HideDialogScript>()) {
                hide->close();
            } else {
                node().destroy();
            }
            if (AdController* ads = AdController::instance()) ads->showInterstitial();
            dialogs::reportClosed("Yes", "Advertisement");
        });
}

InterstitialManager& buildInterstitialManager(Node& parent, Vec2 centre, float width) {
    using namespace kit;
    Node& holder = area(parent, "InterstitialOffer", {0, 0}, {1, 1});
    Button& button = iconButton(holder, "InterstitialButton", "Ads_OfferCaption", centre, width,
                                "Images/Service/btn_gift_video", peach);
    // The manager sits on the holder and not on the button, so hiding the button leaves the
    // manager's own node active.
    InterstitialManager& manager = holder.addComponent<InterstitialManager>();
    // start() needs this reference to hide the button and listen for its taps; left empty, both
    // are skipped.
    manager.interstitialButton = &button.node();
    return manager;
}

}  // namespace pawvilla
