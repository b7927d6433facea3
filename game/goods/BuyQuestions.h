#pragma once
// The questions that ask before a purchase, as whole sentences of the localisation tables with
// the name put in, never glued from fragments: each language orders its own words, and a name
// brings the form the sentence needs ("<id>_ToBuy": the Russian accusative, "круглую подушку").
#include <string>

namespace pawvilla {

class Goods;

// "Buy the Round Cushion?" / "Купить круглую подушку?" / "まるクッションを買いますか？"
std::string buyQuestion(const Goods& goods);

enum class RoomPurchase { Room, Extension, WholeHouse };
// The room shop's questions, with the room's shown title.
std::string roomQuestion(RoomPurchase what, const std::string& roomTitle);

// `pattern` with every "{0}" replaced by `value`.
std::string fillIn(const std::string& pattern, const std::string& value);

}  // namespace pawvilla
