/*
 * Works out when the room promotion and the next shop pack are due, and runs the dialogs and
 * buttons that follow. For a room, the hint checks settings and stored event times, takes the next
 * unowned room from a saved rotation, records it with the time and opens a dialog that can sell
 * it. The level's button later reads that same record to offer the room again until its time runs
 * out. For a pack, the hint only computes the date: the pack is activated when the button in its
 * dialog starts, and that moment begins the next delay.
 */
#include "game/hints/HintCatalogue.h"

#include <algorithm>
#include <cstdio>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/data/SceneNames.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "game/hints/HintsHooks.h"
#include "game/level/LevelHooks.h"
#include "game/level/PlacingScript.h"
#include "game/shop/ObjectRenderer.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogSupport.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "platform/Localization.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

DateTime clockNow() {
    return platform().clock->now();
}

// Both an event that was not recorded and a failed read come back as the minimum date, so callers
// test isMin() for "has not happened" and need no error handling of their own.
DateTime eventTime(const char* name) {
    try {
        return GameState::getEventTime(name, DateTime::minValue());
    } catch (const std::exception&) {
        return DateTime::minValue();
    }
}

DateTime firstLaunch() {
    try {
        return GameState::getFirstLaunchDate();
    } catch (const std::exception&) {
        // When the first launch cannot be read, now stands in for it, so delays counted from it
        // still lie fully ahead instead of having run out.
        return clockNow();
    }
}

// Both parameters are taken by value because the coroutine outlives the call: its frame keeps its
// own copy of the action until the frames have passed.
Routine framesThen(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) co_await nextFrame();
    action();
}

}  // namespace

// --- the room promotion ---

void HintIteriorPromo::readFields(FieldReader& fields) {
    // Without the field the list from the class declaration stays in force.
    if (fields.has("promotedLevels")) promotedLevels = fields.strings("promotedLevels");
}

std::vector<std::string> HintIteriorPromo::openPromotions() const {
    std::vector<std::string> out;
    for (const std::string& id : promotedLevels)
        if (!GameState::isLevelBought(id)) out.push_back(id);
    return out;
}

// The tests run from the most general to the most specific, and the first one that still has to
// wait gives the answer. The hint asks again later, so a date returned here need not satisfy the
// tests below it.
DateTime HintIteriorPromo::getCurrentNextFireDT(double) {
    if (!CloudSettings::getCatPromotionEnabled() || openPromotions().empty()) return never();
    const DateTime t = now();
    const DateTime last = lastShown();
    const double between = CloudSettings::getDelayBetweenInteriorPromosHours();
    // Repeat spacing: shown at 10:00 with a spacing of 6 hours, a call at 12:00 returns 16:00,
    // while a call at 16:00 goes on to the other delays.
    if (!last.isMin() && (t - last).totalHours() < between) return last.addHours(between);
    // With all rooms on offer no extension is needed first, so the wait counts from the first
    // launch.
    const DateTime fromExtension = CloudSettings::getInteriorAllInteriorsAvailability()
                                       ? firstLaunch()
                                       : eventTime(Keys::Events::firstLevelExtension);
    // Without an extension (and with rooms opened one by one) there is nothing to wait from yet:
    // the promotion starts once the first extension is bought.
    if (fromExtension.isMin()) return never();
    const DateTime afterExtension = fromExtension.addMinutes(CloudSettings::getDelayAferFirstExtensionMin());
    if (afterExtension > t) return afterExtension;
    const DateTime lastPurchase = eventTime(Keys::Events::lastLevelPurchase);
    if (!lastPurchase.isMin()) {
        // A purchase postpones the next offer: bought at 09:00 with a delay of 24 hours, nothing
        // is offered before 09:00 the next day.
        const DateTime afterPurchase = lastPurchase.addHours(CloudSettings::getNextInteriorPromoDelayHours());
        if (afterPurchase > t) return afterPurchase;
    }
    return t;
}

bool HintIteriorPromo::currentCondition(double) {
    if (GameState::getExpandedLevels().empty() && !CloudSettings::getInteriorAllInteriorsAvailability())
        return false;
    const std::string scene = engine().currentSceneName();
    // The promotion fits only the room the player lives in or the room shop; other scenes refuse
    // it.
    if (scene != GameState::getLevel() && scene != SceneNames::interiorShop) return false;
    const DateTime lastPlace = PlacingScript::requests().lastPlaceTime;
    // A player who has just placed something is left alone until the long hint delay has passed;
    // with no placement recorded there is nothing to wait for.
    return lastPlace.isMin() || (now() - lastPlace).totalSeconds() >= CloudSettings::getLongHintDelaySec();
}

void HintIteriorPromo::postProcessDialog() {
    const std::vector<std::string> open = openPromotions();
    // The rooms may have been bought since the date was computed. The check also guarantees a
    // non-empty order, which front() and the rotation below need.
    if (open.empty()) return;
    std::vector<std::string> order = PrefsCodec::GetStringArray(Keys::promoLevels);
    // A rotation of another length (a room bought since) starts again from the rooms on offer.
    std::erase_if(
        order, [&](const std::string& id) { return std::find(open.begin(), open.end(), id) == open.end(); });
    // Bought rooms have already been dropped, so a saved B, C, A with B bought goes on as C, A.
    // With nothing saved yet the lengths differ, and the authored order is used.
    if (order.size() != open.size()) order = open;
    const std::string room = order.front();
    // The room shown goes to the back: A, B, C shows A and saves B, C, A, so the next promotion
    // shows B.
    std::rotate(order.begin(), order.begin() + 1, order.end());
    PrefsCodec::SetStringArray(Keys::promoLevels, order);
    // This time and the room id below are what LevelPromoButton::shouldShow reads, so both have to
    // be written for the button to offer this room.
    GameState::setEventTime(Keys::Events::lastLevelPromoShown, now());
    platform().store->setString(Keys::lastLevelPromo, room);
    LevelPromoDialog::show(room);
}

LevelPromoDialog* LevelPromoDialog::show(const std::string& levelId) {
    DialogManager* host = DialogManager::instance();
    if (!host || !GameState::getLevelByLevelId(levelId)) return nullptr;
    std::unique_ptr<Node> made = host->createDialog(kTemplate);
    if (!made) return nullptr;
    // The pointer is taken before the node is moved to the host, and is handed out only if the
    // host accepted the dialog. On the earlier returns the unique_ptr destroys the unused node.
    LevelPromoDialog* dialog = made->getComponent<LevelPromoDialog>();
    if (!dialog) return nullptr;
    dialog->setLevel(levelId);
    return host->showCustomDialog(std::move(made), true) ? dialog : nullptr;
}

// Each reference is optional: setLevel and start test them before use, so a template may leave
// parts out.
void LevelPromoDialog::loadFields(FieldReader& fields) {
    if (fields.has("title")) title = fields.component<Text>("title");
    if (fields.has("picture")) picture = fields.component<Image>("picture");
    if (fields.has("price")) price = fields.component<Text>("price");
    if (fields.has("buyButton")) buyButton = fields.component<Button>("buyButton");
}

void LevelPromoDialog::setLevel(const std::string& id) {
    levelId = id;
    std::shared_ptr<Level> level = GameState::getLevelByLevelId(id);
    if (!level) return;
    if (title) title->setText(platform().localization->text(level->getTitle()));
    if (picture && level->imageForShop) {
        picture->setSprite(level->imageForShop);
        picture->setPreserveAspect(true);
    }
    // The price on the button, and on its shadow under it.
    if (Button* b = buyButton.get())
        for (Text* t : b->node().getComponentsInChildren<Text>(true))
            t->setText(std::to_string(level->getFullPrice()));
    else if (price)
        price->setText(std::to_string(level->getFullPrice()));
}

void LevelPromoDialog::start() {
    if (buyButton) click_ = buyButton->onClick.subscribe([this] { buy(); });
}

void LevelPromoDialog::buy() {
    dialogs::playClick();
    std::shared_ptr<Level> level = GameState::getLevelByLevelId(levelId);
    if (!level) return;
    DialogManager* host = DialogManager::instance();
    // The confirmation below captures this copy by value, so its answer does not depend on a
    // dialog that has been closed by then.
    const std::string id = levelId;
    // The gold is taken before anything is granted; a refusal leaves the room unbought and this
    // dialog open behind the message.
    if (!GameState::spendGold(level->getFullPrice())) {
        // Short of gold: the room is offered again when the level next opens.
        PlacingScript::requests().levelToShowPromo = id;
        if (host) host->showNotEnoughMoneyDialog(true);
        return;
    }
    GameState::buyLevel(id);
    // The full price covers the extension too, so the room is expanded together with the purchase.
    GameState::expandLevel(id);
    if (HideDialogScript* frame = node().getComponent<HideDialogScript>()) frame->close();
    if (!host) return;
    host->showConfirmationDialog(
        platform().localization->text(kMoveInQuestion), std::any(),
        [id](bool yes, const std::any&) {
            // Declining only leaves the player where they are: the room has already been paid for
            // and stays owned.
            if (!yes) return;
            GameState::setLevel(id);
            GameState::showScene(id, false, false);
        },
        "RoomPromoMoveIn", true);
}

bool LevelPromoButton::shouldShow(const DateTime& at, double* secondsLeft) {
    if (!CloudSettings::getInteriorPromoButton()) return false;
    const std::string room = platform().store->getString(Keys::lastLevelPromo, "");
    if (room.empty() || GameState::isLevelBought(room)) return false;
    const DateTime shown = eventTime(Keys::Events::lastLevelPromoShown);
    if (shown.isMin()) return false;
    // With a duration of 3600 seconds and a promotion shown 600 seconds ago, 3000 are left. At
    // exactly 0 the button hides. The out value is written only once the earlier tests have
    // passed, so callers should initialise it.
    const double left = CloudSettings::getInteriorPromoButtonDurationSec() - (at - shown).totalSeconds();
    if (secondsLeft) *secondsLeft = left;
    return left > 0;
}

std::string LevelPromoButton::formatLeft(double seconds) {
    // Whole minutes only, with negative times shown as zero: 5400 seconds give 90 minutes and
    // "01:30", 59 seconds give "00:00". Hours wrap at 100, which keeps them to two digits.
    const int minutes = std::max(0, int(seconds / 60));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 100, minutes % 60);
    return text;
}

void LevelPromoButton::loadFields(FieldReader& fields) {
    if (fields.has("timerText")) timerText = fields.component<Text>("timerText");
}

void LevelPromoButton::start() {
    // The room is read from the store at the moment of the tap, so the button follows a promotion
    // made after it started.
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([] {
            dialogs::playClick();
            LevelPromoDialog::show(platform().store->getString(Keys::lastLevelPromo, ""));
        });
    nextCheck_ = 0;
}

void LevelPromoButton::update(float) {
    // Once a second is enough for a minutes clock.
    if (engine().time() < nextCheck_) return;
    // Set before the work, so the next check comes at least a second later; the zero from start()
    // lets the first update check at once.
    nextCheck_ = engine().time() + 1;
    double left = 0;
    const bool shown = shouldShow(clockNow(), &left);
    // The node itself is left active. Only its children, image and button follow the result, so a
    // later promotion can bring them back from this same update.
    for (int i = 0; i < int(node().childCount()); ++i) node().child(size_t(i))->setActive(shown);
    if (Image* image = node().getComponent<Image>()) image->setEnabled(shown);
    if (Button* button = node().getComponent<Button>()) button->setEnabled(shown);
    if (shown && timerText) timerText->setText(formatLeft(left));
}

// --- the content packs ---

std::string HintShopPackActivated::getNextPack() {
    // The lowest inactive number wins, whatever lies beyond it: with packs 1, 2 and 4 active the
    // answer is "ShopPack3".
    for (int i = 1; i <= kPacks; ++i) {
        const std::string pack = "ShopPack" + std::to_string(i);
        if (!GameState::isPackActivated(pack)) return pack;
    }
    return "";
}

DateTime HintShopPackActivated::getCurrentNextFireDT(double) {
    if (!CloudSettings::getShopPackEnabled() || getNextPack().empty()) return never();
    DateTime from = eventTime(Keys::Events::lastShopPackActivated);
    // Before the first pack there is no activation to count from, so the delay runs from the first
    // launch.
    if (from.isMin()) from = firstLaunch();
    const DateTime due = from.addHours(CloudSettings::getShopPackDelayHours());
    // Computing the date also plans a reminder, but only for a date still ahead and once until
    // onPause clears the flag. Without the flag, each query would cancel and send it again.
    if (due > now() && !notificationPlanned_) {
        notificationPlanned_ = true;
        NotificationPlanner::cancelNotification(NotificationType::ShopPackActivated);
        UNotification notice;
        notice.type = NotificationType::ShopPackActivated;
        notice.text = "Notifications_9";
        notice.priority = 2;
        notice.setScheduledTime(due);
        notice.setParameters(NotificationParameters::opening(NotificationParameters::currentLevel));
        NotificationPlanner::sendNotification(notice);
    }
    // May lie in the past, which means the pack is due already.
    return due;
}

void ShopPackButton::start() {
    // The name is kept in the member because activation makes getNextPack() move on to the
    // following pack, while the tap still needs this one.
    pack = HintShopPackActivated::getNextPack();
    if (!pack.empty()) {
        GameState::activateShopPack(pack);
        // Restarts the delay that HintShopPackActivated counts for the next pack.
        GameState::setEventTime(Keys::Events::lastShopPackActivated, clockNow());
    }
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([this] {
            std::vector<std::string> items;
            for (const auto& item : GameState::getAllItems())
                if (item->shopPackId == pack) items.push_back(item->id);
            // The list and the scene type are set ahead of the scene change, which follows three
            // frames later.
            ObjectRenderer::spritesToShow() = items;
            ObjectRenderer::setSceneType(SceneType::Shop);
            platform().analytics->logEvent("c_pressed_button", {{"button", "NewShopObjectsOK"}});
            engine().startRoutine(framesThen(3, [] { GameState::showScene(SceneNames::shop, true, true); }),
                                  "OpenPackShop");
        });
}

void HintIDFAButton::start() {
    if (Button* b = node().getComponent<Button>())
        click_ = b->onClick.subscribe([] {
            engine().startRoutine(framesThen(3,
                                             [] {
                                                 // Counted even when no permission hook is installed.
                                                 // Both tracking hints require this counter to be
                                                 // zero, so one tap is enough to end them.
                                                 GameState::increaseCounter(Keys::Counters::idfaConfirmation);
                                                 if (auto& ask = hintsHooks().requestTrackingPermission)
                                                     ask();
                                             }),
                                  "AskTracking");
        });
}

void LevelPromoButton::build(Node& root) {
    Node* ui = root.findDescendant("LevelInterface");
    if (!ui) return;
    Button& b = kit::iconButton(*ui, "LevelPromoButton", "Level_RoomPromo", kit::slot::roomPromo, 0.15f,
                                "Images/Service/btn_roomshop", kit::rose);
    // Built in code rather than from a template, so timerText is assigned directly at the end
    // instead of through loadFields.
    LevelPromoButton& promo = b.node().addComponent<LevelPromoButton>();
    // The time left, on a small pill over the top of the button.
    Node& timer = b.node().createChild("Timer");
    timer.setAnchors({0.5f, 1}, {0.5f, 1});
    timer.setPivot({0.5f, 0.5f});
    timer.setSizeDelta({150, 54});
    timer.setPosition({0, 6});
    Image& pill = timer.addComponent<Image>();
    // The pill is decoration and must not take the taps meant for the button.
    pill.setRaycastTarget(false);
    if (SpriteRef s = engine().resources().findSprite("Images/Service/balance_pill"))
        pill.setSprite(std::move(s));
    Node& label = timer.createChild("TimerText");
    label.setAnchors({0, 0}, {1, 1});
    label.setSizeDelta({-16, -8});
    Text& t = label.addComponent<Text>("");
    t.setFontSize(36);
    t.setBestFit(true);
    t.setColor(kit::cocoa);
    promo.timerText = &t;
}

void registerHintCatalogue(ComponentRegistry& registry) {
    registry.add<HintIteriorPromo>("HintIteriorPromo");
    registry.add<LevelPromoDialog>("LevelPromoDialog");
    registry.add<LevelPromoButton>("LevelPromoButton");
    registry.add<HintShopPackActivated>("HintShopPackActivated");
    registry.add<ShopPackButton>("ShopPackButton");
    registry.add<HintIDFAButton>("HintIDFAButton");
    // Lets level code open the promotion through the hook, without depending on the dialog class;
    // the returned pointer is dropped.
    levelHooks().showLevelPromo = [](const std::string& levelId) { LevelPromoDialog::show(levelId); };
}

}  // namespace pawvilla
