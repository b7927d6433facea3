#pragma once
// The click handler of the shop and storage lists: a tap on a card in the shop offers to buy
// (and then to place) the goods, a tap in the storage offers to place it, or to take it away
// when it stands in the room already. The shop also offers food in packs.
//
// `autoBuying` and `autoPlacing` skip the confirmations (the tutorial sets them).
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/goods/ItemListener.h"
#include "game/goods/SceneType.h"

namespace pawvilla {

class Bowl;
class Goods;
class Text;

// The shop's pack offer for a food, in the player's language, with the portions and the price.
std::string packOfferText(const Bowl& bowl);

class GlobalItemListener : public Component, public ItemListener {
public:
    SceneType sceneType = SceneType::Shop;
    bool autoBuying = false;
    bool autoPlacing = false;
    // The list's description line, when the list has one.
    Ref<Text> descriptionText;

    void onItemClicked(const std::shared_ptr<Goods>& goods) override;
    void setSceneType(SceneType type) override;

    void showBuyingDialog(const std::shared_ptr<Goods>& goods);
    void showPlacingDialog(const std::string& message, const std::shared_ptr<Goods>& goods);
    // Charges both prices, records the purchase and plays the purchase sound.
    static void buyItem(Goods& goods);

    // The game's one handler for the shop and storage lists: kept with the objects that outlive
    // scenes, made on first use.
    static GlobalItemListener& shared();

    // The scene type the lists were last shown with: where a goods being placed came from.
    static SceneType lastSceneType();
    static void setLastSceneType(SceneType type);

    void loadFields(FieldReader& fields) override;

private:
    void showRemoveConfirmation(const std::shared_ptr<Goods>& goods);
    void offerPack(const std::shared_ptr<Goods>& goods);
};

}  // namespace pawvilla
