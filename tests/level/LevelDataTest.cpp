/*
 * Tests the way from JSON text through readLevelData() to a level or a list of errors, and then
 * checkLevelIds(), which compares the level's ids with the catalogue's cells. No engine is needed.
 * The shipped rooms are read from disk; the other tests start from smallLevel(), which the table
 * of bad levels damages in one spot per case. A refused level has no value and at least one
 * message beginning with the file name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/level/LevelData.h"

namespace pawvilla {
namespace {

using nlohmann::json;

// Each name serves twice: as the file name without its ending and as the scene name that the file
// must contain.
const char* const kRooms[] = {"TwoStoriedHouseScene", "OnsenScene", "BeachScene", "GreenRoofScene",
                              "LoftScene"};

// Binary mode passes the bytes on unchanged. A file that cannot be opened gives an empty text and
// no error here.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A small valid level: one place of each kind in the start room, two in the extension zone.
json smallLevel() {
    // The order matters: the first group is the extension zone, the second the start room, and the
    // bad cases address places by index. start(j)[1] is s_l1 and start(j)[4] the guest's seat, so
    // a place inserted before them would shift the damage to another entry.
    return json::parse(R"({
      "scene": "TestScene",
      "pictures": {"backdrop": "Images/b", "room": "Images/r"},
      "extensionZone": {"x": 0, "y": 0, "w": 1080, "h": 900},
      "spaceGroups": [
        {"name": "ExtensionZone", "spaceForBowl": "e_food", "spaces": [
          {"uniqueId": "e_food", "spaceForFood": true, "x": 100, "y": 800, "w": 150, "h": 120},
          {"uniqueId": "e_s1", "x": 300, "y": 800, "w": 200, "h": 240}]},
        {"name": "StartRoom", "spaceForBowl": "s_food", "spaces": [
          {"uniqueId": "s_food", "spaceForFood": true, "x": 100, "y": 1600, "w": 150, "h": 120},
          {"uniqueId": "s_l1", "spaceForLargeItem": true, "x": 500, "y": 1600, "w": 380, "h": 420},
          {"uniqueId": "s_s1", "x": 420, "y": 1600, "w": 200, "h": 240},
          {"uniqueId": "s_s2", "x": 580, "y": 1600, "w": 200, "h": 240},
          {"uniqueId": "s_guest", "spaceForUniqueCat": true, "x": 900, "y": 1400, "w": 160, "h": 170,
           "item": "EmptyItem", "cells": ["s_guest_cell0"]}]}
      ],
      "pairContainers": [{"id": "pair0", "spaces": ["s_l1", "s_s1", "s_s2"]}],
      "hats": ["Images/Cats/Hats/SantaHat"]
    })");
}

TEST(LevelData, EveryRoomOfTheGameReadsCleanlyWithItsZonesInPlace) {
    for (const char* room : kRooms) {
        SCOPED_TRACE(room);
        const auto path =
            std::filesystem::path(PAWVILLA_ASSETS_DIR) / "Levels" / (std::string(room) + ".json");
        LevelReadResult r = readLevelData(readFile(path), path.filename().string());
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // the empty list of a clean read.
        ASSERT_TRUE(r.ok()) << r.errors.front();
        const LevelData& level = *r.level;
        EXPECT_EQ(level.scene, room);
        ASSERT_EQ(level.spaceGroups.size(), 2u);
        // The first group is the extension zone (its places lie inside the zone, guests'
        // seats aside), the second the start room (all outside it).
        for (const LevelPlace& p : level.spaceGroups[kExtensionGroup].spaces) {
            if (!p.spaceForUniqueCat) {
                EXPECT_TRUE(level.inExtensionZone(p.anchor)) << p.uniqueId;
            }
        }
        for (const LevelPlace& p : level.spaceGroups[kStartRoomGroup].spaces)
            EXPECT_FALSE(level.inExtensionZone(p.anchor)) << p.uniqueId;
        // Places sit on the room picture, clear of the balance bar and the toolbar bands.
        for (const std::string& id : level.declaredIds()) {
            const LevelPlace* p = level.findPlace(id);
            if (!p) continue;  // a cell id
            // y grows downwards and the box stands on its anchor, so anchor.y - box.y is the top
            // edge. A place at y 800 with a height of 240 reaches up to 560.
            EXPECT_GT(p->anchor.y - p->box.y, 150) << id;
            EXPECT_LT(p->anchor.y, 1740) << id;
            EXPECT_GT(p->anchor.x, 0) << id;
            EXPECT_LT(p->anchor.x, kRoomSize.x) << id;
        }
        EXPECT_FALSE(level.hats.empty());
    }
}

TEST(LevelData, ReadsPlacesGroupsAndPairs) {
    LevelReadResult r = readLevelData(smallLevel().dump(), "TestScene.json");
    ASSERT_TRUE(r.ok()) << r.errors.front();
    const LevelData& level = *r.level;
    EXPECT_EQ(level.spaceGroups[kStartRoomGroup].spaceForBowl, "s_food");
    const LevelPlace* guest = level.findPlace("s_guest");
    ASSERT_NE(guest, nullptr);
    EXPECT_TRUE(guest->spaceForUniqueCat);
    EXPECT_EQ(guest->authoredItem, "EmptyItem");
    EXPECT_EQ(guest->authoredCells, std::vector<std::string>{"s_guest_cell0"});
    ASSERT_NE(level.pairOf("s_s2"), nullptr);
    EXPECT_EQ(level.pairOf("s_s2")->id, "pair0");
    // The food place is in no pair container, and that is a null result, not an error.
    EXPECT_EQ(level.pairOf("s_food"), nullptr);
    // The zone spans y from 0 to 900: the anchor of e_s1 at 800 lies inside, that of s_s1 at 1600
    // outside.
    EXPECT_TRUE(level.inExtensionZone(level.findPlace("e_s1")->anchor));
    EXPECT_FALSE(level.inExtensionZone(level.findPlace("s_s1")->anchor));
}

TEST(LevelData, BadLevelsAreRefusedWithTheFileAndTheEntry) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* expected;  // part of the first message
    };
    // The return type has to be written out. Without it the lambda would return a copy, and the
    // damage would never reach the level under test.
    auto start = [](json& j) -> json& { return j["spaceGroups"][1]["spaces"]; };
    // Some cases expect a whole message with file and entry, others only the telling part. In the
    // first one s_s1 is renamed to s_s2 and so collides with the next entry, which is why the
    // message names the same id on both sides.
    const Case cases[] = {
        {"a place id used twice", [&](json& j) { start(j)[2]["uniqueId"] = "s_s2"; },
         "TestScene.json: spaceGroups[1] place \"s_s2\": id \"s_s2\" is already used by spaceGroups[1] place "
         "\"s_s2\""},
        {"a cell id that is a place id", [&](json& j) { start(j)[4]["cells"] = json::array({"e_s1"}); },
         "id \"e_s1\" is already used"},
        {"an unknown member of a place", [&](json& j) { start(j)[1]["large"] = true; },
         "TestScene.json: spaceGroups[1].spaces[1] \"s_l1\": unknown member \"large\""},
        {"an unknown member at the top", [](json& j) { j["rooms"] = 1; },
         "TestScene.json: unknown member \"rooms\""},
        {"a wrong type", [&](json& j) { start(j)[0]["x"] = "left"; }, "\"x\" must be a number"},
        {"a missing id", [&](json& j) { start(j)[3].erase("uniqueId"); }, "\"uniqueId\" is missing"},
        {"a bowl place of another group", [](json& j) { j["spaceGroups"][1]["spaceForBowl"] = "e_food"; },
         "spaceGroups[1]: \"spaceForBowl\" \"e_food\" is not a food place of this group"},
        {"two food places in a group", [&](json& j) { start(j)[2]["spaceForFood"] = true; },
         "exactly one food place"},
        {"one group only", [](json& j) { j["spaceGroups"].erase(0); }, "two space groups"},
        {"a pair with an unknown place", [](json& j) { j["pairContainers"][0]["spaces"][1] = "nowhere"; },
         "pair container \"pair0\": no place \"nowhere\""},
        {"a pair across groups", [](json& j) { j["pairContainers"][0]["spaces"][1] = "e_s1"; },
         "mixes places of two groups"},
        {"an item at an ordinary place", [&](json& j) { start(j)[2]["item"] = "EmptyItem"; },
         "only a special guest's place has an authored item"},
        {"a place of two kinds", [&](json& j) { start(j)[1]["spaceForFood"] = true; }, "not several"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own fresh level, so no damage carries over to the next.
        json j = smallLevel();
        c.spoil(j);
        LevelReadResult r = readLevelData(j.dump(), "TestScene.json");
        EXPECT_FALSE(r.level.has_value());
        ASSERT_FALSE(r.errors.empty());
        bool found = false;
        // One damage can lead to several messages, so it is enough that one of them contains the
        // expected text.
        for (const auto& e : r.errors) found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << r.errors.front();
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that every message begins with the file name.
        for (const auto& e : r.errors) EXPECT_EQ(e.rfind("TestScene.json", 0), 0u) << e;
    }
    // Text that is not JSON at all must come back as a failed result and not as an exception.
    EXPECT_FALSE(readLevelData("{not json", "Broken.json").ok());
}

TEST(LevelData, CatalogueCellsMustNotMeetTheLevelsIds) {
    LevelReadResult r = readLevelData(smallLevel().dump(), "TestScene.json");
    ASSERT_TRUE(r.ok());
    // Each pair is an item id and one of its cell ids. Neither cell occurs in the level or twice
    // in the list, so there is nothing to report.
    EXPECT_TRUE(
        checkLevelIds(*r.level, {{"S_Basket1", "S_Basket1_cell0"}, {"L_Sofa1", "L_Sofa1_cell0"}}).empty());
    // Three pairs give two errors: the cell of S_Odd meets the guest seat's own cell, and that of
    // L_Copy meets the basket's. The basket comes first in the list and is not reported, so the
    // later user of an id gets the blame.
    auto errors = checkLevelIds(
        *r.level,
        {{"S_Basket1", "S_Basket1_cell0"}, {"S_Odd", "s_guest_cell0"}, {"L_Copy", "S_Basket1_cell0"}});
    ASSERT_EQ(errors.size(), 2u);
    // Whole messages are compared, in the order of the pairs, so a change of wording or order has
    // to be made here too.
    EXPECT_EQ(errors[0],
              "TestScene.json: cell id \"s_guest_cell0\" of item \"S_Odd\" is already used by the level");
    EXPECT_EQ(errors[1],
              "TestScene.json: cell id \"S_Basket1_cell0\" of item \"L_Copy\" is already used by item "
              "\"S_Basket1\"");
}

}  // namespace
}  // namespace pawvilla
