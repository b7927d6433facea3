#pragma once
// Passes a long press on one of an item's layers on to whoever listens for the item (placement
// offers to take the item away).
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class ItemWithCells;

class ItemLongPress : public Component, public LongPressHandler {
public:
    Ref<ItemWithCells> item;
    std::function<void(ItemWithCells&)> listener;

    void onLongPress(const PointerEventData& e) override;
};

}  // namespace pawvilla
