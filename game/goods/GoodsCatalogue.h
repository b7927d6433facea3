#pragma once
// The goods catalogue: every record of the four template folders, loaded once and kept for the
// whole process. The records are owned here as detached node trees; they never join a scene, so
// scene queries never find them, and every list hands out the same shared records.
//
// The queries themselves are GameState's (getAllItems, getBowls, ...); this is the loader, the
// start-up check of the content and the reset for tests.
#include <memory>
#include <string>
#include <vector>

#include "game/goods/GoodsType.h"

namespace pawvilla {

class Engine;
class Goods;

class GoodsCatalogue {
public:
    // The catalogue record of a kind with this id, or null (levels by their goods id).
    static std::shared_ptr<Goods> find(GoodsType kind, const std::string& id);

    // Problems met while loading so far, each naming its file (and entry).
    static const std::vector<std::string>& errors();
    // Whether the item load started by asyncLoadItems ended with an error (it never finishes then).
    static bool itemLoadFailed();
    // Starts reading and parsing the item templates on worker threads, so the catalogue's load a
    // frame later finds them parsed. Does nothing once the items are loaded or without a list.
    static void prefetchItems();

    // Loads every template of the four folders and the item list on the side (the live catalogue
    // is left alone) and returns everything wrong with them: unknown fields, missing pictures,
    // duplicate ids, a broken or incomplete item list, missing required food kinds, ...
    static std::vector<std::string> validate(Engine& engine);

    // Forgets every record and any load in progress (tests; a host never needs it).
    static void reset();

    // The records loaded so far, for a later game of the same process on the same unchanged
    // files (the simulator opens the game at every simulated session). Null unless everything
    // loaded so far loaded without a fault.
    struct Kept;
    static std::shared_ptr<const Kept> keep();
    // Makes the fresh catalogue take its records from `kept` instead of reading and building
    // them again. The load itself goes as ever (the items still arrive a few a frame, so the
    // start-up takes the same frames); only the reading is saved. The records are shared by
    // every game they are handed to; none changes them.
    static void reuse(std::shared_ptr<const Kept> kept);
};

}  // namespace pawvilla
