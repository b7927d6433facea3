/*
 * Draws ratings as rows of star pictures and runs the popups and the button around them. A view
 * takes the total from the calculator when it starts, records it as seen, and then either sets its
 * pictures at once or runs a routine that fills them step by step. Its `animationFinished` flag is
 * what the short popup polls before giving its first-time hint. The details popup has no such
 * view: it sets one picture for each part straight from the kept ratings.
 */
#include "game/rating/RatingView.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/audio/MainMusic.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/rating/RatingCalculator.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

constexpr char kHintTag[] = "pawvilla_rating_hint";

// Builds the paths rating_star_0 to rating_star_8, so a picture index from `starPicture` is also
// the index into this list.
std::vector<std::string> defaultStates() {
    std::vector<std::string> out;
    for (int i = 0; i < RatingView::kStarStates; ++i)
        out.push_back("Images/Service/rating_star_" + std::to_string(i));
    return out;
}

SpriteRef spriteAt(const std::string& path) {
    Engine* e = Engine::instance();
    return e && !path.empty() ? e->resources().sprite(path) : SpriteRef{};
}

void playClick() {
    if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
}

}  // namespace

// The sounds are numbered from 1 but indexed from 0: star 0 plays star_fill_1, star 4 plays
// star_fill_5.
RatingView::RatingView() : starStates(defaultStates()) {
    for (int i = 1; i <= 5; ++i) fillSounds.push_back("Sounds/star_fill_" + std::to_string(i));
}

void RatingView::loadFields(FieldReader& fields) {
    // Nodes without an Image are skipped, so a star's index counts the images found, not the nodes
    // listed.
    for (Node* n : fields.nodes("stars"))
        if (Image* image = n->getComponent<Image>()) stars.emplace_back(image);
    // A list given in the template replaces the default one as a whole; without the field the
    // constructor's paths stay.
    if (fields.has("starStates")) starStates = fields.strings("starStates");
    if (fields.has("fillSounds")) fillSounds = fields.strings("fillSounds");
    animated = fields.boolean("animated", animated);
    if (Node* parent = fields.node("dialogParent")) dialogParent = parent;
}

void RatingView::start() {
    if (!RatingCalculator::enabled()) {
        node().destroy();
        return;
    }
    // Scale units per second: with the default sizes and times, 0.2 / 0.2 = 1 while growing and
    // 0.2 / 0.1 = 2 while shrinking. Both must be set before `setRating` below, because the fill
    // it may start reads them, and at speed zero the growing loop would never reach its end.
    forwardSpeed_ = (maxSize - 1) / increaseTime;
    backSpeed_ = (maxSize - 1) / decreaseTime;
    RatingCalculator::setLastShownRating(RatingCalculator::getTotalRating(false));
    setRating(RatingCalculator::lastShownRating());
}

// The rating is held between 0 and the number of stars, so 5.5 on five stars shows as 5. A fill
// still running is stopped first; otherwise two routines would write to the same stars.
// `animationFinished` stays false until the new fill is done.
void RatingView::setRating(float r) {
    animationFinished = false;
    rating = std::clamp(r, 0.0f, float(stars.size()));
    animation_.stop();
    if (animated) {
        animation_ = startRoutine(animatedSetUp(), "RatingView.fill");
    } else {
        staticSetUp();
    }
}

// The state is recorded even when the image is gone or the list has no picture for it, so
// `shownStates` reports what was asked for and not what was drawn. A star outside the row is
// ignored.
void RatingView::show(int star, int state) {
    if (star < 0 || size_t(star) >= stars.size()) return;
    if (states_.size() < stars.size()) states_.resize(stars.size(), 0);
    states_[size_t(star)] = state;
    if (Image* image = stars[size_t(star)].get())
        if (size_t(state) < starStates.size()) image->setSprite(spriteAt(starStates[size_t(state)]));
}

std::vector<int> RatingView::shownStates() const {
    std::vector<int> out = states_;
    out.resize(stars.size(), 0);
    return out;
}

// For 3.25 on five stars, stars 0 to 2 get picture 8, star 3 gets the quarter picture 2, and star
// 4 stays empty. With a full 5 there is no star left for the remainder, hence the bound check.
void RatingView::staticSetUp() {
    for (int i = 0; i < int(stars.size()); ++i) show(i, 0);
    const int whole = int(std::floor(rating));
    for (int i = 0; i < whole; ++i) show(i, 8);
    if (whole < int(stars.size())) show(whole, RatingCalculator::starPicture(rating - float(whole)));
    animationFinished = true;
}

Routine RatingView::animatedSetUp() {
    for (int i = 0; i < int(stars.size()); ++i) show(i, 0);
    // The stars fill once the dialog around them is on screen.
    while (Node* dialog = dialogParent.get()) {
        // A view without a dialog skips both this loop and the short pause after it.
        if (dialog->activeInHierarchy()) break;
        co_await nextFrame();
    }
    if (dialogParent) co_await waitSeconds(0.35);
    float x = 0;
    while (x < 5 && x < rating) {
        // An eighth is exact in binary, so the steps add up without drift and `x` lands exactly on
        // a quarter-step rating: 3.25 takes 26 steps.
        x += 0.125f;
        // The small offset keeps a whole value on the star it completes. At x = 1 the floor gives
        // star 0 with a fraction of 1, the full picture; without the offset it would give star 1
        // with a fraction of 0, and star 0 would never be shown full.
        const int star = int(std::floor(x - 1e-4f));
        if (star >= int(stars.size())) break;
        const int state = RatingCalculator::starPicture(x - float(star));
        show(star, state);
        if (state == 8) {
            // Waiting for the whole growth and return here holds back the next star until this one
            // has settled.
            co_await starAnimation(star);
        } else {
            co_await waitSeconds(timeForFrame);
        }
    }
    animationFinished = true;
}

// Grows the star to `maxSize` and brings it back to 1. Each scale is worked out from the time
// elapsed in its phase, not added up frame by frame, so the length does not depend on the frame
// rate, and the clamps stop a long frame from overshooting. From scale 1 with the defaults this
// takes about 0.2 seconds up and 0.1 down.
Routine RatingView::starAnimation(int star) {
    if (size_t(star) < fillSounds.size())
        if (MainMusic* music = MainMusic::instance()) {
            AudioClip clip;
            clip.path = fillSounds[size_t(star)];
            music->playSound(clip, 0.5f);
        }
    Image* image = stars[size_t(star)].get();
    if (!image) co_return;
    Node& n = image->node();
    // A star that is not at scale 1 grows from where it stands: from 1.1 it needs only half the
    // usual time to reach 1.2.
    const float startScale = n.scale().x;
    float t = 0;
    float scale = startScale;
    while (scale < maxSize) {
        co_await nextFrame();
        t += Engine::instance() ? Engine::instance()->deltaTime() : timeForFrame;
        scale = std::min(maxSize, startScale + forwardSpeed_ * t);
        n.setScale(scale);
    }
    t = 0;
    while (scale > 1) {
        co_await nextFrame();
        t += Engine::instance() ? Engine::instance()->deltaTime() : timeForFrame;
        scale = std::max(1.0f, maxSize - backSpeed_ * t);
        n.setScale(scale);
    }
    n.setScale(1.0f);
}

// --- the short popup ---

void PawvillaRatingShortPopup::loadFields(FieldReader& fields) {
    detailsTemplate = fields.string("detailsTemplate", detailsTemplate);
    detailsButton = fields.component<Button>("detailsButton");
    ratingView = fields.component<RatingView>("ratingView");
}

void PawvillaRatingShortPopup::start() {
    Node* dialog = &node();
    if (Button* b = detailsButton.get())
        detailsClick_ = b->onClick.subscribe([this, dialog] {
            playClick();
            if (DialogManager* dialogs = DialogManager::instance())
                if (auto details = dialogs->createDialog(detailsTemplate))
                    dialogs->showCustomDialog(std::move(details), true);
            // Closing through HideDialogScript is preferred; a popup without that component is
            // simply destroyed. This happens even if the details dialog could not be created.
            if (HideDialogScript* hide = dialog->getComponent<HideDialogScript>()) {
                hide->close();
            } else {
                dialog->destroy();
            }
        });
    isHintShown = GameState::isHintShown(kHintTag);
    platform().analytics->logEvent("c_opened_pop_up", {{"pop_up", "PawvillaStars"}});
    // Shifts the day's boundary to five in the morning: a popup opened at 03:00 is counted at
    // 22:00 of the day before.
    const DateTime gameDay = platform().clock->now() - TimeSpan::fromHours(5);
    GameState::increaseCounter(Keys::DailyCounters::pawvillaRatingPopupShow, gameDay);
}

// Waits for the stars to finish before showing the hint over them. `isHintShown` is read once in
// `start`, so `hintAsked_` is what stops the message from coming again on the next frame.
void PawvillaRatingShortPopup::update(float) {
    if (isHintShown || hintAsked_) return;
    RatingView* view = ratingView.get();
    if (!view || !view->animationFinished) return;
    hintAsked_ = true;
    GameState::onHintShown(kHintTag);
    if (DialogManager* dialogs = DialogManager::instance())
        dialogs->showMessage(platform().localization->text("Rating_Hint"), "PawvillaStarsHint", true);
}

// --- the details popup ---

PawvillaRatingDetailsPopup::PawvillaRatingDetailsPopup() : starStates(defaultStates()) {}

void PawvillaRatingDetailsPopup::loadFields(FieldReader& fields) {
    if (fields.has("starStates")) starStates = fields.strings("starStates");
    foodStar = fields.component<Image>("foodStar");
    interiorStar = fields.component<Image>("interiorStar");
    objectsStar = fields.component<Image>("objectsStar");
    visitorsStar = fields.component<Image>("visitorsStar");
    capacityStar = fields.component<Image>("capacityStar");
}

// Passing false takes the kept parts, computing only those not known yet, so opening the details
// does not force a new calculation. Each part is at most one star, so its value serves directly as
// the fraction for `starPicture`.
void PawvillaRatingDetailsPopup::start() {
    platform().analytics->logEvent("c_opened_pop_up", {{"pop_up", "PawvillaStarsDetails"}});
    const std::pair<Image*, float> rows[] = {
        {foodStar.get(), RatingCalculator::getFoodRating(false)},
        {interiorStar.get(), RatingCalculator::getInteriorRating(false)},
        {objectsStar.get(), RatingCalculator::getObjectsRating(false)},
        {visitorsStar.get(), RatingCalculator::getVisitorsRating(false)},
        {capacityStar.get(), RatingCalculator::getCapacityRating(false)},
    };
    for (const auto& [image, value] : rows) {
        const int state = RatingCalculator::starPicture(value);
        if (image && size_t(state) < starStates.size()) image->setSprite(spriteAt(starStates[size_t(state)]));
    }
}

// --- the button ---

void PawvillaRatingButton::start() {
    // With the rating switched off the button removes itself, so no tap can open a popup that
    // would read 0.
    if (!RatingCalculator::enabled()) {
        node().destroy();
        return;
    }
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([] {
            playClick();
            if (DialogManager* dialogs = DialogManager::instance()) dialogs->showPawvillaRatingDialog(true);
        });
}

}  // namespace pawvilla
