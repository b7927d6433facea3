#include "game/data/Gift.h"

#include "game/data/RecordJson.h"
#include "game/data/StoredDataError.h"

namespace pawvilla {

using record_json::Json;

// Written by hand, as the JSON writer would write it: the list is rewritten whenever a visit
// ends, and it grows until the player collects.
std::string GiftContainer::toJson() const {
    std::string out = "{\"gifts\":[";
    out.reserve(16 + gifts.size() * 40);
    bool first = true;
    for (const Gift& g : gifts) {
        if (!first) out += ',';
        first = false;
        out += "{\"cat_id\":";
        out += std::to_string(g.cat_id);
        out += ",\"money\":";
        out += std::to_string(g.money);
        out += ",\"gold\":";
        out += std::to_string(g.gold);
        out += '}';
    }
    out += "]}";
    return out;
}

GiftContainer GiftContainer::fromJson(std::string_view text) {
    using record_json::read;
    const Json doc = record_json::parseObject(text, "gift list");
    GiftContainer out;
    const Json* list = record_json::arrayMember(doc, "gifts", "gift list");
    if (!list) return out;
    out.gifts.reserve(list->size());
    for (const Json& e : *list) {
        if (!e.is_object()) throw StoredDataError("stored gift is not an object");
        Gift g;
        read(e, "cat_id", g.cat_id);
        read(e, "money", g.money);
        read(e, "gold", g.gold);
        out.gifts.push_back(g);
    }
    return out;
}

}  // namespace pawvilla
