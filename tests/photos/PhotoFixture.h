#pragma once
// The real house, headless, with a readable screen (a fake capture that writes real PNG files)
// and a data folder of its own, so photos land in files the tests can look at. The tutorial is
// marked finished: these tests play past it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/support/FakeCapture.h"
#include "tests/support/FakeShare.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

class CatImage;
class Node;

class PhotoTest : public ::testing::Test {
protected:
    static constexpr char kHouse[] = "TwoStoriedHouseScene";

    PhotoTest();
    ~PhotoTest() override;

    // Opens the house (furnished, food out) and waits until it shows.
    void openHouse();
    // Plays until a cat sits in the house; the first seated cat's view, or null after two hours.
    CatImage* waitForCat();
    void frames(int n, float dt = 1.0f / 30.0f);
    Node* find(const std::string& name) const;
    bool active(const std::string& name) const;
    // The files of the photos folder, by name.
    std::vector<std::string> photoFiles() const;
    std::filesystem::path photosFolder() const { return std::filesystem::path(data.path()) / "Screenshots"; }
    int events(const std::string& name) const;

    TestPlatform tp;
    TempDir data;
    std::shared_ptr<MemoryRemoteSettings> remote;
    std::shared_ptr<FakeCapture> capture;
    std::shared_ptr<FakeShare> share;
    std::unique_ptr<Engine> engine;
};

}  // namespace pawvilla
