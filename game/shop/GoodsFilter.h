#pragma once
// The two drop-downs of the goods list. Each option is known by its text ("Goods", "Bowls",
// "Exchange", "Interior", "All"; "Shop", "Inventory"), which is also the key of the caption the
// player reads in their language. Choosing an option raises the event with what it stands for;
// selecting from code (opening the list on a remembered choice) raises nothing.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/goods/GoodsType.h"
#include "game/goods/SceneType.h"

namespace pawvilla {

class Dropdown;

class GoodsFilter : public Component {
public:
    static const std::vector<std::pair<std::string, GoodsType>>& optionTexts();
    static std::optional<GoodsType> kindOf(const std::string& optionText);

    Event<GoodsType> onFilterChanged;

    // The drop-down on this node unless set.
    Ref<Dropdown> dropdown;

    void setSelectedType(GoodsType kind);
    GoodsType selectedType() const;

    void awake() override;

private:
    Subscription changed_;
};

class SceneTypeSelector : public Component {
public:
    static const std::vector<std::pair<std::string, SceneType>>& optionTexts();
    static std::optional<SceneType> sceneTypeOf(const std::string& optionText);

    Event<SceneType> onSceneChanged;

    Ref<Dropdown> dropdown;

    void setSelectedType(SceneType type);
    SceneType selectedType() const;

    void awake() override;

private:
    Subscription changed_;
};

}  // namespace pawvilla
