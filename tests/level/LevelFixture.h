#pragma once
// A headless game on the real assets for level tests: fresh fakes, the real engine at the
// phone's logical size on a fake clock, the game's goods, dialogs and level scenes, and helpers
// to open a level, step frames and tap places.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class Goods;
class ItemWithCells;
class Node;
class SpaceToPlaceItem;

class LevelTest : public ::testing::Test {
protected:
    static constexpr char kHouse[] = "TwoStoriedHouseScene";

    LevelTest();
    ~LevelTest() override;

    // Makes `level` the active level and opens it, with `toPlace` waiting for a place.
    void openLevel(const std::string& level = kHouse, std::shared_ptr<Goods> toPlace = nullptr);
    // These settings become active at once, as after a fetch.
    void serve(std::map<std::string, std::string> values);
    void frame(float dt = 1.0f / 60.0f);
    void frames(int n, float dt = 1.0f / 60.0f);

    SpaceToPlaceItem* place(const std::string& id) const;
    // The copy shown at a place, if any.
    Goods* shown(const std::string& id) const;
    ItemWithCells* shownItem(const std::string& id) const;
    // Taps the ring of a place (through the engine's hit test).
    Engine::TapResult tapPlace(const std::string& id);
    // Taps the yes (or no) button of the dialog on screen.
    Engine::TapResult answer(bool yes);
    // Ids of the places that accept the goods being placed.
    std::vector<std::string> acceptingPlaces() const;
    // The stored item (or bowl) document of the level, e.g. "S_Basket1@TSH_g0_s1 ...".
    std::string placedItems(const std::string& level = kHouse) const;
    std::string placedBowls(const std::string& level = kHouse) const;
    std::shared_ptr<ItemWithCells> item(const std::string& id) const;

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::unique_ptr<Engine> engine;
};

}  // namespace pawvilla
