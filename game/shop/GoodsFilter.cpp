#include "game/shop/GoodsFilter.h"

#include "engine/Dropdown.h"
#include "engine/Node.h"
#include "game/shop/ShopText.h"

namespace pawvilla {
namespace {

// Fills the drop-down with the captions of the option texts, in their order.
template <typename T>
void fillOptions(Dropdown& d, const std::vector<std::pair<std::string, T>>& table) {
    std::vector<std::string> captions;
    for (const auto& [text, value] : table) captions.push_back(shopText(text));
    d.setOptions(std::move(captions));
}

template <typename T>
int indexOf(const std::vector<std::pair<std::string, T>>& table, T value) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].second == value) return int(i);
    return -1;
}

}  // namespace

const std::vector<std::pair<std::string, GoodsType>>& GoodsFilter::optionTexts() {
    static const std::vector<std::pair<std::string, GoodsType>> table = {
        {"Goods", GoodsType::item},         {"Bowls", GoodsType::food}, {"Exchange", GoodsType::exchange},
        {"Interior", GoodsType::interior}, {"All", GoodsType::all},
    };
    return table;
}

std::optional<GoodsType> GoodsFilter::kindOf(const std::string& optionText) {
    for (const auto& [text, kind] : optionTexts())
        if (text == optionText) return kind;
    return std::nullopt;
}

Dropdown* GoodsFilter::target() const {
    if (Dropdown* d = dropdown.get()) return d;
    return hasNode() ? node().getComponent<Dropdown>() : nullptr;
}

void GoodsFilter::awake() {
    Dropdown* d = target();
    if (!d) return;
    dropdown = d;
    fillOptions(*d, optionTexts());
    changed_ = d->onValueChanged.subscribe([this](int index) {
        const auto& table = optionTexts();
        if (index >= 0 && index < int(table.size())) onFilterChanged(table[size_t(index)].second);
    });
}

void GoodsFilter::setSelectedType(GoodsType kind) {
    Dropdown* d = target();
    int index = indexOf(optionTexts(), kind);
    if (d && index >= 0) d->setValueWithoutNotify(index);
}

GoodsType GoodsFilter::selectedType() const {
    Dropdown* d = target();
    const auto& table = optionTexts();
    if (!d || d->value() < 0 || d->value() >= int(table.size())) return GoodsType::all;
    return table[size_t(d->value())].second;
}

const std::vector<std::pair<std::string, SceneType>>& SceneTypeSelector::optionTexts() {
    static const std::vector<std::pair<std::string, SceneType>> table = {
        {"Shop", SceneType::Shop},
        {"Inventory", SceneType::Storage},
    };
    return table;
}

std::optional<SceneType> SceneTypeSelector::sceneTypeOf(const std::string& optionText) {
    for (const auto& [text, type] : optionTexts())
        if (text == optionText) return type;
    return std::nullopt;
}

Dropdown* SceneTypeSelector::target() const {
    if (Dropdown* d = dropdown.get()) return d;
    return hasNode() ? node().getComponent<Dropdown>() : nullptr;
}

void SceneTypeSelector::awake() {
    Dropdown* d = target();
    if (!d) return;
    dropdown = d;
    fillOptions(*d, optionTexts());
    changed_ = d->onValueChanged.subscribe([this](int index) {
        const auto& table = optionTexts();
        if (index >= 0 && index < int(table.size())) onSceneChanged(table[size_t(index)].second);
    });
}

void SceneTypeSelector::setSelectedType(SceneType type) {
    Dropdown* d = target();
    int index = indexOf(optionTexts(), type);
    if (d && index >= 0) d->setValueWithoutNotify(index);
}

SceneType SceneTypeSelector::selectedType() const {
    Dropdown* d = target();
    const auto& table = optionTexts();
    if (!d || d->value() < 0 || d->value() >= int(table.size())) return SceneType::Shop;
    return table[size_t(d->value())].second;
}

}  // namespace pawvilla
