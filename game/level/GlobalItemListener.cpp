/*
 * Turns a tap on a goods card into a purchase, a placing or a removal, with confirmation dialogs
 * in between. `onItemClicked` chooses the path from the scene type and the state of the goods.
 * Buying goes through `showBuyingDialog`, for food perhaps on to `offerPack`, and for items on to
 * the placing question. Each answer arrives later in a callback, so the callbacks hold the goods
 * by shared pointer, or just its id, and check the handler again before using it. The scene type
 * last shown is kept apart from the handler, in the game context.
 */
#include "game/level/GlobalItemListener.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/BuyQuestions.h"
#include "game/goods/Goods.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// The game context looks values up by type, so the scene type gets a wrapper of its own here.
struct LastListType {
    SceneType type = SceneType::Shop;
};

// Returns a reference into the context, which is how `setLastSceneType` can assign through it.
SceneType& lastType() {
    return gameContext().get<LastListType>().type;
}

// Confirmations answer an action the player just took: they are shown at once, never queued.
constexpr bool kAtOnce = true;

}  // namespace

std::string packOfferText(const Bowl& bowl) {
    // "{0}": the portions in the pack, "{1}": its price in gold.
    std::string text = localizedText("General_15");
    // Only the first occurrence of each mark is replaced, and a translation lacking a mark is left
    // as it is. With 5 portions at 20 gold, "{0} for {1}" becomes "5 for 20".
    for (const auto& [mark, value] : {std::pair<std::string, int>{"{0}", bowl.portionsPerPack},
                                      std::pair<std::string, int>{"{1}", bowl.priceForPack}})
        if (auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), std::to_string(value));
    return text;
}

GlobalItemListener& GlobalItemListener::shared() {
    Engine& e = engine();
    // A handler whose node is being destroyed is passed over, so the caller gets a new one instead
    // of one about to vanish.
    for (GlobalItemListener* l : e.persistentRoot().getComponentsInChildren<GlobalItemListener>(true))
        if (!l->node().isDestroyingInHierarchy()) return *l;
    return e.persistentRoot().createChild("GlobalItemListener").addComponent<GlobalItemListener>();
}

SceneType GlobalItemListener::lastSceneType() {
    return lastType();
}

void GlobalItemListener::setLastSceneType(SceneType type) {
    lastType() = type;
}

// Keeps the handler's own type and the remembered one in step; `setLastSceneType` alone changes
// only the remembered one.
void GlobalItemListener::setSceneType(SceneType type) {
    sceneType = type;
    setLastSceneType(type);
}

// The current values serve as defaults for the fields. The scene type is written straight to the
// member, so loading leaves `lastSceneType()` unchanged.
void GlobalItemListener::loadFields(FieldReader& f) {
    sceneType = static_cast<SceneType>(f.integer("sceneType", int(sceneType)));
    autoBuying = f.boolean("autoBuying", autoBuying);
    autoPlacing = f.boolean("autoPlacing", autoPlacing);
    if (f.has("descriptionText")) descriptionText = f.component<Text>("descriptionText");
}

void GlobalItemListener::onItemClicked(const std::shared_ptr<Goods>& goods) {
    if (!goods) return;
    platform().analytics->logEvent("c_pressed_button", {{"button", "ShopItem"}, {"id", goods->id}});
    if (sceneType == SceneType::Storage) {
        if (goods->isPlaced()) {
            // Goods already standing in the room can only be taken away; the rest must be owned,
            // which for food also means having at least one portion left.
            showRemoveConfirmation(goods);
        } else if (goods->isGoodsBought() || (goods->getGoodsType() == GoodsType::food &&
                                              GameState::getAvailableFoodPortions(goods->id) > 0)) {
            showPlacingDialog(localizedText("General_3"), goods);
        }
    } else if (sceneType == SceneType::Shop) {
        // The for-sale check applies to bowls only: for other goods the cast gives null and the
        // check is passed.
        const auto* bowl = dynamic_cast<const Bowl*>(goods.get());
        if (!goods->isGoodsBought() && (!bowl || bowl->isForSale())) {
            if (goods->haveEnoughMoney()) {
                showBuyingDialog(goods);
            } else if (DialogManager* dialogs = DialogManager::instance()) {
                dialogs->showNotEnoughMoneyDialog(kAtOnce);
            }
        }
    }
    // Runs for every tap on goods, including those that open no dialog.
    if (Text* line = descriptionText.get()) line->setText(goods->description);
}

void GlobalItemListener::showRemoveConfirmation(const std::shared_ptr<Goods>& goods) {
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    // The callback needs only the id, so it doesn't keep the goods alive while the question is
    // open.
    const std::string id = goods->id;
    dialogs->showConfirmationDialog(
        localizedText("General_7"), {},
        [id](bool yes, const std::any&) {
            if (yes) GameState::removeItem(id);
        },
        "RemoveConfirmation", kAtOnce);
}

void GlobalItemListener::showBuyingDialog(const std::shared_ptr<Goods>& goods) {
    if (autoBuying) {
        buyItem(*goods);
        if (autoPlacing) goods->inventoryAction();
        return;
    }
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    const std::string message = buyQuestion(*goods);
    // The handler may be gone by the time the player answers, so the callback asks this reference
    // again instead of using `this`.
    Ref<GlobalItemListener> self(this);
    dialogs->showConfirmationDialog(
        message, {},
        [self, goods](bool yes, const std::any&) {
            if (!yes) return;
            if (goods->getGoodsType() == GoodsType::food) {
                // A pack price below 1 means there is no pack. At a price of 30 gold the offer
                // needs at least 31; with exactly 30 a single portion is bought, as it is when the
                // handler has gone.
                const auto* bowl = dynamic_cast<const Bowl*>(goods.get());
                // Only a player with more gold than the pack costs is offered the pack.
                if (bowl && bowl->priceForPack >= 1 && GameState::getGold() > bowl->priceForPack) {
                    if (GlobalItemListener* s = self.get()) {
                        s->offerPack(goods);
                        return;
                    }
                }
                buyItem(*goods);
                return;
            }
            // `buyItem` is static and needs no handler; only the placing question after it does.
            buyItem(*goods);
            if (goods->getGoodsType() == GoodsType::item)
                if (GlobalItemListener* s = self.get())
                    s->showPlacingDialog(localizedText("General_3"), goods);
        },
        "BuyingConfirmation", kAtOnce);
}

// The player has already agreed to buy when this is asked, so "no" declines only the pack and buys
// the single portion instead.
void GlobalItemListener::offerPack(const std::shared_ptr<Goods>& goods) {
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    const auto* offered = dynamic_cast<const Bowl*>(goods.get());
    if (!offered) return;
    dialogs->showConfirmationDialog(
        packOfferText(*offered), {},
        [goods](bool yes, const std::any&) {
            const auto* bowl = dynamic_cast<const Bowl*>(goods.get());
            if (!bowl) return;
            if (yes) {
                // The charge comes first: if it fails, no portions are added and no sound plays.
                if (!GameState::spendGold(bowl->priceForPack)) return;
                GameState::buyBowl(bowl->id, bowl->portionsPerPack);
                if (MainMusic* music = MainMusic::instance()) music->playBuyObject();
            } else {
                buyItem(*goods);
            }
        },
        "BuyingConfirmation", kAtOnce);
}

void GlobalItemListener::showPlacingDialog(const std::string& message, const std::shared_ptr<Goods>& goods) {
    if (autoPlacing) {
        // Without a question `message` goes unused and the goods acts at once, just as after a
        // "yes".
        goods->inventoryAction();
        return;
    }
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    dialogs->showConfirmationDialog(
        message, {},
        [goods](bool yes, const std::any&) {
            if (yes) goods->inventoryAction();
        },
        "SetUpConfirmation", kAtOnce);
}

// The balance is checked again here because time may have passed since the tap. For a price of 100
// money and 5 gold, a player with 100 money and 4 gold gets the not-enough-money dialog and keeps
// both.
void GlobalItemListener::buyItem(Goods& goods) {
    const int money = goods.getPriceMoney();
    const int gold = goods.getPriceGold();
    // Both are checked before either is charged, so a short balance never costs anything.
    if (GameState::getMoney() < money || GameState::getGold() < gold) {
        if (DialogManager* dialogs = DialogManager::instance()) dialogs->showNotEnoughMoneyDialog(kAtOnce);
        return;
    }
    // Goods may cost one currency or both, so a price of zero is never sent as a charge.
    if (money > 0) GameState::spendMoney(money);
    if (gold > 0) GameState::spendGold(gold);
    goods.buy();
    if (MainMusic* music = MainMusic::instance()) music->playBuyObject();
}

}  // namespace pawvilla
