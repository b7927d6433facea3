/*
 * Connects two drop-downs to enum values through ordered text and value tables, where an option's
 * index in the drop-down is its row in the table. Both components share the same template helpers:
 * awake fills in the captions and starts forwarding picks, while the select and read calls convert
 * between row and value. The index is the only link, so the captions must come from the same table
 * that later decodes it.
 */
#include "game/shop/GoodsFilter.h"

#include "engine/Dropdown.h"
#include "engine/Node.h"
#include "game/shop/ShopText.h"

namespace pawvilla {
namespace {

template <typename T>
using OptionTable = std::vector<std::pair<std::string, T>>;

// The drop-down set on the component, else the one on its node.
Dropdown* dropdownOf(const Ref<Dropdown>& set, const Component& owner) {
    if (Dropdown* d = set.get()) return d;
    return owner.hasNode() ? owner.node().getComponent<Dropdown>() : nullptr;
}

// Fills the drop-down with the captions of the option texts, in their order, and raises `event`
// with what the option a player picks stands for.
template <typename T>
Subscription bindOptions(Dropdown& d, const OptionTable<T>& table, Event<T>& event) {
    // Row order carries the meaning: captions are pushed in table order, so picking index 1 of the
    // goods table raises GoodsType::food.
    std::vector<std::string> captions;
    for (const auto& [text, value] : table) captions.push_back(shopText(text));
    d.setOptions(std::move(captions));
    // The handler keeps references, not copies, so the table and the event must outlive the
    // subscription; the tables are function-local statics and the event is a member of the
    // component that stores the subscription.
    return d.onValueChanged.subscribe([&table, &event](int index) {
        if (index >= 0 && index < int(table.size())) event(table[size_t(index)].second);
    });
}

template <typename T>
void selectOption(Dropdown* d, const OptionTable<T>& table, T value) {
    // A null drop-down or a value without a row leaves the selection as it was.
    for (size_t i = 0; i < table.size(); ++i)
        if (d && table[i].second == value) d->setValueWithoutNotify(int(i));
}

template <typename T>
T selectedOption(const Dropdown* d, const OptionTable<T>& table, T fallback) {
    // Guards the indexing below: a missing drop-down, a negative index, or index 5 in the five-row
    // goods table yields the fallback.
    if (!d || d->value() < 0 || d->value() >= int(table.size())) return fallback;
    return table[size_t(d->value())].second;
}

template <typename T>
std::optional<T> optionOf(const OptionTable<T>& table, const std::string& optionText) {
    for (const auto& [text, value] : table)
        if (text == optionText) return value;
    return std::nullopt;
}

}  // namespace

const std::vector<std::pair<std::string, GoodsType>>& GoodsFilter::optionTexts() {
    static const std::vector<std::pair<std::string, GoodsType>> table = {
        {"Goods", GoodsType::item},        {"Bowls", GoodsType::food}, {"Exchange", GoodsType::exchange},
        {"Interior", GoodsType::interior}, {"All", GoodsType::all},
    };
    return table;
}

std::optional<GoodsType> GoodsFilter::kindOf(const std::string& optionText) {
    return optionOf(optionTexts(), optionText);
}

void GoodsFilter::awake() {
    if (Dropdown* d = dropdownOf(dropdown, *this)) {
        // Remember the one found, so later calls get it directly from the reference.
        dropdown = d;
        changed_ = bindOptions(*d, optionTexts(), onFilterChanged);
    }
}

void GoodsFilter::setSelectedType(GoodsType kind) {
    selectOption(dropdownOf(dropdown, *this), optionTexts(), kind);
}

GoodsType GoodsFilter::selectedType() const {
    return selectedOption(dropdownOf(dropdown, *this), optionTexts(), GoodsType::all);
}

const std::vector<std::pair<std::string, SceneType>>& SceneTypeSelector::optionTexts() {
    static const std::vector<std::pair<std::string, SceneType>> table = {
        {"Shop", SceneType::Shop},
        {"Inventory", SceneType::Storage},
    };
    return table;
}

std::optional<SceneType> SceneTypeSelector::sceneTypeOf(const std::string& optionText) {
    return optionOf(optionTexts(), optionText);
}

void SceneTypeSelector::awake() {
    if (Dropdown* d = dropdownOf(dropdown, *this)) {
        dropdown = d;
        changed_ = bindOptions(*d, optionTexts(), onSceneChanged);
    }
}

void SceneTypeSelector::setSelectedType(SceneType type) {
    selectOption(dropdownOf(dropdown, *this), optionTexts(), type);
}

SceneType SceneTypeSelector::selectedType() const {
    return selectedOption(dropdownOf(dropdown, *this), optionTexts(), SceneType::Shop);
}

}  // namespace pawvilla
