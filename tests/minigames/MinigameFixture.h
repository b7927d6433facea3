#pragma once
// The whole game headless on the shipped assets, for the gifts and minigames: a player past the
// tutorial in a furnished house, the engine and the game on one fake clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "engine/Engine.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class Cat;
class ItemWithCells;
class Node;

class MinigameTest : public ::testing::Test {
protected:
    static constexpr char kHouse[] = "TwoStoriedHouseScene";
    static constexpr char kFishGift[] = "FishItem";
    static constexpr int kCaptain = 1003;  // brings the fish

    MinigameTest();
    ~MinigameTest() override;

    // Item ids by place id in the house's stored placements.
    void furnish(const std::vector<std::pair<std::string, std::string>>& placeAndItem);
    void furnishStartRoom();
    void serve(std::map<std::string, std::string> values);
    void openScene(const std::string& scene);
    void frame(float dt = 1.0f / 60.0f);
    void play(double seconds, float dt = 1.0f / 60.0f);

    DateTime now() const { return tp.clock->now(); }
    std::string scene() const { return engine->currentSceneName(); }
    Node* find(const std::string& name) const { return engine->find(name); }
    bool shown(const std::string& name) const;
    ItemWithCells* itemAt(const std::string& place) const;
    std::shared_ptr<Cat> cat(int id) const;
    // The planned notifications stored in the save.
    std::string savedNotifications() const;

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::unique_ptr<Engine> engine;
    DateTime firstLaunch;
};

}  // namespace pawvilla
