/*
 * Plays one session at a time by tapping the running game's own controls. The steps run in a fixed
 * order: tutorial, gifts, stored items, new items, food, rooms, then idling until shortly before
 * the planned end and a last collection. A step reads the game state to decide what to do, taps,
 * and then waits for the scene or the state to change. Steps expect to start from the room, so
 * those that open a screen go back to it afterwards. Purchases and refills are reported to the
 * recorder, while failed steps become notes and the session goes on.
 */
#include "game/sim/SimulatedPlayer.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/SceneNames.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "game/level/FoodDialog.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/shop/InteriorShop.h"
#include "game/shop/LevelPreview.h"
#include "game/shop/ObjectRenderer.h"
#include "game/shop/PaginatorLayout.h"
#include "game/sim/GameSession.h"
#include "game/sim/PlayRecorder.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// How long the player waits for a screen or a dialog before giving up on the step.
constexpr double kPatienceSeconds = 5.0;
// At most this many goods set up from the storage in one go (a guard, far above any room).
constexpr int kMostPlacementsAtOnce = 40;

// Simulated time from the installed platform's clock, which is what the planned session times are
// compared with.
DateTime now() {
    return platform().clock->now();
}

bool isBasicFood(const Bowl& bowl) {
    return bowl.id == "Bowl1";
}

// A price of 120 silver and 3 gold reads "120 silver + 3 gold"; a price of zero in both reads
// "free".
std::string priceText(const Goods& g) {
    std::string s;
    if (g.getPriceMoney() > 0) s += std::to_string(g.getPriceMoney()) + " silver";
    if (g.getPriceGold() > 0) s += (s.empty() ? "" : " + ") + std::to_string(g.getPriceGold()) + " gold";
    return s.empty() ? "free" : s;
}

}  // namespace

// The game and the recorder are held by reference and must outlive the player.
SimulatedPlayer::SimulatedPlayer(PlayerProfile profile, GameSession& game, PlayRecorder& recorder)
    : profile_(std::move(profile)), game_(game), recorder_(recorder) {}

void SimulatedPlayer::note(const std::string& what) {
    notes_.push_back("session " + std::to_string(session_) + ": " + what);
}

// Compares with the level the game state names as current, so after a move the new room is the one
// that counts.
bool SimulatedPlayer::inRoom() const {
    return game_.settledScene() == GameState::getLevel();
}

bool SimulatedPlayer::backToRoom() {
    // A screen opened from another one goes back one screen at a time.
    for (int i = 0; i < 3 && !inRoom(); ++i) {
        const std::string from = game_.settledScene();
        if (!game_.waitUntil([this] { return game_.tap("BackButton"); }, kPatienceSeconds)) break;
        // An empty scene name does not count as having arrived; without that check the next round
        // could look for a back button between two scenes.
        game_.waitUntil([&] { return game_.settledScene() != from && !game_.settledScene().empty(); },
                        kPatienceSeconds);
        game_.frame();
    }
    if (inRoom()) return true;
    note("could not get back to the room from " + game_.settledScene());
    return false;
}

void SimulatedPlayer::play(const PlannedSession& session) {
    // Planned sessions count from 0, the notes from 1.
    session_ = session.index + 1;
    playTutorial();
    collectGifts();
    if (profile_.itemsPerSession > 0) placeFromStorage();
    // Items first: without them no cat comes, whatever the food.
    buyItems();
    refillBowls();
    if (profile_.buysRooms) buyRoom();
    backToRoom();

    // The rest of the session the player watches the room; a last look at the jar before leaving.
    const TimeSpan left = session.end() - now() - TimeSpan::fromSeconds(5);
    // Five seconds are kept back for the last look at the jar. In a four-minute session whose
    // steps took 90 seconds, the player idles 240 - 90 - 5 = 145 seconds. When the steps overran
    // the plan, the difference is negative and there is no idling.
    if (left.ticks > 0) game_.idle(left);
    collectGifts();
}

// --- the tutorial ---

// A new player does what the guide asks: the guide's button on a message, the highlighted
// control (through the highlight, as a finger does) on every other step.
void SimulatedPlayer::playTutorial() {
    if (GameState::isTutorialFinished()) return;
    const bool finished = game_.waitUntil(
        [this] {
            // Checked before looking for a step, so the wait ends as soon as the game state
            // reports the tutorial finished, even if no guide exists any more.
            if (GameState::isTutorialFinished()) return true;
            Tutorial* tutorial = Tutorial::current();
            if (!tutorial || !tutorial->isShowingStep()) return false;
            const TutorialStep* step = tutorial->steps[size_t(tutorial->currentStep)].get();
            game_.tap(step && !step->targetName.empty() ? "TargetRT" : "TutorialNextButton");
            // A tap does not end the wait. The check keeps answering false, so each later step
            // gets its tap too, until the tutorial is finished or 120 seconds have passed.
            return false;
        },
        120.0);
    if (!finished) note("the tutorial did not finish");
}

// --- gifts ---

void SimulatedPlayer::collectGifts() {
    // An empty jar costs no screen change, which matters because this runs twice in a session.
    if (GameState::getGifts().empty()) return;
    if (!backToRoom()) return;
    if (!game_.waitUntil([this] { return game_.tap("GiftsButton"); }, 1.0)) {
        note("the gift jar took no tap");
        return;
    }
    if (!game_.waitForScene(SceneNames::gifts, kPatienceSeconds)) {
        note("the gifts screen did not open");
        return;
    }
    if (!game_.waitUntil([this] { return game_.tap("AcceptButton"); }, kPatienceSeconds))
        note("the gifts screen took no tap on its accept button");
    // Runs even when the accept button took no tap, so the following steps still start from the
    // room.
    backToRoom();
}

// --- food ---

void SimulatedPlayer::refillBowls() {
    PlacingScript* placing = PlacingScript::instance();
    if (!placing || !inRoom()) return;
    // The bowls are gathered before any is refilled, because refilling opens dialogs and lets
    // frames run. A place that goes away meanwhile turns its reference null and is skipped below.
    std::vector<Ref<SpaceToPlaceItem>> bowls;
    for (SpaceToPlaceItem* s : placing->getActiveSpaces())
        if (s->spaceForFood && s->isExpanded() && s->showsGoods()) bowls.emplace_back(s);
    const float full = CloudSettings::getMaxFoodSize();
    for (const Ref<SpaceToPlaceItem>& s : bowls) {
        if (!s) continue;
        const float food = GameState::getAvailableFood(s->getSpaceId());
        // With a share of 0.25 and a full bowl of 100, 24 is refilled and 25 is not. A share of 0
        // needs its own test, since an empty bowl is not below 0 times full.
        const bool low = profile_.refillBelow > 0 ? food < profile_.refillBelow * full : food <= 0;
        if (low) refill(*s);
    }
}

// Opens the bowl's dialog, chooses a food page, refills, answers a possible question and closes
// the dialog. The recorder's acting flag stays raised from the first tap until the dialog is gone,
// and each way out after that must lower it again, or food the cats eat later would not be
// counted.
void SimulatedPlayer::refill(SpaceToPlaceItem& place) {
    auto* bowl = dynamic_cast<Bowl*>(place.item.get());
    if (!bowl) return;
    const std::string spaceId = place.getSpaceId();
    const float before = GameState::getAvailableFood(spaceId);
    Node& target = bowl->image ? bowl->image->node() : bowl->node();

    // Changing a bowl's food empties it first: that food is not eaten.
    recorder_.setPlayerActing(true);
    FoodDialog* dialog = nullptr;
    const bool opened = game_.tap(target) && game_.waitUntil(
                                                 [&] {
                                                     // Its pages are made when it starts.
                                                     dialog = game_.engine().findObjectOfType<FoodDialog>();
                                                     // An empty food list means the dialog has not
                                                     // started yet; the page choice below needs at least
                                                     // one food.
                                                     return dialog != nullptr && !dialog->foods.empty();
                                                 },
                                                 kPatienceSeconds);
    if (!opened) {
        recorder_.setPlayerActing(false);
        note("the bowl at " + spaceId + " did not open its refill dialog");
        return;
    }
    // Frames run during the taps and waits below, and the dialog may close in any of them; this
    // reference then turns null, which is why it is tested again before use.
    Ref<FoodDialog> d(dialog);

    auto goTo = [&](int page) {
        if (d->pager) d->pager->goToPage(page, false);
        game_.waitUntil([&] { return !d || d->currentPage() == page; }, 1.0);
    };
    auto portions = [](const Bowl& b) { return GameState::getAvailableFoodPortions(b.id); };

    // Keeps the index inside the list, so -1 becomes 0. The upper bound is valid only because the
    // wait above required a non-empty list.
    const int active = std::clamp(d->activeElement, 0, int(d->foods.size()) - 1);
    int page = active;
    if (profile_.buysBetterFood) {
        // The kinds are listed cheapest first: the best one the player has, or can buy and still
        // afford the next item, replaces the food it has now.
        for (int i = int(d->foods.size()) - 1; i > active; --i) {
            // Walks from the last page down to the one after the active food, so the player never
            // moves to a cheaper kind on purpose. Portions already owned are used before anything
            // is bought.
            const Bowl& kind = *d->foods[size_t(i)];
            if (portions(kind) > 0) {
                page = i;
                break;
            }
            // Better food is worth it only while it leaves the coins for the next item (and, for a
            // player who moves on to new rooms, the gold for the next room).
            const bool affordable =
                kind.haveEnoughMoney() &&
                GameState::getMoney() - kind.getPriceMoney() >= cheapestItemPrice() &&
                (!profile_.buysRooms || GameState::getGold() - kind.getPriceGold() >= nextRoomPrice());
            // With 500 silver, food at 200 and the cheapest item at 300, exactly 300 remains and
            // the food is bought; with 499 silver this kind is passed over and the next cheaper
            // one is tried.
            if (!affordable) continue;
            goTo(i);
            const int had = portions(kind);
            // A tap alone proves nothing: the purchase counts only once the number of portions has
            // risen. Otherwise the loop goes on to the next cheaper kind.
            if (d && d->buyButton && game_.tap(d->buyButton->node()) &&
                game_.waitUntil([&] { return portions(kind) > had; }, 1.0)) {
                recorder_.purchased("food " + kind.id + " (" + priceText(kind) + ")");
                page = i;
                break;
            }
        }
    }
    // A food with no portion left gives way to the basic food, which never runs out.
    if (d && portions(*d->foods[size_t(page)]) <= 0) {
        for (size_t i = 0; i < d->foods.size(); ++i)
            if (isBasicFood(*d->foods[i])) page = int(i);
    }
    if (d) {
        goTo(page);
        if (!d->refillButton || !game_.tap(d->refillButton->node()))
            note("the refill button at " + spaceId + " took no tap");
        // Gives the confirmation a frame to appear before it is looked for.
        game_.frame();
        // Another kind while food is left asks first whether to throw that food away: yes.
        if (auto* ask = game_.engine().findObjectOfType<ConfirmationDialog>();
            ask && ask->type == "SwitchFoodConfirmation")
            answerYes();
    }
    if (d && d->closeButton) game_.tap(d->closeButton->node());
    // The flag is lowered only after this wait, so food written while the dialog closes is not
    // taken for eaten.
    game_.waitUntil([&] { return !d; }, kPatienceSeconds);
    recorder_.setPlayerActing(false);
    // Judged by the food level, not by the taps: going from 20 to 100 is recorded as a refill,
    // staying at 20 is not.
    if (GameState::getAvailableFood(spaceId) > before) recorder_.refilled(now());
}

// --- items ---

SpaceToPlaceItem* SimulatedPlayer::freePlaceFor(const ItemWithCells& item) const {
    PlacingScript* placing = PlacingScript::instance();
    if (!placing) return nullptr;
    for (SpaceToPlaceItem* s : placing->getActiveSpaces()) {
        // Places for food and for unique cats never take items, and the size must match both ways:
        // a small item is not put in a large place.
        if (s->spaceForFood || s->spaceForUniqueCat || s->spaceForLargeItem != item.largeItem) continue;
        if (s->isSpaceFree()) return s;
    }
    return nullptr;
}

std::shared_ptr<ItemWithCells> SimulatedPlayer::cheapestAffordable() const {
    std::vector<std::shared_ptr<ItemWithCells>> items;
    // An item without a free place in the open room is left out even when it is affordable, so a
    // purchase can be set up right away.
    for (const auto& item : GameState::getItemsListForShop())
        if (!item->isGoodsBought() && item->haveEnoughMoney() && freePlaceFor(*item)) items.push_back(item);
    // Equal prices are ordered by id, so the choice does not depend on the order of the shop's
    // list and repeated runs stay comparable.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a->getAbsPrice() != b->getAbsPrice() ? a->getAbsPrice() < b->getAbsPrice() : a->id < b->id;
    });
    return items.empty() ? nullptr : items.front();
}

int SimulatedPlayer::nextRoomPrice() const {
    const std::string current = GameState::getLevel();
    if (!GameState::isLevelExpanded(current)) {
        const std::shared_ptr<Level> room = GameState::getLevelByLevelId(current);
        // The extension comes before any other room, in the same order as buyRoom() spends the
        // gold.
        return room ? room->getExtensionPrice() : 0;
    }
    int cheapest = 0;
    for (const auto& level : GameState::getAllLevels()) {
        if (GameState::isLevelBought(level->level)) continue;
        if (cheapest == 0 || level->getPriceGold() < cheapest) cheapest = level->getPriceGold();
    }
    // Stays 0 when every room is owned; refill() then holds back no gold for rooms.
    return cheapest;
}

int SimulatedPlayer::cheapestItemPrice() const {
    int cheapest = 0;
    // A separate flag marks the first item, since 0 is a possible silver price: an item sold for
    // gold alone costs no silver.
    bool any = false;
    for (const auto& item : GameState::getItemsListForShop()) {
        if (item->isGoodsBought()) continue;
        cheapest = any ? std::min(cheapest, item->getPriceMoney()) : item->getPriceMoney();
        any = true;
    }
    return cheapest;
}

// Shop and storage are two modes of one scene. If that scene is already open it is reused and only
// its mode is switched; otherwise the way leads through the room and its button.
bool SimulatedPlayer::tapCard(bool storage, const std::string& goodsId) {
    const SceneType wanted = storage ? SceneType::Storage : SceneType::Shop;
    if (game_.settledScene() != SceneNames::shop) {
        if (!backToRoom()) return false;
        if (!game_.tap(storage ? "StorageButton" : "ShopButton") ||
            !game_.waitForScene(SceneNames::shop, kPatienceSeconds)) {
            note(std::string("the ") + (storage ? "storage" : "shop") + " did not open");
            return false;
        }
    }
    ObjectRenderer* list = game_.engine().findObjectOfType<ObjectRenderer>();
    if (!list) {
        note("the goods list has no list");
        return false;
    }
    Ref<ObjectRenderer> renderer(list);
    if (renderer->sceneType != wanted) {
        if (renderer->switchButton) game_.tap(renderer->switchButton->node());
        game_.waitUntil([&] { return !renderer || renderer->sceneType == wanted; }, 1.0);
    }
    const std::string name = "ShopItem" + goodsId;
    Node* card = nullptr;
    game_.waitUntil(
        [&] {
            card = game_.engine().find(name);
            // Cards may still be in the making when the list opens. The wait ends early when the
            // card exists, when all cards are made without it, or when the list is gone.
            return card != nullptr || !renderer || renderer->allCardsCreated();
        },
        kPatienceSeconds);
    card = game_.engine().find(name);
    if (!card) {
        note("no card for " + goodsId + " in the " + (storage ? "storage" : "shop"));
        return false;
    }
    Ref<Node> cardRef(card);
    // Works at once when the card is on the visible page; only a refused tap leads to the search
    // through the pages.
    if (game_.tap(*card)) return true;
    // The card is on another page: swipe there first.
    if (renderer && renderer->paginator) {
        PaginatorLayout& pages = *renderer->paginator;
        for (int i = 0; i < pages.pageCount(); ++i) {
            Node* page = pages.page(i);
            if (!page || !cardRef || !cardRef->isDescendantOf(*page)) continue;
            pages.showPage(i);
            game_.waitUntil(
                [&] {
                    PageSnapper* snapper =
                        pages.horizontalSnapper ? pages.horizontalSnapper.get() : pages.verticalSnapper.get();
                    // The second tap has to wait until the page has stopped moving.
                    return !snapper || !snapper->isMoving();
                },
                kPatienceSeconds);
            break;
        }
    }
    if (cardRef && game_.tap(*cardRef)) return true;
    note("the card of " + goodsId + " took no tap");
    return false;
}

bool SimulatedPlayer::answerYes() {
    const bool answered = game_.waitUntil([this] { return game_.tap("YesButton"); }, kPatienceSeconds);
    // Lets a frame run on the answer before callers read its result, such as whether the item is
    // now bought.
    game_.frame();
    if (!answered) note("no question to answer with yes");
    return answered;
}

bool SimulatedPlayer::placeWaitingGoods() {
    std::shared_ptr<Goods> goods;
    const bool placing = game_.waitUntil(
        [&] {
            // Looked up anew at each check, because the room may still be loading and its script
            // may not exist yet.
            PlacingScript* p = PlacingScript::instance();
            // The places show their rings once the room has started.
            if (!inRoom() || !p || !p->itemToPlace || p->getActiveSpaces().empty()) return false;
            // Kept here because the script drops its own reference once the goods are placed,
            // while the id is still needed for the check at the end.
            goods = p->itemToPlace;
            return true;
        },
        kPatienceSeconds);
    if (!placing) {
        note("the room did not wait for the goods to be placed");
        return false;
    }
    for (SpaceToPlaceItem* s : PlacingScript::instance()->getActiveSpaces()) {
        if (!s->isAccepting() || !s->isSpaceFree()) continue;
        if (game_.tap(s->node())) break;
    }
    const bool placed = game_.waitUntil(
        [&] {
            PlacingScript* p = PlacingScript::instance();
            return !p || !p->itemToPlace;
        },
        1.0);
    if (!placed) {
        // Ends the placing, so the following steps do not meet a room still waiting for a place.
        game_.tap("CancelButton");
        game_.frame();
        note("no free place took " + goods->id);
        return false;
    }
    // The script letting go of the goods does not by itself mean they were placed, so the game
    // state has the last word.
    return GameState::isItemPlaced(goods->id);
}

void SimulatedPlayer::placeFromStorage() {
    for (int i = 0; i < kMostPlacementsAtOnce; ++i) {
        if (!inRoom() && !backToRoom()) return;
        std::shared_ptr<ItemWithCells> next;
        // The list is read again in each pass, since every placement changes what is still waiting
        // and which places are free.
        for (const auto& item : GameState::getItemsListForStorage()) {
            if (!item->isPlaced() && freePlaceFor(*item)) {
                next = item;
                break;
            }
        }
        if (!next) return;
        // Stops at the first failure. Going on would pick the same item again and repeat the
        // failure up to the limit.
        if (!tapCard(true, next->id) || !answerYes() || !placeWaitingGoods()) return;
    }
}

void SimulatedPlayer::buyItems() {
    for (int k = 0; k < profile_.itemsPerSession; ++k) {
        if (game_.settledScene() != SceneNames::shop && !backToRoom()) return;
        const std::shared_ptr<ItemWithCells> item = cheapestAffordable();
        if (!item) break;
        // The price is written down before buying, so the record shows what was asked at that
        // moment.
        const std::string price = priceText(*item);
        if (!tapCard(false, item->id) || !answerYes()) break;
        if (!GameState::isItemBought(item->id)) {
            note("buying " + item->id + " did not go through");
            break;
        }
        recorder_.purchased("item " + item->id + " (" + price + ")");
        // After the purchase a second question offers to place the item. If placing fails, the
        // item stays owned and placeFromStorage() can try it again later.
        if (!answerYes() || !placeWaitingGoods()) break;
    }
    // The loop can end with the shop still open, and refillBowls() does nothing outside the room.
    backToRoom();
}

// --- rooms ---

void SimulatedPlayer::buyRoom() {
    PlacingScript* placing = PlacingScript::instance();
    // Rooms are considered only once the open room has no free place left, so gold is not spent on
    // space the player does not need yet.
    if (!placing || !inRoom() || placing->getFreeSpacesCount() > 0) return;
    const std::string current = GameState::getLevel();
    const std::shared_ptr<Level> room = GameState::getLevelByLevelId(current);
    if (!room) return;

    std::shared_ptr<Level> target;
    bool extension = false;
    if (!GameState::isLevelExpanded(current)) {
        // Returns rather than looking at other rooms: while the current room lacks its extension,
        // the player saves for that.
        if (GameState::getGold() < room->getExtensionPrice()) return;
        target = room;
        extension = true;
    } else {
        for (const auto& level : GameState::getAllLevels()) {
            if (GameState::isLevelBought(level->level) || GameState::getGold() < level->getPriceGold())
                continue;
            // Among the rooms the gold covers, the cheapest wins; on equal prices the first one
            // listed stays.
            if (!target || level->getPriceGold() < target->getPriceGold()) target = level;
        }
        if (!target) return;
    }

    if (!game_.tap("RoomsButton") || !game_.waitForScene(SceneNames::interiorShop, kPatienceSeconds)) {
        note("the room shop did not open");
        return;
    }
    InteriorShop* shop = game_.engine().findObjectOfType<InteriorShop>();
    if (!shop) {
        note("the room shop has no pages");
        backToRoom();
        return;
    }
    // Swipe to the room's page.
    for (size_t i = 0; i < shop->levels.size(); ++i) {
        if (shop->levels[i]->level != target->level) continue;
        if (shop->snapper) shop->snapper->goToPage(int(i), false);
        game_.frame();
        break;
    }
    LevelPreview* page = nullptr;
    for (const Ref<LevelPreview>& p : shop->previews)
        if (p && p->level() && p->level()->level == target->level) page = p.get();
    // The extension and a new room are sold by different buttons on the same page; a missing page
    // or button ends in the failure branch below.
    Button* buy = page ? (extension ? page->buyFullButton.get() : page->buyHalfButton.get()) : nullptr;
    const int gold = GameState::getGold();
    const std::string price = std::to_string(extension ? room->getExtensionPrice() : target->getPriceGold());
    recorder_.setPlayerActing(true);
    // The conditions run in order: tap, confirm, then compare the gold. Only a balance lower than
    // before counts as a purchase.
    if (!buy || !game_.tap(buy->node()) || !answerYes() || GameState::getGold() >= gold) {
        recorder_.setPlayerActing(false);
        note("buying " + std::string(extension ? "the extension of " : "the room ") + target->level +
             " did not go through");
        backToRoom();
        return;
    }
    recorder_.purchased((extension ? "extension of " : "room ") + target->level + " (" + price + " gold)");
    // A new room is offered to move in; the extension opens the room again by itself.
    if (!extension) answerYes();
    if (!game_.waitForScene(target->level, kPatienceSeconds)) backToRoom();
    // Lowered before the steps below, because refill() raises and lowers the flag itself.
    recorder_.setPlayerActing(false);
    // The new places are filled from the storage first, then the bowls of the room now open are
    // looked after.
    placeFromStorage();
    refillBowls();
}

}  // namespace pawvilla
