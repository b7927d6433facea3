/*
 * Checks how a stored window placement is made usable again and which asset folder is chosen. A
 * table of placements goes through sanitizePlacement against two fixed screens, which pins when a
 * window is kept, moved, resized or rescaled. Other tests pin the size of a default window, the
 * round trip through a JSON file and the refusal of unusable files. The tests that touch the disk
 * work in a TempDir of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "hosts/desktop/AssetFolder.h"
#include "hosts/desktop/WindowPlacement.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

struct PlacementCase {
    const char* name;
    WindowPlacement stored;
    WindowPlacement expected;
    float scale = 1;  // the desktop's now
};

class Sanitize : public ::testing::TestWithParam<PlacementCase> {};

// Two screens side by side: 1920 x 1050 usable, then 1280 x 1024 to its right.
const std::vector<ScreenArea> kScreens{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};

TEST_P(Sanitize, KeepsTheWindowReachable) {
    const PlacementCase& c = GetParam();
    WindowPlacement p = sanitizePlacement(c.stored, kScreens, c.scale);
    // The result carries the desktop's current scale, whatever scale was stored.
    EXPECT_FLOAT_EQ(p.scale, c.scale);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
    EXPECT_EQ(p.width, c.expected.width);
    EXPECT_EQ(p.height, c.expected.height);
}

// Centring is done on both axes: screen_gone expects (1920 - 500) / 2 = 710 and (1050 - 900) / 2 =
// 75. A size is multiplied by current over stored scale, so 270 x 500 stored at 1 becomes 540 x
// 1000 at 2, while x and y stay. The row's name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stored, Sanitize,
    ::testing::Values(PlacementCase{"as_left", {100, 50, 540, 960}, {100, 50, 540, 960}},
                      PlacementCase{"on_second_screen", {2000, 10, 500, 900}, {2000, 10, 500, 900}},
                      // The second screen was unplugged: back to the middle of the first.
                      PlacementCase{"screen_gone", {4000, 10, 500, 900}, {710, 75, 500, 900}},
                      PlacementCase{"title_bar_above_the_screen", {100, -500, 540, 960}, {690, 45, 540, 960}},
                      PlacementCase{"tiny", {100, 50, 50, 60}, {100, 50, kMinWindowWidth, kMinWindowHeight}},
                      PlacementCase{"taller_than_the_screen", {2000, 0, 600, 3000}, {2000, 0, 600, 1024}},
                      // The desktop's scale changed since: the window keeps its size in points.
                      PlacementCase{"scale_doubled", {100, 20, 270, 500}, {100, 20, 540, 1000}, 2},
                      PlacementCase{"scale_halved", {100, 20, 1080, 1920, false, 2}, {100, 20, 540, 960}},
                      PlacementCase{
                          "tiny_at_scale_2", {100, 50, 300, 600, false, 2}, {100, 50, 540, 960}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlacement, DefaultIsAPortraitWindowThatFits) {
    WindowPlacement small = defaultPlacement({0, 0, 1366, 740});
    EXPECT_EQ(small.height, 666);
    EXPECT_EQ(small.width, 666 * 9 / 16);
    EXPECT_EQ(small.y, (740 - 666) / 2);
    WindowPlacement big = defaultPlacement({0, 0, 3840, 2100});
    EXPECT_EQ(big.width, 540);
    EXPECT_EQ(big.height, 960);
    // A HiDPI desktop: as many points, twice the pixels, unless that does not fit.
    WindowPlacement sharp = defaultPlacement({0, 0, 3840, 2160}, 2);
    EXPECT_EQ(sharp.width, 1080);
    EXPECT_EQ(sharp.height, 1920);
    EXPECT_EQ(sharp.x, (3840 - 1080) / 2);
    EXPECT_FLOAT_EQ(sharp.scale, 2);
    // At scale 2 the full height would be 1920, more than this screen's 1400, so nine tenths of
    // the screen is expected, 1260, and a width of 708.
    WindowPlacement cramped = defaultPlacement({0, 0, 2560, 1400}, 2);
    EXPECT_EQ(cramped.height, 1260);
    EXPECT_EQ(cramped.width, 1260 * 9 / 16);
    EXPECT_EQ(minimumWindowSize(1.5f).width, 405);
    EXPECT_EQ(minimumWindowSize(1.5f).height, 720);
}

TEST(WindowPlacement, SurvivesARestartAndIgnoresABrokenFile) {
    TempDir dir;
    const std::string file = dir.file("window.json");
    EXPECT_FALSE(loadPlacement(file).has_value());
    // Written before the scale was kept: at scale 1.
    writeFile(file, R"({"x": 1, "y": 2, "width": 540, "height": 960})");
    ASSERT_TRUE(loadPlacement(file).has_value());
    EXPECT_FLOAT_EQ(loadPlacement(file)->scale, 1);
    ASSERT_TRUE(savePlacement(file, {12, 34, 560, 990, true, 1.5f}));
    auto back = loadPlacement(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->x, 12);
    EXPECT_EQ(back->y, 34);
    EXPECT_EQ(back->width, 560);
    EXPECT_EQ(back->height, 990);
    EXPECT_TRUE(back->maximized);
    EXPECT_FLOAT_EQ(back->scale, 1.5f);
    // In turn: cut-off JSON, an array instead of an object, no size, a negative width, and text
    // where a number belongs. Each must give no placement at all.
    for (const char* broken :
         {"{", "[]", R"({"x": 1, "y": 2})", R"({"x": 1, "y": 2, "width": -5, "height": 10})",
          R"({"x": "left", "y": 2, "width": 5, "height": 10})"}) {
        writeFile(file, broken);
        EXPECT_FALSE(loadPlacement(file).has_value()) << broken;
    }
    // Saving does not create a missing folder; it reports the failure.
    EXPECT_FALSE(savePlacement(dir.file("missing/window.json"), {0, 0, 540, 960}));
}

TEST(AssetFolder, EnvironmentFirstThenInstalledThenSourceTree) {
    TempDir dir;
    namespace fs = std::filesystem;
    const fs::path program = fs::path(dir.path()) / "prefix" / "bin" / "pawvilla";
    const fs::path installed = fs::path(dir.path()) / "prefix" / "share" / "pawvilla" / "assets";
    const fs::path source = fs::path(dir.path()) / "src" / "assets";
    fs::create_directories(source);

    auto found = [&](const std::string& env) {
        return findAssets(assetCandidates(program, env, source.string()));
    };
    // Nothing exists under prefix yet, so the search falls through to the source tree. Once the
    // installed folder is created below, it wins, even though it is empty.
    EXPECT_EQ(found(""), fs::weakly_canonical(source)) << "a build that was never installed";
    fs::create_directories(installed);
    EXPECT_EQ(found(""), fs::weakly_canonical(installed));
    EXPECT_EQ(found(source.string()), fs::weakly_canonical(source));
    EXPECT_TRUE(found(dir.file("typo")).empty()) << "an explicit folder that does not exist is not replaced";
}

}  // namespace
}  // namespace pawvilla
