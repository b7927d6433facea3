/*
 * Shows the goods that stand in an open level and lets the player put down the one that is
 * waiting. awake takes the waiting goods from GameState, and start gives the places their holders
 * and fills them. Later changes go to GameState first; then updateSceneState shows the goods
 * afresh and updateSpacesState marks the places that accept. While itemToPlace is set, a tap on an
 * accepting place puts the goods there; otherwise a tap on a bowl opens the food dialog. Wishes
 * from outside the level wait in Requests, which lives in the game context, not in this component.
 */
#include "game/level/PlacingScript.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/Goods.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/FoodDialog.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/LevelHooks.h"
#include "game/level/SpaceGroup.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// A place can still be pointed at while it, or a node above it, is being destroyed; such a place
// counts as gone.
bool alive(const SpaceToPlaceItem* s) {
    return s && !s->isDestroying() && !s->node().isDestroyingInHierarchy();
}

}  // namespace

PlacingScript::Requests& PlacingScript::requests() {
    return gameContext().get<Requests>();
}

void PlacingScript::resetRequests() {
    requests() = Requests{};
}

void PlacingScript::awake() {
    SingletonComponent::awake();
    // A duplicate stops here, so it neither logs the opening nor replaces the busy probe of the
    // first one.
    if (isDuplicate()) return;
    platform().analytics->logEvent("c_opened_scene", {{"scene", "Level"}});
    itemToPlace = GameState::getItemToPlace();
    Ref<PlacingScript> self(this);
    // Reports the game as busy while a goods waits for its place. The Ref turns null when the
    // controller goes, and the answer is then false.
    busyProbe_ = DialogManager::setBusyProbe(DialogManager::BusyReason::PlacingItem, [self] {
        PlacingScript* s = self.get();
        return s && s->itemToPlace != nullptr;
    });
}

void PlacingScript::start() {
    // Places in group order, then place order.
    activeSpaces.clear();
    for (SpaceGroup* group : getSpaceGroups())
        for (SpaceToPlaceItem* place : group->getSpaces()) activeSpaces.emplace_back(place);

    // A holder per place in the items layer; the nearer a place (lower on screen), the later
    // its holder, so nearer items are drawn over farther ones.
    const bool oneBowl = CloudSettings::getOneBowlModeEnabled();
    std::vector<SpaceToPlaceItem*> ordered;
    // getActiveSpaces returns a list of its own, so destroying a place inside the loop does not
    // disturb it.
    for (SpaceToPlaceItem* place : getActiveSpaces()) {
        place->findSurroundings();
        // In one-bowl mode the food places of the extension zone are removed. The surroundings are
        // looked up first because this test depends on the zone.
        if (oneBowl && place->spaceForFood && place->isInExtensionZone) {
            place->node().destroy();
            continue;
        }
        ordered.push_back(place);
    }
    // World y grows upwards, so the farthest place comes first: of two places at 900 and 400, the
    // one at 400 gets the later holder and covers the other. Places of equal height keep their
    // group order.
    std::stable_sort(ordered.begin(), ordered.end(), [](SpaceToPlaceItem* a, SpaceToPlaceItem* b) {
        return a->node().worldPosition().y > b->node().worldPosition().y;
    });
    Node* layer = itemsLayer.get();
    for (SpaceToPlaceItem* place : ordered) {
        Node& holder = (layer ? *layer : node()).createChild("Holder_" + place->getSpaceId());
        holder.setAnchors({0, 0}, {0, 0});
        holder.setSizeDelta({0, 0});
        holder.setWorldPosition(place->node().worldPosition());
        place->setItemContainer(holder);
        if (!place->item)
            if (Goods* authored = place->node().getComponentInChildren<Goods>(true))
                if (place->spaceForUniqueCat) place->adoptAuthoredItem(*authored);
    }

    // The carried bowls have to be recorded before updateSceneState reads from GameState what
    // stands where.
    if (!requests().oldLevelBowls.empty()) replaceBowls();
    updateSceneState();
    updateSpacesState();

    Requests& r = requests();
    // Opens the food dialog for the first food place outside the extension zone, with the
    // requested bowl preselected. The loop ends at that place even if no bowl stands there, and
    // the request is cleared either way, so it works once.
    if (!r.bowlId.empty()) {
        for (SpaceToPlaceItem* place : getActiveSpaces()) {
            if (!place->spaceForFood || place->isInExtensionZone) continue;
            FoodDialog::preselectedBowlId() = r.bowlId;
            if (Bowl* bowl = dynamic_cast<Bowl*>(place->item.get()))
                onBowlClicked(*bowl, place->getSpaceId());
            break;
        }
        r.bowlId.clear();
    }
    if (!r.levelToShowPromo.empty()) {
        if (auto& promo = levelHooks().showLevelPromo) promo(r.levelToShowPromo);
        r.levelToShowPromo.clear();
    }
    if (auto& rating = levelHooks().tryToShowRating) rating();

    if (Node* placing = placingInterface.get())
        if (Button* cancel = placing->getComponentInChildren<Button>(true))
            cancelClick_ = cancel->onClick.subscribe([this] {
                if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
                // Cancelling drops the waiting goods without placing it.
                hideSpaces();
            });
    if (MainMusic* music = MainMusic::instance()) music->PlayMusic();
    // The room fits the screen: there is nothing to scroll to.
    r.scrollToExtensionZone = false;
    if (auto& check = levelHooks().checkNotifications) check();
}

void PlacingScript::onPause() {
    requests().lastPlaceTime = DateTime::minValue();
}

void PlacingScript::onDestroy() {
    // Only a listener that is still this controller is taken away; another one may have been set
    // since.
    for (SpaceToPlaceItem* place : getActiveSpaces())
        if (place->listener == this) place->listener = nullptr;
    copySubscriptions_.clear();
    busyProbe_.reset();
    SingletonComponent::onDestroy();
}

// Leaves out places that are gone, so callers need no checks of their own. The Refs in
// activeSpaces may have turned null in the meantime.
std::vector<SpaceToPlaceItem*> PlacingScript::getActiveSpaces() const {
    std::vector<SpaceToPlaceItem*> out;
    for (const auto& ref : activeSpaces)
        if (SpaceToPlaceItem* s = ref.get(); alive(s)) out.push_back(s);
    return out;
}

std::vector<SpaceGroup*> PlacingScript::getSpaceGroups() const {
    Engine* e = Engine::instance();
    if (!e || !e->currentScene()) return {};
    return e->currentScene()->root().getComponentsInChildren<SpaceGroup>(true);
}

std::vector<PlaceGroup> PlacingScript::placeGroups() const {
    std::vector<PlaceGroup> out;
    for (SpaceGroup* group : getSpaceGroups()) {
        PlaceGroup g;
        for (SpaceToPlaceItem* s : group->getSpaces()) g.spaceIds.push_back(s->getSpaceId());
        out.push_back(std::move(g));
    }
    return out;
}

void PlacingScript::updateSceneState() {
    // The old subscriptions go first, since they belong to copies that are about to be replaced.
    copySubscriptions_.clear();
    const std::vector<SpaceToPlaceItem*> places = getActiveSpaces();
    activeSpaces.assign(places.begin(), places.end());
    // Clearing is finished before filling begins, so a goods that moved is not shown at both
    // places on the way.
    for (SpaceToPlaceItem* place : places) place->setItem(nullptr, false);

    Ref<PlacingScript> self(this);
    for (SpaceToPlaceItem* place : places) {
        // What sits here comes from the level file, not from GameState.
        if (place->spaceForUniqueCat) continue;
        const std::string& id = place->getSpaceId();
        std::shared_ptr<Goods> goods;
        if (place->spaceForFood) {
            goods = GameState::getBowlForSpace(id);
        } else {
            goods = GameState::getItemForSpace(id);
        }
        // Only the place just filled by onSpaceClicked is animated, and not for a bowl.
        // updatedSpace is reset at the end, so the next refresh shows the same goods without
        // animation.
        const bool animation = place == updatedSpace.get() && !place->spaceForFood;
        Goods* copy = place->setItem(goods, animation);
        if (!copy) continue;
        copySubscriptions_.push_back(
            copy->clickedEvent.subscribe([self](Goods& tapped, const std::string& spaceId) {
                PlacingScript* s = self.get();
                if (!s) return;
                // A tap on goods that are not a bowl has no effect here.
                if (Bowl* bowl = dynamic_cast<Bowl*>(&tapped)) s->onBowlClicked(*bowl, spaceId);
            }));
        if (auto* item = dynamic_cast<ItemWithCells*>(copy))
            item->addLongPressListener([self](ItemWithCells& pressed) {
                if (PlacingScript* s = self.get()) s->onItemLongPress(pressed);
            });
    }
    updatedSpace.reset();
}

// Both marks of a place must match the goods exactly: a large item goes only to places for large
// items, a small one only to the others, and a bowl only to food places not marked large. Has to
// run after updateSceneState, because it turns off taps on the copies made there.
void PlacingScript::updateSpacesState() {
    Goods* goods = itemToPlace.get();
    const bool isFood = goods && goods->getGoodsType() == GoodsType::food;
    const auto* item = dynamic_cast<const ItemWithCells*>(goods);
    const bool large = item && item->largeItem;
    for (SpaceToPlaceItem* place : getActiveSpaces()) {
        const bool accepts = goods && place->spaceForFood == isFood && place->spaceForLargeItem == large &&
                             place->isExpanded() && !place->spaceForUniqueCat;
        place->setAccepting(accepts);
        // The tap has to reach the place, not the goods standing there.
        if (accepts)
            if (Goods* shown = place->item.get()) shown->setRaycastTarget(false);
        place->listener = this;
    }
    // One of the two interfaces is shown at a time, depending on whether a goods waits.
    if (Node* placing = placingInterface.get()) placing->setActive(goods != nullptr);
    if (Node* regular = regularInterface.get()) regular->setActive(goods == nullptr);
}

void PlacingScript::onSpaceClicked(SpaceToPlaceItem& space) {
    if (!itemToPlace) return;
    // A reference of its own, because hideSpaces clears itemToPlace before this method ends.
    const std::shared_ptr<Goods> goods = itemToPlace;

    const bool shopReturn = CloudSettings::getShopReturnAfterItemSetUp();
    const bool inventoryReturn = CloudSettings::getInventoryReturnAfterItemSetUp();
    const bool anyReturn = CloudSettings::getReturnAfterItemSetUp();
    const bool tutorialFinished = GameState::isTutorialFinished();
    bool emotionShown = false;
    if (auto& love = levelHooks().showTotalLove) emotionShown = love(goods->id);

    // Decided before the goods is placed, as getUnusedItemsCount expects it still to be unused.
    // With the shop's own setting on, the player goes back only if a place is free and something
    // can be afforded; with it off, the general setting decides alone. The storage works the same
    // way with its unused items. The flag keeps a second return from being started.
    if (tutorialFinished && !emotionShown && !returningToPrevScene) {
        bool schedule = false;
        switch (GlobalItemListener::lastSceneType()) {
            case SceneType::Shop:
                schedule = shopReturn ? (getFreeSpacesCount() > 0 && canBuySomethingElse()) : anyReturn;
                break;
            case SceneType::Storage:
                schedule = inventoryReturn ? getUnusedItemsCount() > 0 : anyReturn;
                break;
            default:
                break;
        }
        if (schedule) {
            returningToPrevScene = true;
            startRoutine(returnToPreviousScene(), "PlacingScript.return");
        }
    }

    space.notifyContainter();
    goods->place(space.getSpaceId());
    requests().lastPlaceTime = platform().clock->now();
    if (auto& smokey = levelHooks().updateSmokeyState) smokey();
    if (goods->getGoodsType() == GoodsType::food) GameState::refreshFood(goods->id, space.getSpaceId());

    // Must be set before hideSpaces, whose updateSceneState reads it for the animation and then
    // resets it.
    updatedSpace = &space;
    hideSpaces();
    if (auto& rating = levelHooks().tryToShowRating) rating();
}

Routine PlacingScript::returnToPreviousScene() {
    // The routine is started before the goods is placed, so the wait also lets onSpaceClicked
    // finish before the scene changes.
    co_await waitSeconds(kReturnDelaySeconds);
    GameState::returnToPreviousScene();
}

// Ends the placing, whether it was carried out or cancelled, and also serves as a plain refresh
// after an item is removed. The goods is cleared first because updateSpacesState reads it.
void PlacingScript::hideSpaces() {
    itemToPlace.reset();
    updateSceneState();
    updateSpacesState();
    if (auto& load = levelHooks().loadVisitors) load();
}

int PlacingScript::getFreeSpacesCount() const {
    int free = 0;
    for (SpaceToPlaceItem* place : getActiveSpaces())
        if (place->isSpaceFree()) ++free;
    return free;
}

bool PlacingScript::canBuySomethingElse() const {
    const int money = GameState::getMoney();
    const int gold = GameState::getGold();
    for (const auto& item : GameState::getItemsListForShop()) {
        if (GameState::isItemBought(item->id)) continue;
        // Both prices must be covered: with 120 money and no gold, an item for 100 money passes,
        // and one that also costs 1 gold does not.
        if (item->getPriceMoney() <= money && item->getPriceGold() <= gold) return true;
    }
    return false;
}

// With three items not yet placed, one of them in hand, the result is 2; the caller returns to the
// storage while it is above zero.
int PlacingScript::getUnusedItemsCount() const {
    int unused = 0;
    for (const auto& item : GameState::getItemsListForStorage())
        if (!GameState::isItemPlaced(item->id)) ++unused;
    // The goods being placed still counts as unused while the rule runs.
    return unused - 1;
}

void PlacingScript::replaceBowls() {
    // Taken out of the requests and cleared, so that the next level does not receive the same
    // bowls again.
    std::vector<BowlCarrier> carried = std::move(requests().oldLevelBowls);
    requests().oldLevelBowls.clear();

    std::vector<SpaceToPlaceItem*> targets;
    for (SpaceToPlaceItem* place : getActiveSpaces())
        if (place->spaceForFood && place->isExpanded()) targets.push_back(place);
    // Places outside the extension zone are filled first; within both parts the order of the
    // places is kept.
    std::stable_partition(targets.begin(), targets.end(),
                          [](SpaceToPlaceItem* p) { return !p->isInExtensionZone; });

    if (targets.size() < carried.size()) {
        // Fewer places than bowls: the fullest bowls come along, of those the most valuable.
        float most = 0;
        for (const auto& c : carried) most = std::max(most, c.value);
        // For one place and bowls holding 0.5, 0.8 and 0.8, the first is dropped here, and the
        // price then decides between the other two. The exact comparison works because the maximum
        // is one of the values themselves.
        std::erase_if(carried, [&](const BowlCarrier& c) { return c.value != most; });
        int dearest = 0;
        for (const auto& c : carried)
            if (c.bowl) dearest = std::max(dearest, c.bowl->getAbsPrice());
        std::erase_if(carried,
                      [&](const BowlCarrier& c) { return !c.bowl || c.bowl->getAbsPrice() != dearest; });
    }
    for (size_t i = 0; i < carried.size() && i < targets.size(); ++i) {
        if (!carried[i].bowl) continue;
        const std::string& id = targets[i]->getSpaceId();
        carried[i].bowl->place(id);
        // Food is recorded by place id, so the amount has to be set again for the new place.
        GameState::setAvailableFood(id, carried[i].value);
    }
}

void PlacingScript::onBowlClicked(Bowl& bowl, const std::string& spaceId) {
    // While a goods waits, a tap on a bowl must not open a dialog over the placing.
    if (itemToPlace) return;
    std::shared_ptr<Goods> record = bowl.catalogueRecord();
    // The tapped bowl is the copy shown in the room; the dialog is given the catalogue record
    // behind it. The cast also covers a missing record.
    auto food = std::dynamic_pointer_cast<Bowl>(record);
    if (!food) return;
    FoodDialog::show(food, spaceId);
}

void PlacingScript::onItemLongPress(ItemWithCells& item) {
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    // The id is copied because the pressed item may be replaced by a refresh before the player
    // answers.
    const std::string itemId = item.id;
    Ref<PlacingScript> self(this);
    dialogs->showConfirmationDialog(
        localizedText("General_7"), {},
        [self, itemId](bool yes, const std::any&) {
            if (!yes) return;
            // The removal does not depend on the controller; if the level has been left by then,
            // only the refresh is skipped.
            GameState::removeItem(itemId);
            if (PlacingScript* s = self.get()) s->hideSpaces();
            if (auto& smokey = levelHooks().updateSmokeyState) smokey();
        },
        "RemoveConfirmation", true);
}

}  // namespace pawvilla
