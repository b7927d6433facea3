#pragma once
// A small house for the cat-view tests: a resource folder with a few cats and their picture
// sheets (files named as the tests need them), one item with a back layer, one cell and a front
// layer, the sound player on a fake audio output, and helpers to record and seat visits. The
// engine and the game share one fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "game/cats/CatRoster.h"
#include "game/catview/CatImage.h"
#include "game/catview/CatOnCell.h"
#include "game/data/CatVisit.h"
#include "game/data/GameState.h"
#include "game/items/CellForCat.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {

class ItemWithCells;

class CatViewTest : public ::testing::Test {
protected:
    static constexpr int kTabby = 1;
    static constexpr int kKissy = 2;
    static constexpr int kActor = 1011;
    static constexpr int kFloater = 1017;
    static constexpr char kCell[] = "cell_1";

    CatViewTest();
    ~CatViewTest() override;

    // Adds a picture of that size (a PNG header is all the engine reads).
    void picture(const std::string& path, int w = 220, int h = 280);
    // The sheet folder of `animation` for `set`, with the given picture names.
    void sheet(const std::string& set, const std::string& animation, const std::vector<std::string>& names,
               int w = 220, int h = 280);

    // Writes the roster and catalogue, starts the engine and opens the house.
    void openHouse();

    // The cell's item (built in openHouse) and its parts.
    Node& itemNode() { return *item_.get(); }
    CellForCat& cell() { return *cell_.get(); }
    CatOnCell& seat() { return CatOnCell::of(cell()); }
    CatImage* view() { return seat().catImage(); }
    // Seats a recorded visit on the cell the way the visit model does.
    void seatVisit(const CatVisit& visit, double seconds, bool effect, const DateTime& at);
    bool hasDepartureTimer();
    Image& patchLayer() { return *patch_.get(); }

    // Records a visit of `catId` on the cell, from now for `minutes`, and returns it.
    CatVisit record(int catId, const std::string& animation, double minutes, const std::string& hat = "",
                    int imitationCatId = 0, const std::string& imitationAnimation = "");
    // Records it and seats it as a live arrival.
    CatVisit arrive(int catId, const std::string& animation, double minutes, const std::string& hat = "");

    DateTime now() const { return tp.clock->now(); }
    // Moves the clock and runs frames of `dt` until `seconds` have passed.
    void play(double seconds, float dt = 0.05f);
    void frames(int n, float dt = 0.05f);
    // Every frame change of the view as "back/front", for `seconds` of play.
    std::vector<std::string> frameChanges(double seconds);
    // The name of the picture an image shows ("" when it shows none).
    static std::string shown(const Image* image);
    size_t playsOf(const std::string& sound) const;
    size_t effectsShown() const;

    TestPlatform tp;
    TempDir assets;
    std::shared_ptr<FakeAudio> audio;
    std::unique_ptr<Engine> engine;
    std::string roster;
    std::string catalogue;

private:
    Ref<Node> item_;
    Ref<CellForCat> cell_;
    Ref<Image> patch_;
};

}  // namespace pawvilla
