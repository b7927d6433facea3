/*
 * Holds the timing and follow-up rules of the simpler hints. A date rule answers now() when the
 * hint may fire, never() when it is ruled out, or a later time while a delay is running; a
 * separate condition then tests the moment. Gift hints grant their item and open the storage on it
 * a few frames later. Some hints are kept apart by opposite tests, such as the two photo hints,
 * which split on the number of cats counted from photo file names. Platform facts, such as whether
 * an advertisement was shown, come through hooks that may be unset.
 */
#include "game/hints/Hints.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/SceneNames.h"
#include "game/data/notifications/NotificationPlanner.h"
#include "game/hints/HintsHooks.h"
#include "game/level/LevelsSaleButton.h"
#include "game/shop/InteriorShop.h"
#include "game/shop/ObjectRenderer.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

bool allInteriors() {
    return CloudSettings::getInteriorAllInteriorsAvailability();
}

// The storage opens at the new item, highlighted; its back button leads to the room again.
void showInStorageSoon(IHint& hint, const std::string& goodsId) {
    // The id is captured by value, since the action runs three frames after the caller has
    // returned.
    hint.afterFrames(3, [goodsId] {
        ObjectRenderer::spritesToShow() = std::vector<std::string>{goodsId};
        ObjectRenderer::setSceneType(SceneType::Storage);
        GameState::showScene(SceneNames::shop, true, true);
    });
}

// The cat ids at the front of a photo's name: digit groups each closed by "_".
std::vector<int> catIdsOf(const std::string& name) {
    std::vector<int> ids;
    size_t i = 0;
    for (;;) {
        size_t j = i;
        while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
        // Stops at the first group that is empty, not closed by "_" or longer than 9 digits; the
        // limit keeps stoi within int. "12_1012_a.png" gives 12 and 1012, while "1012.png" gives
        // nothing.
        if (j == i || j >= name.size() || name[j] != '_' || j - i > 9) break;
        ids.push_back(std::stoi(name.substr(i, j - i)));
        i = j + 1;
    }
    return ids;
}

}  // namespace

DateTime HintFood::getCurrentNextFireDT(double) {
    return afterFirstLaunch(180);
}

bool HintPurrgems::currentCondition(double m) {
    // Past 30 minutes the shop is not searched at all; up to and including 30, the hint needs a
    // shop without an affordable item.
    return m > 30 || !hints::anyAffordableItem(false);
}

bool HintMinigames::currentCondition(double) {
    return GameState::getGiftStatus(kFishGift) == GameState::GiftStatus::Received;
}

DateTime HintManaGift::getCurrentNextFireDT(double) {
    const std::vector<int32_t> visiting = GameState::visitingCatIds(now());
    if (std::find(visiting.begin(), visiting.end(), kManaId) != visiting.end()) return now();
    // Mana may come at any time, so her absence gives a date five minutes ahead rather than
    // never(), and each later query moves it on again.
    return now().addMinutes(5);
}

void HintManaGift::postProcessDialog() {
    // The gift is recorded before the storage is asked to show it.
    GameState::setGiftStatus(kGift, GameState::GiftStatus::Received);
    showInStorageSoon(*this, kGift);
}

DateTime HintSantaGift::getCurrentNextFireDT(double) {
    return CloudSettings::getCataClausState() == 2 ? now() : never();
}

void HintSantaGift::postProcessDialog() {
    GameState::addBoughtItem(kGift);
    showInStorageSoon(*this, kGift);
}

int HintPhotoStart::getUniqueCatsFromPhoto(const std::string& folder) {
    namespace fs = std::filesystem;
    // With the error code, a folder that is missing or cannot be opened counts as no photos
    // instead of throwing.
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return 0;
    std::set<int> cats;
    int photos = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().filename().string();
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // The extension is compared in lower case, so ".PNG" counts too. Files with "share" in the
        // name are left out of both counts.
        if (ext != ".png" || name.find("share") != std::string::npos) continue;
        ++photos;
        for (int id : catIdsOf(name)) cats.insert(id);
    }
    // One photo named "12_15_20_.png" holds three ids but counts as 1, and ten photos of the same
    // cat also count as 1. Ten cats therefore need at least ten photos.
    return std::min(int(cats.size()), photos);
}

int HintPhotoStart::photographedCats() {
    auto& folder = hintsHooks().photosFolder;
    // Without a folder hook the count is 0, so HintPhotoEnd cannot pass. The folder is read again
    // on each call.
    return folder ? getUniqueCatsFromPhoto(folder()) : 0;
}

DateTime HintPhotoStart::getCurrentNextFireDT(double m) {
    // The setting is in hours and m in minutes: a delay of 24 gives 1440, and until then the hint
    // is dated 1440 minutes after the first launch.
    const double delay = CloudSettings::getPhotoTutorialPushHoursDelay() * 60.0;
    if (m < delay) return afterFirstLaunch(delay);
    if (GameState::isHintShown(Keys::Hints::hintPhotoFinish) || GameState::isItemBought(kCameraHouse))
        return never();
    return now();
}

bool HintPhotoStart::currentCondition(double) {
    // Without the photo mode there is nothing to point at.
    if (!hintsHooks().startPhotoTutorial) return false;
    // The exact opposite of HintPhotoEnd's test: 9 cats still allow this hint, 10 allow the other
    // one.
    return photographedCats() < kCatsNeeded;
}

void HintPhotoStart::postProcessDialog() {
    // The tutorial is starting, so a reminder about it has no more use.
    NotificationPlanner::cancelNotification(NotificationType::PhotoTutorial);
    if (auto& start = hintsHooks().startPhotoTutorial) start();
}

DateTime HintPhotoEnd::getCurrentNextFireDT(double) {
    return GameState::isItemBought(HintPhotoStart::kCameraHouse) ? never() : now();
}

bool HintPhotoEnd::currentCondition(double) {
    return HintPhotoStart::photographedCats() >= HintPhotoStart::kCatsNeeded;
}

void HintPhotoEnd::postProcessDialog() {
    GameState::setGiftStatus(HintPhotoStart::kCameraHouse, GameState::GiftStatus::Received);
    showInStorageSoon(*this, HintPhotoStart::kCameraHouse);
}

DateTime HintInteriorShop1::getCurrentNextFireDT(double) {
    // Shares its room test with HintInteriorShopAll1 but wants the opposite setting, so at most
    // one of the two can be due.
    return hints::expandedRooms() == 0 && !allInteriors() ? now() : never();
}

DateTime HintInteriorShopAll1::getCurrentNextFireDT(double) {
    return hints::expandedRooms() == 0 && allInteriors() ? now() : never();
}

DateTime HintInteriorShopAll2::getCurrentNextFireDT(double) {
    return allInteriors() ? now() : never();
}

bool HintInteriorShopAll2::currentCondition(double) {
    // Keeps the order of the pair: this one waits until the first all-rooms hint has been shown.
    return GameState::isHintShown(Keys::Hints::interiorAll1);
}

void HintInteriorShopExists::readFields(FieldReader& fields) {
    allInteriorsAvailable = fields.boolean("allInteriorsAvailable", allInteriorsAvailable);
}

DateTime HintInteriorShopExists::getCurrentNextFireDT(double m) {
    const double delay = CloudSettings::getInteriorHintDelayMin();
    if (m < delay) return afterFirstLaunch(delay);
    // The flag from the hint's data says which of the two offers it speaks for; under the other
    // setting it is ruled out.
    return allInteriors() == allInteriorsAvailable ? now() : never();
}

bool HintInteriorShopExists::currentCondition(double) {
    return hints::ownedRooms() < 2 && hints::expandedRooms() == 0;
}

DateTime HintInteriorExnensions::getCurrentNextFireDT(double) {
    // One owned and one expanded room are still allowed; a second of either ends the hint.
    if (hints::expandedRooms() > 1 || hints::ownedRooms() > 1) return never();
    return allInteriors() ? never() : now();
}

bool HintInteriorExnensions::currentCondition(double) {
    return CloudSettings::getInteriorDiscount() != 1.0f;
}

void HintInteriorExnensions::postProcessDialog() {
    GameState::showScene(SceneNames::interiorShop, true, false);
}

DateTime HintInteriorSale::getCurrentNextFireDT(double) {
    return CloudSettings::getInteriorDiscount() > 1.0f ? now() : never();
}

bool HintInteriorSale::currentCondition(double) {
    // The sale waits until the player has been told about the rooms by either of these hints.
    return GameState::isHintShown(Keys::Hints::newInteriors) ||
           GameState::isHintShown(Keys::Hints::interiorShopAll2);
}

void HintInteriorSale::postProcessDialog() {
    GameState::setEventTime(Keys::Events::interiorsSale, now());
    // The sale shows at once: the room-shop button of the room takes its countdown badge, and a
    // room shop on screen draws its pages again with the sale prices.
    Engine& e = engine();
    // The search for an existing badge keeps a repeated sale hint from adding a second one.
    if (Node* rooms = e.find("RoomsButton"); rooms && !rooms->findDescendant("LevelsSaleButton"))
        LevelsSaleButton::attachTo(*rooms);
    for (InteriorShop* shop : e.findObjectsOfType<InteriorShop>()) shop->renderLevels();
}

namespace {
bool trackingPermissionNeeded() {
    auto& needs = hintsHooks().needsTrackingPermission;
    // Both tracking hints go through this test. An unset hook means no permission is needed, and a
    // tap on HintIDFAButton raises the counter to 1, which stops them.
    return needs && needs() && GameState::getCounter(Keys::Counters::idfaConfirmation) <= 0;
}
}  // namespace

DateTime HintIDFA::getCurrentNextFireDT(double) {
    return trackingPermissionNeeded() && CloudSettings::getAskIDFAAfterAds() ? now() : never();
}

bool HintIDFA::currentCondition(double) {
    auto& shown = hintsHooks().wasAdShown;
    // Without the hook no advertisement is known to have been shown, so the hint stays back.
    return shown && shown();
}

DateTime HintIDFAAFterDelay::getCurrentNextFireDT(double m) {
    if (!trackingPermissionNeeded()) return never();
    const double delay = CloudSettings::getAskIDFAAfterDelayHours() * 60.0;
    // Hours become minutes to match m: with a delay of 48, the hint is dated 2880 minutes after
    // the first launch and is due from then on.
    return m < delay ? afterFirstLaunch(delay) : now();
}

// Each class is registered under a string equal to its name; renaming a class does not change the
// key.
void registerHintComponents(ComponentRegistry& registry) {
    registry.add<HintFood>("HintFood");
    registry.add<HintPurrgems>("HintPurrgems");
    registry.add<HintMinigames>("HintMinigames");
    registry.add<HintManaGift>("HintManaGift");
    registry.add<HintSantaGift>("HintSantaGift");
    registry.add<HintPhotoStart>("HintPhotoStart");
    registry.add<HintPhotoEnd>("HintPhotoEnd");
    registry.add<HintInteriorShop1>("HintInteriorShop1");
    registry.add<HintInteriorShopAll1>("HintInteriorShopAll1");
    registry.add<HintInteriorShopAll2>("HintInteriorShopAll2");
    registry.add<HintInteriorShopExists>("HintInteriorShopExists");
    registry.add<HintInteriorExnensions>("HintInteriorExnensions");
    registry.add<HintInteriorSale>("HintInteriorSale");
    registry.add<HintIDFA>("HintIDFA");
    registry.add<HintIDFAAFterDelay>("HintIDFAAFterDelay");
}

}  // namespace pawvilla
