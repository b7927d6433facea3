/*
 * Converts the waiting coin gifts to JSON text for the save and back, keeping their order and
 * leaving bad input to the caller as StoredDataError.
 */
#include "game/visits/Gift.h"

#include "game/data/StoredDataError.h"
#include "game/visits/RecordJson.h"

namespace pawvilla {

using record_json::Json;

std::string GiftContainer::toJson() const {
    Json list = Json::array();
    for (const Gift& g : gifts) {
        Json e = Json::object();
        e["cat_id"] = g.cat_id;
        e["money"] = g.money;
        e["gold"] = g.gold;
        list.push_back(std::move(e));
    }
    Json doc = Json::object();
    doc["gifts"] = std::move(list);
    return doc.dump();
}

GiftContainer GiftContainer::fromJson(std::string_view text) {
    using record_json::read;
    const Json doc = record_json::parseObject(text, "gift list");
    GiftContainer out;
    const Json* list = record_json::arrayMember(doc, "gifts", "gift list");
    // Without a list to read, the result is an empty container, not an error.
    if (!list) return out;
    out.gifts.reserve(list->size());
    for (const Json& e : *list) {
        // One such entry discards the gifts already read too, as `out` is lost with the throw.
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
