#include "game/goods/Goods.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Templates.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/goods/GoodsCatalogue.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// Every goods instance alive in the process, so a pause reaches catalogue records too (they
// are not part of any scene and get no pause hook of their own).
struct LiveGoods {
    // Plain pointers that own nothing: the constructor adds an instance and the destructor takes
    // it out.
    std::vector<Goods*> instances;
    Subscription pauseSubscription;
    // Expires when the watched engine (and with it its pause event) is gone.
    std::weak_ptr<const void> watchedEngine;
};

LiveGoods& liveGoods() {
    // Never destroyed: records may outlive every engine until the process ends.
    static auto* live = new LiveGoods;
    return *live;
}

// Subscribes to the pause event of the engine running now, once per engine. Pauses of an engine
// that came after the watched one went are unknown, so prices cached before it are dropped.
void watchPauses() {
    LiveGoods& live = liveGoods();
    if (!live.watchedEngine.expired()) return;
    Engine* engine = Engine::instance();
    if (!engine) return;
    auto token = std::make_shared<char>(0);
    // Only the handler keeps the token alive once this function returns, so the weak pointer
    // expires when the engine's event lets the handler go.
    live.watchedEngine = token;
    live.pauseSubscription = engine->paused.subscribe([token] { Goods::resetAllPriceCaches(); });
    Goods::resetAllPriceCaches();
}

Goods::ConditionValueType readConditionType(FieldReader& f) {
    const nlohmann::json* raw = f.raw("conditionType");
    if (!raw) return Goods::ConditionValueType::IntType;
    // A number is taken as the enumerator's own value, a string by its name; a missing field has
    // already become IntType.
    if (raw->is_number_integer()) return static_cast<Goods::ConditionValueType>(raw->get<int>());
    if (raw->is_string()) {
        std::string name = raw->get<std::string>();
        if (name == "IntType") return Goods::ConditionValueType::IntType;
        if (name == "FloatType") return Goods::ConditionValueType::FloatType;
        if (name == "StringType") return Goods::ConditionValueType::StringType;
    }
    f.error("field \"conditionType\": expected \"IntType\", \"FloatType\" or \"StringType\"");
    return Goods::ConditionValueType::IntType;
}

}  // namespace

Goods::Goods() {
    liveGoods().instances.push_back(this);
    watchPauses();
}

Goods::~Goods() {
    auto& all = liveGoods().instances;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Goods::resetAllPriceCaches() {
    for (Goods* g : liveGoods().instances) g->resetPriceCaches();
}

size_t Goods::liveCount() {
    return liveGoods().instances.size();
}

void Goods::resetPriceCaches() {
    priceMoneyCoeff_ = -1;
    priceGoldCoeff_ = -1;
}

void Goods::onTap(const PointerEventData&) {
    if (clickedEvent.size() > 0) clickedEvent(*this, spaceId_);
}

bool Goods::isGoodsBought() const {
    // Goods count as bought when both prices, after the coefficient, come to zero; Bowl and
    // Exchange, which can be bought again, override this.
    return getPriceMoney() + getPriceGold() == 0;
}

int Goods::effectivePrice(int catalogue, int& cache) const {
    watchPauses();
    if (cache == -1) {
        // Never below zero, whatever the catalogue or the settings say: a negative price would pay
        // the player for buying.
        const double price = double(CloudSettings::getGoodsPriceCoefficient()) * double(catalogue);
        cache = price > 0 ? int(std::min(price, double(kMaxPrice))) : 0;
    }
    return cache;
}

int Goods::getPriceMoney() const {
    return effectivePrice(priceMoney, priceMoneyCoeff_);
}

int Goods::getPriceGold() const {
    return effectivePrice(priceGold, priceGoldCoeff_);
}

int Goods::getAbsPrice() const {
    const int64_t silver =
        int64_t(std::max(0, getPriceMoney())) +
        int64_t(std::max(0, getPriceGold())) * int64_t(CloudSettings::getGoldExchangeRate());
    return int(std::clamp<int64_t>(silver, 0, kMaxPrice));
}

void Goods::setSpaceId(const std::string& spaceId) {
    // Stored before the hook runs, so that onSpaceIdChanged() finds the new id.
    spaceId_ = spaceId;
    onSpaceIdChanged();
}

SpriteRef Goods::getShopSprite() const {
    return shopSprite ? shopSprite : getDefaultSprite();
}

void Goods::setRaycastTarget(bool flag) {
    for (Image* image : getActiveImages())
        if (image) image->setRaycastTarget(flag);
}

bool Goods::haveEnoughMoney() const {
    return GameState::getMoney() >= getPriceMoney() && GameState::getGold() >= getPriceGold();
}

std::shared_ptr<Goods> Goods::catalogueRecord() const {
    // A record that is gone, or was never linked, is looked up by kind and id.
    if (auto record = record_.lock()) return record;
    return GoodsCatalogue::find(getGoodsType(), id);
}

Goods* Goods::createCopy(Node& parent) const {
    Engine* engine = Engine::instance();
    if (templatePath_.empty() || !engine) return nullptr;
    Node* node = engine->templates().instantiate(templatePath_, parent);
    if (!node) return nullptr;
    Goods* copy = node->getComponent<Goods>();
    if (!copy) return nullptr;
    // The path lets a copy be copied in turn, and the link leads it to the same record. Other
    // state, such as the space id, is not carried over.
    copy->templatePath_ = templatePath_;
    copy->record_ = record_;
    return copy;
}

void Goods::loadFields(FieldReader& fields) {
    readFields(fields);
}

void Goods::readFields(FieldReader& f) {
    id = f.string("id");
    if (id.empty()) f.error("field \"id\" is required");
    title = f.string("title");
    description = f.string("description");
    priceMoney = f.integer("priceMoney");
    priceGold = f.integer("priceGold");
    shopSprite = f.sprite("shopSprite");
    goodsPriorityNumber = f.integer("goodsPriorityNumber");
    tutorialItem = f.boolean("tutorialItem");
    unique = f.boolean("unique");
    disableForNewUsers = f.boolean("disableForNewUsers");
    uniqueGoodsConditionKey = f.string("uniqueGoodsConditionKey");
    conditionType = readConditionType(f);
    uniqueGoodsConditionIntValue = f.integer("uniqueGoodsConditionIntValue");
    uniqueGoodsConditionFloatValue = f.number("uniqueGoodsConditionFloatValue");
    uniqueGoodsConditionStringValue = f.string("uniqueGoodsConditionStringValue");
}

// Without a localization service, or with a key it lacks, the fallback is returned; Bowl passes
// its title, Exchange the key itself.
std::string Goods::localized(const std::string& key, const std::string& fallback) {
    if (const auto& localization = platform().localization)
        if (auto text = localization->find(key)) return *text;
    return fallback;
}

}  // namespace pawvilla
