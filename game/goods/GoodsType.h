#pragma once
// The kinds of goods. The numbers are the game's own (lists and analytics carry them); `all` is
// only ever a list filter.
namespace pawvilla {

enum class GoodsType { item = 0, food = 1, exchange = 2, interior = 3, all = 5 };

}  // namespace pawvilla
