#pragma once
// A headless game for the list screens: fresh fakes, a 1080 x 1920 engine whose wall clock is the
// platform's fake clock, the real pictures and dialog templates of the game, and a small goods
// catalogue written by the test (so each case states the goods it is about).
//
//   item("Sofa", R"("priceMoney": 300, "goodsPriorityNumber": 2)");
//   level("OnsenScene");
//   start();                      // the engine and the catalogue
//   openShop();                   // "ShopScene" as the game builds it
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class ShopTest : public ::testing::Test {
protected:
    ShopTest();
    ~ShopTest() override;

    // --- the catalogue, before start() ---
    // An item template; `fields` are extra members of its goods record.
    void item(const std::string& id, const std::string& fields = "");
    void bowl(const std::string& id, const std::string& fields = "");
    void exchange(const std::string& id, const std::string& fields);
    void level(const std::string& sceneName, const std::string& fields = "");

    // Makes the engine on the written catalogue, with the game's scenes registered.
    void start();
    // These settings become active at once, as after a fetch.
    void serve(std::map<std::string, std::string> values);

    // --- running ---
    void frame(float dt = 1.0f / 60);
    void frames(int n);
    // Opens a scene the way the game does (history, restore flag) and runs a frame.
    void show(const std::string& scene, bool restore = false);
    Node* find(const std::string& name);
    // Taps the node's centre and expects the tap to reach it.
    void tap(const std::string& name);
    // Answers the open yes/no dialog; false when there is none.
    bool answer(bool yes);
    // The text of the open dialog's message, or "".
    std::string dialogMessage();

    TempDir dir;
    std::filesystem::path root;
    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::shared_ptr<FakeAudio> audio;
    std::unique_ptr<Engine> engine;

private:
    void writeTemplate(const std::string& folder, const std::string& name, const std::string& json);
    std::vector<std::string> items_;
};

}  // namespace pawvilla
