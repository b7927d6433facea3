/*
 * Forwards a press only while the item exists and a listener is set.
 */
#include "game/items/ItemLongPress.h"

#include "game/goods/ItemWithCells.h"

namespace pawvilla {

void ItemLongPress::onLongPress(const PointerEventData&) {
    if (ItemWithCells* i = item.get(); i && listener) listener(*i);
}

}  // namespace pawvilla
