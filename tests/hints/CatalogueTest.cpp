// The room promotion (when it comes, the rotation, buying the room from its dialog, the level's
// button), the content-pack reminder with its notification and its button, the tracking button.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/data/SceneNames.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "game/hints/HintCatalogue.h"
#include "game/hints/HintsController.h"
#include "game/hints/HintsHooks.h"
#include "game/level/PlacingScript.h"
#include "game/shop/ObjectRenderer.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "tests/hints/HintsFixture.h"

namespace pawvilla {
namespace {

class Catalogue : public HintsTest {
public:
    template <class H>
    H& make() {
        // The holder owns the nodes, so the returned reference stays good while the fixture lives.
        // A separate child for each hint keeps the components apart.
        return holder_.createChild("Hint").addComponent<H>();
    }
    // Asks at the clock's present time, so the answer can change when a test advances the clock
    // between two calls.
    DateTime next(IHint& h) { return h.getCurrentNextFireDT(hints::minutesSinceFirstLaunch(now())); }
    Node holder_{"Hints"};
};

TEST_F(Catalogue, RoomPromotionTimes) {
    // In the answers below, maxValue stands for "not at all".
    HintIteriorPromo& promo = make<HintIteriorPromo>();
    // No extension yet and rooms opened one by one: nothing to count from.
    EXPECT_EQ(next(promo), DateTime::maxValue());
    GameState::setEventTime(Keys::Events::firstLevelExtension, now());
    EXPECT_EQ(next(promo), now().addMinutes(120));  // "DelayAferFirstExtension"
    tp.clock->advanceMinutes(121);
    // 121 minutes have passed and 120 were required. An overdue hint answers with the current
    // time, not with the moment it fell due.
    EXPECT_EQ(next(promo), now());
    // A room bought lately: "NextInteriorPromoDelay" hours after it.
    GameState::setEventTime(Keys::Events::lastLevelPurchase, now());
    // The purchase now sets the time, although the wait after the first extension is already over.
    EXPECT_EQ(next(promo), now().addHours(48));
    tp.clock->advanceHours(49);
    EXPECT_EQ(next(promo), now());
    // Shown: "DelayBetweenInteriorPromos" hours until the next.
    promo.repeatable = true;
    promo.recordShown(now());
    EXPECT_EQ(next(promo), now().addHours(18));
    // All four rooms owned, or the promotion off: never.
    serve({{"CatPromotionEnabled", "false"}});
    EXPECT_EQ(next(promo), DateTime::maxValue());
    // Serving an empty set brings back the default for the switch, so the last answer comes from
    // owning the rooms and not from the promotion being off.
    serve({});
    for (const char* room : {"OnsenScene", "GreenRoofScene", "BeachScene", "LoftScene"})
        GameState::buyLevel(room);
    EXPECT_EQ(next(promo), DateTime::maxValue());
}

TEST_F(Catalogue, TheRotationDropsRoomsBoughtAndTheDialogSellsTheWholeRoom) {
    openHouse();
    GameState::expandLevel(kHouse);
    HintIteriorPromo& promo = make<HintIteriorPromo>();
    EXPECT_TRUE(promo.currentCondition(500));
    PlacingScript::requests().lastPlaceTime = now();
    EXPECT_FALSE(promo.currentCondition(500));  // just placed something
    // Puts the last placing far in the past, so it no longer holds the promotion back.
    PlacingScript::requests().lastPlaceTime = DateTime::minValue();

    promo.postProcessDialog();
    frame();
    EXPECT_EQ(tp.store->getString(Keys::lastLevelPromo, ""), "OnsenScene");
    // The room just offered goes from the front of the list to its back, so the others get their
    // turn first.
    EXPECT_EQ(PrefsCodec::GetStringArray(Keys::promoLevels),
              (std::vector<std::string>{"GreenRoofScene", "BeachScene", "LoftScene", "OnsenScene"}));
    LevelPromoDialog* dialog = engine->findObjectOfType<LevelPromoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->levelId, "OnsenScene");
    const int price = GameState::getLevelByLevelId("OnsenScene")->getFullPrice();
    EXPECT_EQ(dialog->buyButton->node().findChild("Label")->getComponent<Text>()->text(),
              std::to_string(price));
    EXPECT_TRUE(LevelPromoButton::shouldShow(now()));

    // Short of gold: the not-enough-coins message, and the offer again when the room next opens.
    tp.store->setInt(Keys::gold, price - 1);
    dialog->buy();
    frame();
    EXPECT_EQ(PlacingScript::requests().levelToShowPromo, "OnsenScene");
    EXPECT_FALSE(GameState::isLevelBought("OnsenScene"));
    // The request is shared state. It is cleared so that the refused purchase does not affect the
    // successful one.
    PlacingScript::requests().levelToShowPromo.clear();

    // Enough: owned with its extension, and asked whether to move in.
    tp.store->setInt(Keys::gold, price + 5);
    dialog->buy();
    play(1);
    EXPECT_TRUE(GameState::isLevelBought("OnsenScene"));
    EXPECT_TRUE(GameState::isLevelExpanded("OnsenScene"));
    // The full price covers the room and its extension together: price + 5 less the price leaves
    // 5.
    EXPECT_EQ(GameState::getGold(), 5);
    // Buying the offered room hides the button at once, though no time has passed to end the
    // offer.
    EXPECT_FALSE(LevelPromoButton::shouldShow(now()));
    ConfirmationDialog* question = engine->findObjectOfType<ConfirmationDialog>();
    ASSERT_NE(question, nullptr);

    // The next promotion starts over from the rooms still on offer.
    promo.postProcessDialog();
    EXPECT_EQ(tp.store->getString(Keys::lastLevelPromo, ""), "GreenRoofScene");
    // The stored order was GreenRoof, Beach, Loft, Onsen. Onsen is owned and drops out, GreenRoof
    // is offered from the front and moves to the back, which leaves Beach, Loft, GreenRoof.
    EXPECT_EQ(PrefsCodec::GetStringArray(Keys::promoLevels),
              (std::vector<std::string>{"BeachScene", "LoftScene", "GreenRoofScene"}));
}

TEST_F(Catalogue, ThePromotionButtonCountsDown) {
    tp.store->setString(Keys::lastLevelPromo, "BeachScene");
    GameState::setEventTime(Keys::Events::lastLevelPromoShown, now());
    // The time left is returned through an optional pointer, in seconds: a full hour right after
    // the promotion was shown.
    double left = 0;
    EXPECT_TRUE(LevelPromoButton::shouldShow(now(), &left));
    EXPECT_EQ(LevelPromoButton::formatLeft(left), "01:00");
    // Hours and minutes with the seconds cut off, not rounded: 3599 seconds are 59 minutes and 59
    // seconds, shown as "00:59".
    EXPECT_EQ(LevelPromoButton::formatLeft(3599), "00:59");
    EXPECT_EQ(LevelPromoButton::formatLeft(2 * 3600 + 5 * 60 + 30), "02:05");
    EXPECT_FALSE(LevelPromoButton::shouldShow(now().addSeconds(3601)));
    serve({{"InteriorPromoButton", "false"}});
    // The offer is still within its hour at this time, so only the setting can hide the button.
    EXPECT_FALSE(LevelPromoButton::shouldShow(now()));
}

TEST_F(Catalogue, PackReminderPlansItsNotificationOnceBetweenPauses) {
    HintShopPackActivated& packs = make<HintShopPackActivated>();
    EXPECT_EQ(HintShopPackActivated::getNextPack(), "ShopPack1");
    GameState::activateShopPack("ShopPack1");
    // The first pack that is not yet activated is next, so activating one moves the answer along.
    EXPECT_EQ(HintShopPackActivated::getNextPack(), "ShopPack2");
    // From the first launch, "ShopPackDelay" hours.
    EXPECT_EQ(next(packs), firstLaunch.addHours(36));
    const auto planned = [&] {
        int n = 0;
        for (const auto& note : NotificationPlanner::getSavedNotifications())
            if (note.type == NotificationType::ShopPackActivated) ++n;
        return n;
    };
    EXPECT_EQ(planned(), 1);
    // Takes the planned notification away, so that a new count of 1 could only come from planning
    // it again.
    NotificationPlanner::cancelNotification(NotificationType::ShopPackActivated);
    next(packs);
    EXPECT_EQ(planned(), 0);  // not again before a pause
    // A pause allows planning once more. Without this limit, repeated questions about the next
    // time would keep bringing back a cancelled notification.
    packs.onPause();
    next(packs);
    EXPECT_EQ(planned(), 1);
    GameState::setEventTime(Keys::Events::lastShopPackActivated, now());
    // Once a pack has been activated, the 36 hours run from that event and no longer from the
    // first launch.
    EXPECT_EQ(next(packs), now().addHours(36));
    serve({{"ShopPackEnabled", "false"}});
    EXPECT_EQ(next(packs), DateTime::maxValue());
}

TEST_F(Catalogue, ThePackButtonOpensThePackAndTheShopAtItsItems) {
    openHouse();
    std::unique_ptr<Node> made = DialogManager::instance()->createDialog("Templates/Hints/ShopPackDialog");
    // Checked before the move below, which hands the dialog over to the manager. From then on the
    // test holds only a plain pointer.
    ASSERT_TRUE(made);
    Node* dialog = DialogManager::instance()->showCustomDialog(std::move(made), true);
    ASSERT_NE(dialog, nullptr);
    frame();
    // The pack is activated by showing the dialog. The button has not been tapped yet.
    EXPECT_TRUE(GameState::isPackActivated("ShopPack1"));
    // Allows for the time that passes in a frame. If the event had not been recorded, the fallback
    // to minValue would give a huge difference and fail.
    EXPECT_LT((now() - GameState::getEventTime(Keys::Events::lastShopPackActivated, DateTime::minValue()))
                  .totalSeconds(),
              1);
    play(1);  // the dialog comes in
    ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
    // The tap leaves the ids for the shop to show here, before the scene changes.
    ASSERT_TRUE(ObjectRenderer::spritesToShow().has_value());
    // Without this check, an empty list would let the loop below pass with nothing compared.
    EXPECT_FALSE(ObjectRenderer::spritesToShow()->empty());
    for (const std::string& id : *ObjectRenderer::spritesToShow())
        EXPECT_EQ(GameState::getItemById(id)->shopPackId, "ShopPack1") << id;
    // Gives the change of scene time to finish.
    play(0.5);
    EXPECT_EQ(engine->currentSceneName(), SceneNames::shop);
}

TEST_F(Catalogue, TheTrackingButtonAsksThePlatform) {
    openHouse();
    int asked = 0;
    // Replaces the platform's question with a counter, so the test sees how often it is asked.
    hintsHooks().requestTrackingPermission = [&] { ++asked; };
    Node* dialog = DialogManager::instance()->showCustomDialog(
        DialogManager::instance()->createDialog("Templates/Hints/IDFADialog"), true);
    ASSERT_NE(dialog, nullptr);
    // The dialog needs time to come in before a tap on its button can be delivered.
    play(1);
    ASSERT_EQ(engine->tapNode("OkButton"), Engine::TapResult::Delivered);
    play(0.5);
    EXPECT_EQ(asked, 1);
    // The confirmation is also counted in the game state, apart from the request to the platform.
    EXPECT_EQ(GameState::getCounter(Keys::Counters::idfaConfirmation), 1);
}

}  // namespace
}  // namespace pawvilla
