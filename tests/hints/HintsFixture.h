#pragma once
// The game headless on the shipped assets and texts, for the hints: a player past the tutorial in
// a furnished house with food out, on one fake clock. Tests either keep the house's own hint list
// or replace it with hints of their own (`useHints`).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Engine.h"
#include "game/hints/IHint.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class CatImage;
class HintsController;
class Node;

// A hint whose rule the test sets.
class TestHint : public IHint {
public:
    DateTime fireAt = DateTime::minValue();
    bool fits = true;
    int postProcessed = 0;
    DateTime getCurrentNextFireDT(double) override { return fireAt; }
    bool currentCondition(double) override { return fits; }
    void postProcessDialog() override { ++postProcessed; }
};

class HintsTest : public ::testing::Test {
public:
    static constexpr char kHouse[] = "TwoStoriedHouseScene";

    HintsTest();
    ~HintsTest() override;

    void serve(std::map<std::string, std::string> values);
    void openHouse();
    void frame(float dt = 1.0f / 30.0f);
    void play(double seconds, float dt = 1.0f / 30.0f);
    // Plays until `done` holds or `seconds` have passed; true when it held.
    bool playUntil(const std::function<bool()>& done, double seconds, float dt = 1.0f / 30.0f);
    // A finger tap on an empty part of the room.
    void touch();

    // Replaces the house's hint list with these hints (made by `make`, configured by the test).
    HintsController& useHints(const std::vector<std::function<void(Node&)>>& make);
    static std::function<void(Node&)> testHint(const std::string& tag, int priority, bool real,
                                               std::function<void(TestHint&)> more = nullptr);
    TestHint* hint(const std::string& tag) const;
    HintsController* controller() const;

    // The dialog on screen whose text is `key`'s, or null; the text of the message dialog on screen.
    Node* messageOnScreen() const;
    std::string messageText() const;
    void closeMessage();
    // Tags of the hint dialogs opened so far, in order.
    std::vector<std::string> openedHints() const;

    // Seats an ordinary roster cat on the first free cell of the item at `place`.
    bool seatCat(int catId, const std::string& place);

    DateTime now() const { return tp.clock->now(); }

    TestPlatform tp;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::unique_ptr<Engine> engine;
    DateTime firstLaunch;
};

}  // namespace pawvilla
