/*
 * Tells whether the game currently shows what a tutorial step needs, brings the player there if
 * not, and prepares the scene for the step. The checks look up the current scene, its places or
 * its goods list afresh on each call and keep no pointers between calls. The navigation methods
 * first store what the next scene needs, such as the goods to place, the cat or the list type, and
 * then ask GameState to show that scene. Preparation is a coroutine, so a step can wait without
 * blocking the game. addTutorialStep turns a kind's name into the matching component on a node.
 */
#include "game/tutorial/StepConditions.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/catview/CatProfile.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/shop/ObjectRenderer.h"
#include "game/visits/VisitDecision.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// Null while there is no engine or no current scene; the callers test for it before they touch the
// scene.
Scene* shownScene() {
    Engine* e = Engine::instance();
    return e ? e->currentScene() : nullptr;
}

// A level scene is shown: its room is there.
bool levelShown() {
    Scene* scene = shownScene();
    return scene && scene->root().findChild("Level") && PlacingScript::instance();
}

std::vector<SpaceToPlaceItem*> placesOfScene() {
    Scene* scene = shownScene();
    if (!scene) return {};
    return scene->root().getComponentsInChildren<SpaceToPlaceItem>(true);
}

// The items with cells that stand in the room, in the level's order (the guests' own seats
// excluded).
std::vector<ItemWithCells*> itemsInScene() {
    std::vector<ItemWithCells*> items;
    for (SpaceToPlaceItem* place : placesOfScene()) {
        // Passes over food places, places kept for a unique cat and empty ones.
        if (place->spaceForFood || place->spaceForUniqueCat || !place->item) continue;
        // One item can fill several places, so it is added just the first time it turns up. The
        // pointers are borrowed from the places and hold only as long as the items do.
        if (auto* item = dynamic_cast<ItemWithCells*>(place->item.get()))
            if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    return items;
}

bool bowlInScene() {
    for (SpaceToPlaceItem* place : placesOfScene())
        if (place->spaceForFood && place->item && dynamic_cast<Bowl*>(place->item.get())) return true;
    return false;
}

ObjectRenderer* goodsList() {
    Engine* e = Engine::instance();
    return e ? e->findObjectOfType<ObjectRenderer>() : nullptr;
}

// The first goods of the catalogue flagged for the tutorial, of the kind asked.
std::shared_ptr<Goods> firstTutorialGoods(bool food) {
    // The catalogue's order decides when several goods carry the flag. Null means that none does,
    // which the caller has to handle.
    if (food) {
        for (const auto& bowl : GameState::getBowls())
            if (bowl->tutorialItem) return bowl;
    } else {
        for (const auto& item : GameState::getAllItems())
            if (item->tutorialItem) return item;
    }
    return nullptr;
}

void handOverToLevel(bool food) {
    std::shared_ptr<Goods> goods = firstTutorialGoods(food);
    if (!goods) {
        log::warning(std::string("Tutorial: no ") + (food ? "food" : "item") +
                     " is flagged for the tutorial");
        // Without goods to place the scene stays as it is, so the step's check does not become
        // true through this call.
        return;
    }
    // The goods are stored before the level is requested, so they are already in GameState when
    // the scene opens.
    GameState::setItemToPlace(goods);
    GameState::showScene(GameState::getLevel(), true, false);
}

}  // namespace

// Steps without preparation of their own use this one. The co_return makes it a coroutine that
// finishes without waiting.
Routine TutorialStep::prepare() {
    co_return;
}

bool LevelCondition::isItRightPlaceToShowStep() {
    return levelShown();
}

Routine LevelConditionWithWaiting::prepare() {
    // A waiting time of zero or less ends the preparation without a pause.
    if (waitingTimeSec > 0) co_await waitSeconds(waitingTimeSec);
}

bool CatAppearanceCondition::isItRightPlaceToShowStep() {
    // A visit needs something to play on and a filled food place, so the room alone is not enough.
    return levelShown() && !itemsInScene().empty() && bowlInScene();
}

// Makes sure a guest is there to point at. If no cat image is found, the cats are tried in turn on
// the first item until one accepts; either way the step then goes on.
Routine CatAppearanceCondition::prepare() {
    Scene* scene = shownScene();
    const bool catShown = scene && !scene->root().getComponentsInChildren<CatImage>(false).empty();
    if (!catShown) {
        co_await waitSeconds(0.02);
        // The items are collected after the wait, not before: the room may change while the
        // coroutine is suspended, and earlier pointers could be out of date.
        std::vector<ItemWithCells*> items = itemsInScene();
        if (!items.empty()) {
            // The first guest comes at once, whatever the usual rules say, and plays on the item.
            const std::vector<std::string> only = {kAnimation};
            const DateTime now = platform().clock->now();
            bool came = false;
            // Stops at the first cat that accepts, so that at most one visit is started here.
            // Empty entries in the list are skipped.
            for (const auto& cat : GameState::getAllCats())
                if (cat && tryToVisit(*cat, *items.front(), 0, now, true, &only, false)) {
                    came = true;
                    break;
                }
            if (!came) log::warning("Tutorial: no cat accepted the first visit; the step is shown anyway");
        }
    }
    // This pause runs on each path, also when a cat was already there or none accepted.
    co_await waitSeconds(0.5);
}

bool CatDetailsCondition::isItRightPlaceToShowStep() {
    Scene* scene = shownScene();
    return scene && scene->name() == SceneNames::catDetails;
}

void CatDetailsCondition::goToRightPlace() {
    // The profile's cat is replaced through the returned reference, and before the scene is shown,
    // so that the details open with this cat.
    CatProfile::cat() = GameState::getCatById(kCatId);
    GameState::showScene(SceneNames::catDetails, true, false);
}

bool LevelAndBowlCondition::isItRightPlaceToShowStep() {
    PlacingScript* placing = PlacingScript::instance();
    // Being in the level is not enough; an item must also be waiting to be placed.
    return levelShown() && placing && placing->itemToPlace != nullptr;
}

void LevelAndBowlCondition::goToRightPlace() {
    handOverToLevel(true);
}

void LevelAndItemCondition::goToRightPlace() {
    handOverToLevel(false);
}

bool RefillDialogCondition::isItRightPlaceToShowStep() {
    Scene* scene = shownScene();
    // Compares the scene's name alone, unlike levelShown, which looks for the room's node and the
    // placing script.
    return scene && scene->name() == GameState::getLevel();
}

void RefillDialogCondition::goToRightPlace() {
    GameState::showScene(GameState::getLevel(), false, false);
}

bool ShopCondition::listShows(int sceneType) const {
    ObjectRenderer* list = goodsList();
    // Shop and storage are lists in the same scene, so its name cannot tell them apart; the list's
    // own type does.
    return list && int(list->sceneType) == sceneType;
}

void ShopCondition::openList(int sceneType) {
    // The type is set before the scene is requested, because the shop scene serves both lists and
    // has to know which one to show.
    ObjectRenderer::setSceneType(SceneType(sceneType));
    GameState::showScene(SceneNames::shop, true, false);
}

bool ShopCondition::isItRightPlaceToShowStep() {
    return listShows(int(SceneType::Shop));
}

void ShopCondition::goToRightPlace() {
    openList(int(SceneType::Shop));
}

Routine ShopCondition::prepare() {
    // Paging would lead away from the cards the tutorial points at.
    if (Scene* scene = shownScene())
        for (const char* name : {"NextButton", "PrevButton"})
            if (Node* n = scene->find(name)) n->setActive(false);
    // Each part is optional: with no list, or with a click handler of another type, the step goes
    // on without it. The two flags are overwritten with this step's own settings, whatever an
    // earlier step left there.
    if (ObjectRenderer* list = goodsList()) {
        list->renderItems(true);
        if (auto* clicks = dynamic_cast<GlobalItemListener*>(list->clickHandler)) {
            clicks->autoBuying = autobuying;
            clicks->autoPlacing = autoplacing;
        }
    }
    co_return;
}

bool StorageCondition::isItRightPlaceToShowStep() {
    return listShows(int(SceneType::Storage));
}

void StorageCondition::goToRightPlace() {
    openList(int(SceneType::Storage));
}

Routine TutorialFinishedCondition::prepare() {
    // Whatever the tutorial's purchases left, the normal game starts from the same balance.
    GameState::spendMoney(GameState::getMoney());
    GameState::spendGold(GameState::getGold());
    // The rewards must come after both balances are emptied. Added earlier, they would be spent
    // along with the rest.
    GameState::addPurrgems(silverReward, goldReward, std::nullopt);
    co_return;
}

// The name must match exactly, including case. For an unknown one the node stays unchanged and the
// result is null, which the caller has to check. Calling it twice with the same kind adds a second
// component.
TutorialStep* addTutorialStep(Node& node, const std::string& kind) {
    if (kind == "LevelCondition") return &node.addComponent<LevelCondition>();
    if (kind == "LevelConditionWithWaiting") return &node.addComponent<LevelConditionWithWaiting>();
    if (kind == "CatAppearanceCondition") return &node.addComponent<CatAppearanceCondition>();
    if (kind == "CatDetailsCondition") return &node.addComponent<CatDetailsCondition>();
    if (kind == "LevelAndBowlCondition") return &node.addComponent<LevelAndBowlCondition>();
    if (kind == "LevelAndItemCondition") return &node.addComponent<LevelAndItemCondition>();
    if (kind == "RefillDialogCondition") return &node.addComponent<RefillDialogCondition>();
    if (kind == "ShopCondition") return &node.addComponent<ShopCondition>();
    if (kind == "StorageCondition") return &node.addComponent<StorageCondition>();
    if (kind == "TutorialFinishedCondition") return &node.addComponent<TutorialFinishedCondition>();
    return nullptr;
}

}  // namespace pawvilla
