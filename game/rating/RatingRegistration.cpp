/*
 * Fills the goods, visit and level hooks with calls into the rating calculator, so that a
 * placement, a food change or a visit reaches the rating through a hook. The link between a change
 * and its popup is the `showRating` flag in PlacingScript's requests: `tryToShowRating` reads and
 * clears it when the level calls. Two builders are also queued for each level, one for the review
 * prompt and one for the rating button.
 */
#include "game/rating/RatingRegistration.h"

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/data/GameState.h"
#include "game/goods/GoodsHooks.h"
#include "game/level/LevelHooks.h"
#include "game/level/PlacingScript.h"
#include "game/rating/RatingCalculator.h"
#include "game/rating/RatingView.h"
#include "game/rating/ReviewPrompt.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/visits/VisitHooks.h"

namespace pawvilla {

void tryToShowRating() {
    // Leaving here keeps the flag untouched, so a request raised while an item is being placed
    // waits for a later call.
    if (PlacingScript* placing = PlacingScript::instance())
        if (placing->itemToPlace || placing->returningToPrevScene) return;
    if (!RatingCalculator::enabled()) return;
    PlacingScript::Requests& r = PlacingScript::requests();
    const bool due = r.showRating && GameState::isTutorialFinished();
    // Cleared whether or not the popup is due: a request raised during the tutorial is dropped
    // here and does not pop up once the tutorial ends.
    r.showRating = false;
    if (!due) return;
    if (DialogManager* dialogs = DialogManager::instance()) dialogs->showPawvillaRatingDialog(false);
}

void registerRatingComponents(ComponentRegistry& registry) {
    registry.add<RatingView>("RatingView");
    registry.add<PawvillaRatingShortPopup>("PawvillaRatingShortPopup");
    registry.add<PawvillaRatingDetailsPopup>("PawvillaRatingDetailsPopup");
}

void registerRating(ComponentRegistry& registry) {
    registerRatingComponents(registry);
    GoodsHooks& goods = goodsHooks();
    // The returned values are ignored on purpose; passing true is what matters, since it refreshes
    // the kept part and checks the total against the one last shown.
    goods.recomputeRating = [](RatingPart part) {
        switch (part) {
            case RatingPart::Objects:
                RatingCalculator::getObjectsRating(true);
                break;
            case RatingPart::Capacity:
                RatingCalculator::getCapacityRating(true);
                break;
            case RatingPart::Food:
                RatingCalculator::getFoodRating(true);
                break;
            case RatingPart::Interior:
                RatingCalculator::getInteriorRating(true);
                break;
        }
    };
    // A new room starts from its own rating as the one seen, and asks for no popup.
    goods.resetShownRating = [](const std::string&) {
        if (!RatingCalculator::enabled()) return;
        RatingCalculator::setLastShownRating(RatingCalculator::getTotalRating(true));
        // Must come last: the recalculation above also runs the change check, which may have just
        // raised this flag against the previous room's rating.
        PlacingScript::requests().showRating = false;
    };
    visitHooks().recomputeVisitorsRating = [] { RatingCalculator::getVisitorsRating(true); };
    levelHooks().tryToShowRating = [] { tryToShowRating(); };
    // Every room may ask for a review once the player has had the game a while.
    levelHooks().buildIntoLevel.push_back([](Node& root) { ReviewPrompt::attachTo(root); });
    // The rating button waits under the silver balance, on the left, facing the gift jar.
    levelHooks().buildIntoLevel.push_back([](Node& root) {
        Node* ui = root.findDescendant("LevelInterface");
        // Looking for an existing button keeps a second run over the same root from adding
        // another; a level without the interface node gets none.
        if (!ui || ui->findDescendant("RatingButton")) return;
        Button& button = kit::iconButton(*ui, "RatingButton", "Dialogs_RatingTitle", kit::slot::rating, 0.13f,
                                         "Images/Service/btn_rating", kit::peach);
        button.node().addComponent<PawvillaRatingButton>();
    });
}

}  // namespace pawvilla
