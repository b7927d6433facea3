#pragma once
// What a goods card hands a tap to: the click handler of the list it belongs to (the shop and
// storage lists use the level's GlobalItemListener, which buys, places or removes). The list
// tells it which list it serves, so that the same tap buys in the shop and places from storage.
#include <memory>

#include "game/goods/SceneType.h"

namespace pawvilla {

class Goods;

class ItemListener {
public:
    virtual ~ItemListener() = default;
    // `goods` is the catalogue record the card shows.
    virtual void onItemClicked(const std::shared_ptr<Goods>& goods) = 0;
    virtual void setSceneType(SceneType type) = 0;
};

}  // namespace pawvilla
