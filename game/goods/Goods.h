#pragma once
// A goods record: anything the player can get for coins. Every record of the catalogue is one
// template whose root carries the goods component of its kind (ItemWithCells, Bowl, Level,
// Exchange); a level shows fresh copies of those templates at its places.
//
// Prices: the catalogue prices are authored; the prices charged (`getPriceMoney`,
// `getPriceGold`) apply the remote "GoodsPriceCoefficient" and are cached per instance, because
// lists, sorting and the visit model ask for them all the time. Every live instance forgets its
// cached prices when the game is paused, so a coefficient fetched meanwhile applies on return.
//
// Kinds add their fields by overriding `readFields` (calling the base first); every field present
// in a template must be read there, or the template fails as having an unknown field.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/PointerHandlers.h"
#include "engine/Sprite.h"
#include "game/goods/GoodsType.h"

namespace pawvilla {

class FieldReader;
class Image;
class Node;

class Goods : public Component, public TapHandler {
public:
    enum class ConditionValueType { IntType = 0, FloatType = 1, StringType = 2 };

    Goods();
    ~Goods() override;

    // --- authored fields ---
    std::string id;
    std::string title;
    std::string description;
    int priceMoney = 0;
    int priceGold = 0;
    SpriteRef shopSprite;
    int goodsPriorityNumber = 0;
    bool tutorialItem = false;
    bool unique = false;
    bool disableForNewUsers = false;
    std::string uniqueGoodsConditionKey;
    ConditionValueType conditionType = ConditionValueType::IntType;
    int uniqueGoodsConditionIntValue = 0;
    float uniqueGoodsConditionFloatValue = 0;
    std::string uniqueGoodsConditionStringValue;

    // Raised when the goods' picture is tapped, with this instance and its place.
    Event<Goods&, const std::string&> clickedEvent;

    // --- the goods' operations ---
    // Raises clickedEvent when anyone listens.
    void onTap(const PointerEventData& e) override;
    virtual void onSpaceIdChanged() {}
    virtual SpriteRef getDefaultSprite() const = 0;
    virtual GoodsType getGoodsType() const = 0;
    // The widgets of a shown copy that take taps.
    virtual std::vector<Image*> getActiveImages() const { return {}; }
    // Records the purchase; the buyer has charged the price already.
    virtual void buy() {}
    virtual std::string getTitle() const { return title; }
    // What using the goods from a list does.
    virtual void inventoryAction() {}
    // Records that the goods stands at a place of the active level.
    virtual void place(const std::string& /*spaceId*/) {}
    virtual bool isPlaced() const { return false; }
    // Free goods count as owned.
    virtual bool isGoodsBought() const;
    virtual int getPriceMoney() const;
    virtual int getPriceGold() const;
    // The value in silver: silver price plus gold price at "GoldExchangeRate".
    virtual int getAbsPrice() const;
    // No price charged or compared exceeds this, so sums of prices stay within an int.
    static constexpr int kMaxPrice = 100'000'000;

    void setSpaceId(const std::string& spaceId);
    // The place a shown copy stands at; empty for catalogue records and list copies.
    const std::string& getSpaceId() const { return spaceId_; }
    SpriteRef getShopSprite() const;
    void setRaycastTarget(bool flag);
    // The current balances cover both prices.
    bool haveEnoughMoney() const;

    // Cached prices; -1 while not computed.
    int priceMoneyCoeff() const { return priceMoneyCoeff_; }
    int priceGoldCoeff() const { return priceGoldCoeff_; }
    void resetPriceCaches();
    // What a pause does to every live instance.
    static void resetAllPriceCaches();
    static size_t liveCount();

    // --- catalogue bookkeeping ---
    // The template this goods was made from ("Templates/Items/S_Basket1"); empty when it was
    // built by code.
    const std::string& templatePath() const { return templatePath_; }
    void setTemplatePath(std::string path) { templatePath_ = std::move(path); }
    // The catalogue record this goods is (or was copied from). Lists and the item-to-place slot
    // hand these around, never copies that live in a scene.
    std::shared_ptr<Goods> catalogueRecord() const;
    void setCatalogueRecord(std::weak_ptr<Goods> record) { record_ = std::move(record); }
    // A fresh copy of this goods' template under `parent` (a level shows these at its places);
    // null when there is no template or it failed to load.
    Goods* createCopy(Node& parent) const;

    void loadFields(FieldReader& fields) final;

protected:
    virtual void readFields(FieldReader& fields);
    // The text under `key` in the active language, or `fallback` when the table has none.
    static std::string localized(const std::string& key, const std::string& fallback);
    int effectivePrice(int catalogue, int& cache) const;

private:
    std::string spaceId_;
    mutable int priceMoneyCoeff_ = -1;
    mutable int priceGoldCoeff_ = -1;
    std::string templatePath_;
    std::weak_ptr<Goods> record_;
};

}  // namespace pawvilla
