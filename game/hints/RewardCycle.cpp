/*
 * Offers rewards to the player through hints and dialogs, and hands the video work to the
 * functions in hintsHooks(). The hint classes say when they may next come and test a last
 * condition before they are shown; the dialog components turn button clicks into a stored promise,
 * a closed dialog and, a few frames later, a video. Hints keep out of each other's way through the
 * wheelShown and coinsRecommendationShown flags in HintsController::memory(). The silver promised
 * for a video and the session of the last offer are kept in platform storage. A promise has to be
 * saved before its video starts.
 */
#include "game/hints/RewardCycle.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/hints/HintsController.h"
#include "game/hints/HintsHooks.h"
#include "game/ui/dialogs/DialogSupport.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// The action is taken by value because a coroutine keeps its parameters in its own frame; a
// reference would dangle once later() has returned. With 0 frames it runs without waiting.
Routine framesThen(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    action();
}

// The routine is handed to the engine, not to a component, and the actions given to it in this
// file capture nothing, so they do not need the dialog that scheduled them.
void later(int frames, std::function<void()> action) {
    engine().startRoutine(framesThen(frames, std::move(action)), "RewardCycle");
}

void closeDialogOf(Component& part) {
    if (HideDialogScript* frame = part.node().getComponentInParent<HideDialogScript>()) frame->close();
}

void pressed(const char* button) {
    platform().analytics->logEvent("c_pressed_button", {{"button", button}});
}

// The reserve hook wins when it is set; the ordinary load is only the fallback, and with neither
// set nothing is asked for.
void askReserveVideo() {
    if (auto& reserve = hintsHooks().loadReserveVideo) {
        reserve();
    } else if (auto& load = hintsHooks().loadRewardedVideo) {
        load();
    }
}

}  // namespace

namespace rewards {

// Reading also clears, so one promise cannot be taken twice: after 50 is saved, the first call
// returns 50 and the next returns 0.
int takeRewardSilver() {
    const int silver = platform().store->getInt(Keys::silverChanceReward, 0);
    platform().store->setInt(Keys::silverChanceReward, 0);
    return silver;
}

void saveRewardSilver(int silver) {
    platform().store->setInt(Keys::silverChanceReward, silver);
}

int64_t getSalesmanVideoLastSession() {
    return PrefsCodec::GetLong(Keys::salesmaneVideoLastSession, 0);
}

void setSalesmanVideoLastSession(int64_t session) {
    PrefsCodec::SetLong(Keys::salesmaneVideoLastSession, session);
}

// An unset hook counts as no videos, so callers need no test of their own.
bool videosOffered() {
    auto& offered = hintsHooks().videosOffered;
    return offered && offered();
}

bool videoLoaded() {
    auto& loaded = hintsHooks().isRewardedVideoLoaded;
    return videosOffered() && loaded && loaded();
}

void showVideo() {
    if (auto& show = hintsHooks().showRewardedVideo) show();
}

}  // namespace rewards

// The request goes out on the first call that finds no video; later calls just return false until
// forget() rearms it. The hints call forget() from onPause(), so repeated condition checks do not
// repeat the request.
bool VideoWanted::loadedOrAsk() {
    if (!rewards::videosOffered()) return false;
    if (rewards::videoLoaded()) return true;
    if (!asked_) {
        asked_ = true;
        if (auto& load = hintsHooks().loadRewardedVideo) load();
    }
    return false;
}

// --- silver for a video ---

bool HintRVForSilver1::sessionNeedMet() const {
    // Without repeat, the offer needs enough sessions today and comes at most once per calendar
    // day. With repeat, it counts sessions since the last offer: with a need of 3 and the last
    // offer in session 10, session 12 is too early and 13 will do. A mark that was never set reads
    // as 0.
    const int64_t need = CloudSettings::getRewardedSalesmanSession();
    if (!CloudSettings::getRewardedSalesmanRepeat()) {
        if (GameState::getTodaySessionNumber() < need) return false;
        const DateTime last = lastShown();
        return last.isMin() || last.date() != now().date();
    }
    return GameState::getSessionNumber() - rewards::getSalesmanVideoLastSession() >= need;
}

// Both m and the configured delay are minutes since the first launch. Until the delay is over, the
// answer is the moment it ends; after that the offer is due at once, unless the coins hint was
// already shown.
DateTime HintRVForSilver1::getCurrentNextFireDT(double m) {
    if (!sessionNeedMet()) return never();
    const double first = CloudSettings::getRewardedSalesmanDelay();
    if (m < first) return afterFirstLaunch(first);
    return HintsController::memory().coinsRecommendationShown ? never() : now();
}

// The same tests as in getCurrentNextFireDT, but as a plain yes or no for this moment.
// DailyWheelOfFortuneHint asks it to learn whether this offer would take precedence, so the two
// must be changed together.
bool HintRVForSilver1::specialCurrentCondition() {
    if (!sessionNeedMet()) return false;
    if (hints::minutesSinceFirstLaunch(now()) < CloudSettings::getRewardedSalesmanDelay()) return false;
    return !HintsController::memory().coinsRecommendationShown;
}

float HintRVForSilver1::getDelay() {
    return float(CloudSettings::getRewardedOfferDelaySec());
}

bool HintRVForSilver1::currentCondition(double) {
    return video_.loadedOrAsk();
}

// The wheelShown flag holds back the daily wheel after this offer, and the stored session number
// is where the repeat mode of sessionNeedMet() starts counting.
void HintRVForSilver1::postProcessDialog() {
    HintsController::memory().wheelShown = true;
    rewards::setSalesmanVideoLastSession(GameState::getSessionNumber());
}

void HintRVForSilver::loadFields(FieldReader& fields) {
    finalOffer = fields.boolean("finalOffer", finalOffer);
    if (fields.has("rewardText")) rewardText = fields.component<Text>("rewardText");
    if (fields.has("yesButton")) yesButton = fields.component<Button>("yesButton");
    if (fields.has("noButton")) noButton = fields.component<Button>("noButton");
}

void HintRVForSilver::start() {
    // The seed feeds the draw in no() that decides whether the final offer follows.
    random_.seed(uint64_t(platform().clock->now().ticks()));
    rewardValue =
        finalOffer ? CloudSettings::getRewardedSalesmanOffer2() : CloudSettings::getRewardedSalesmanOffer1();
    if (Text* t = rewardText.get()) t->setText("+" + std::to_string(rewardValue));
    // Asked for as the dialog opens, so loading can begin before the player answers.
    askReserveVideo();
    if (yesButton) yes_ = yesButton->onClick.subscribe([this] { yes(); });
    if (noButton) no_ = noButton->onClick.subscribe([this] { no(); });
}

void HintRVForSilver::yes() {
    dialogs::playClick();
    pressed("RewardedVideoAccepted");
    // The amount is stored before the dialog closes and the video starts, so it is already in
    // place when the video runs.
    rewards::saveRewardSilver(rewardValue);
    closeDialogOf(*this);
    later(3, [] { rewards::showVideo(); });
}

void HintRVForSilver::no() {
    dialogs::playClick();
    pressed("RewardedVideoDeclined");
    // Decided before closing, while this component's members can still be read. The final offer
    // never leads to another one: its refusal goes straight to kEnd.
    const bool again = !finalOffer && random_.value() > 0.5;
    closeDialogOf(*this);
    if (HintsController* c = HintsController::instance()) c->showNow(again ? kFinalOffer : kEnd);
}

// --- the daily wheel ---

void DailyWheelOfFortuneHint::readFields(FieldReader& fields) {
    mainWoFHint = fields.string("mainWoFHint", mainWoFHint);
}

// The tests run from the most lasting to the most momentary: switched off gives never, shown today
// gives the next midnight, and only then do the flag and the silver offer matter.
DateTime DailyWheelOfFortuneHint::getCurrentNextFireDT(double m) {
    if (!CloudSettings::getDailyWheelBonus()) return never();
    const DateTime t = now();
    const DateTime last = lastShown();
    if (!last.isMin() && last.date() == t.date()) return hints::nextMidnight(t);
    if (HintsController::memory().wheelShown) return never();
    // The wheel gives way when the silver hint is both due by now and passes its special
    // condition; one of the two is not enough. The test against this keeps the hint from asking
    // itself, and so recursing, if its own tag equals mainWoFHint.
    if (HintsController* c = controller())
        for (const Ref<IHint>& ref : c->hints)
            if (IHint* h = ref.get(); h && h->tag == mainWoFHint && h != this)
                if (h->getNextFireDT(m) <= t && h->specialCurrentCondition()) return never();
    return t;
}

void DailyWoFButton::start() {
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([this] {
            dialogs::playClick();
            HintsController::memory().rewardCycleMessage = kCycleMessage;
            HintsController::memory().wheelShown = true;
            // Zero overwrites a silver promise left from an earlier offer, since this button
            // promises none.
            rewards::saveRewardSilver(0);
            // Requested before the wheel is shown, which leaves the time of the spin for loading.
            if (auto& load = hintsHooks().loadRewardedVideo) load();
            closeDialogOf(*this);
            if (HintsController* c = HintsController::instance()) {
                // Set before showWheel(), so the wheel already finds the cycle marked as going on.
                c->needToContinueRewardCycle = true;
                c->showWheel();
            }
        });
}

// --- coins for a video ---

DateTime HintRewardedVideo::getCurrentNextFireDT(double m) {
    // Only the lowest bit of the setting counts here: 1 and 3 switch the hint on, 0 and 2 leave it
    // off.
    if ((CloudSettings::getAlfyPurrgemsHint() & 1) == 0) return never();
    // The setting is in hours and m is in minutes, so 2 hours become 120.
    const double delay = CloudSettings::getAlfyPurrgemsHintDelayHours() * 60.0;
    if (m < delay) return afterFirstLaunch(delay);
    // With 29 bought items the hint may still come; from 30 on it does not.
    return GameState::getBoughtItems().size() < size_t(kItemsEnough) ? now() : never();
}

// Affordability is tested first so that no video is requested while the player can still buy
// something.
bool HintRewardedVideo::currentCondition(double) {
    if (hints::anyAffordableItem(true)) return false;
    return video_.loadedOrAsk();
}

// This flag makes HintRVForSilver1 stand down, so the coins hint and the silver offer do not
// follow each other.
void HintRewardedVideo::postProcessDialog() {
    HintsController::memory().coinsRecommendationShown = true;
}

void HintRewardedVideoButton::start() {
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([] {
            pressed("RewardedVideoAccepted");
            later(3, [] { rewards::showVideo(); });
        });
}

// --- gold for another video ---

void HintMoreGoldPurrgemsWF::loadFields(FieldReader& fields) {
    if (fields.has("yesButton")) yesButton = fields.component<Button>("yesButton");
    if (fields.has("noButton")) noButton = fields.component<Button>("noButton");
}

void HintMoreGoldPurrgemsWF::start() {
    askReserveVideo();
    if (yesButton)
        yes_ = yesButton->onClick.subscribe([this] {
            // The flag ignores a second click and also tells onDestroy() that the offer was
            // accepted, so it must be set before the dialog is closed.
            if (answered_) return;
            answered_ = true;
            dialogs::playClick();
            pressed("RewardedVideoAccepted");
            closeDialogOf(*this);
            // The payout comes back to the reward cycle.
            later(3, [] { rewards::showVideo(); });
        });
    if (noButton)
        no_ = noButton->onClick.subscribe([this] {
            dialogs::playClick();
            // Closing is enough: onDestroy() logs the refusal and ends the cycle, the same way as
            // when the dialog is closed without a button.
            closeDialogOf(*this);
        });
}

// Reached after every outcome; an accepted offer has set answered_ and leaves here, so the rest
// deals with refusals only.
void HintMoreGoldPurrgemsWF::onDestroy() {
    if (answered_) return;
    answered_ = true;
    pressed("RewardedVideoDeclined");
    // Gone with its room: no thanks into the next one.
    if (!engine().pendingSceneName().empty()) return;
    // Declined, by its button or by closing the dialog: the thanks, and the cycle ends.
    if (HintsController* c = HintsController::instance()) {
        c->needToContinueRewardCycle = false;
        c->showNow(c->thanksDialog);
    }
}

void registerRewardCycle(ComponentRegistry& registry) {
    registry.add<HintRVForSilver1>("HintRVForSilver1");
    registry.add<HintRVForSilver>("HintRVForSilver");
    registry.add<DailyWheelOfFortuneHint>("DailyWheelOfFortuneHint");
    registry.add<DailyWoFButton>("DailyWoFButton");
    registry.add<HintRewardedVideo>("HintRewardedVideo");
    registry.add<HintRewardedVideoButton>("HintRewardedVideoButton");
    registry.add<HintMoreGoldPurrgemsWF>("HintMoreGoldPurrgemsWF");
}

}  // namespace pawvilla
