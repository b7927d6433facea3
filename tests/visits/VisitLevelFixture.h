#pragma once
// A real level, headless, for the visit model: the shipped assets (rooms, items, bowls, cats),
// the engine at the phone's logical size, and the game and the engine on one fake clock. A test
// furnishes the level and fills its bowls in the save, then opens it and steps frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "game/cats/Cat.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"
#include "tests/visits/VisitFixture.h"

namespace pawvilla {

class CatGenerator;
class CellForCat;
class ItemWithCells;
class SpaceToPlaceItem;

class VisitLevelTest : public ::testing::Test {
protected:
    static constexpr char kHouse[] = "TwoStoriedHouseScene";
    // The start room's places (zone 0) and the extension's (zone 1).
    static constexpr char kStartFood[] = "TSH_g0_food";
    static constexpr char kStartGuestSeat[] = "TSH_g0_guest";
    static constexpr char kExtensionFood[] = "TSH_g1_food";

    VisitLevelTest();
    ~VisitLevelTest() override;

    // Item ids by place id, written to the level's stored placements.
    void furnish(const std::vector<std::pair<std::string, std::string>>& placeAndItem);
    // A food kind at a food place with that much food in it.
    void setBowl(const std::string& place, const std::string& bowlId, float food);
    void expandLevel();
    // A player past the tutorial, first launched `days` ago, in session `session`.
    void veteranPlayer(double days = 30, int session = 10);
    void openLevel();
    void serve(std::map<std::string, std::string> values);

    void frame(float dt = 1.0f / 30.0f);
    // Frames of `dt` until `seconds` of play have passed.
    void play(double seconds, float dt = 1.0f);

    ItemWithCells* itemAt(const std::string& place) const;
    CellForCat* cell(const std::string& cellId) const;
    CatGenerator* generator() const;
    const Cat& cat(int id) const;
    DateTime now() const { return tp.clock->now(); }
    float food(const std::string& place) const;
    // Events reported so far under that name.
    std::vector<RecordedEvent> reported(const std::string& name) const;

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::unique_ptr<Engine> engine;
};

}  // namespace pawvilla
