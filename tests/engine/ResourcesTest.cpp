/*
 * Checks how picture sizes are read from SVG text and PNG headers, and how resource paths under a
 * root folder turn into sprites, sheets and texts. Each test writes small files into a temporary
 * folder and then asks for them by path, mostly without an extension. Failed lookups have to give
 * an empty result and a log line that is not repeated, and paths that lead out of the root have to
 * be refused.
 */
#include <gtest/gtest.h>

#include "engine/ImageInfoSource.h"
#include "engine/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

struct SvgCase {
    const char* name;
    const char* svg;
    int width, height;  // 0, 0: not readable
};

TEST(ImageInfo, SvgSizeFromAttributesOrViewBox) {
    // Millimetres convert at 96 pixels to 25.4 mm, so 12.7 mm gives 48. With a width of 200 and a
    // 100 x 50 viewBox, the missing height becomes 200 * 50 / 100 = 100. The html case has usable
    // numbers and still fails, because the root element is not svg.
    const SvgCase cases[] = {
        {"plain numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"/>)", 120, 80},
        {"px units", R"(<svg width="64px" height="32px"/>)", 64, 32},
        {"millimetres", R"(<svg width="25.4mm" height="12.7mm"/>)", 96, 48},
        {"viewBox only", R"(<svg viewBox="0 0 300 150"><rect/></svg>)", 300, 150},
        {"viewBox with commas", R"(<svg viewBox="0,0,30,45"/>)", 30, 45},
        {"one side and viewBox keep proportions", R"(<svg width="200" viewBox="0 0 100 50"/>)", 200, 100},
        {"percentages fall back to viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 40 20"/>)", 40,
         20},
        {"no size at all", R"(<svg><rect/></svg>)", 0, 0},
        {"not svg", R"(<html width="10" height="10"/>)", 0, 0},
        {"broken xml", R"(<svg width="10" height=)", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = HeaderImageInfoSource::readSvg(c.svg);
        if (c.width == 0) {
            EXPECT_FALSE(info.has_value());
        } else {
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(info->width, c.width);
            EXPECT_EQ(info->height, c.height);
            // Only the size is read, so there is no transparency mask.
            EXPECT_EQ(info->alpha, nullptr);
        }
    }
}

TEST(ImageInfo, PngSizeFromHeaderAndRejectsOtherFiles) {
    TempDir dir;
    // A width above 255 needs more than one byte of the header's big-endian field; reading just
    // the lowest byte of 317 would give 61.
    writePngHeaderFile(fs::path(dir.path()) / "cat.png", 317, 64);
    HeaderImageInfoSource source;
    auto info = source.read(fs::path(dir.path()) / "cat.png");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 317);
    EXPECT_EQ(info->height, 64);
    writeTextFile(fs::path(dir.path()) / "fake.png", "not a picture at all, just text long enough");
    EXPECT_FALSE(source.read(fs::path(dir.path()) / "fake.png").has_value());
    EXPECT_FALSE(source.read(fs::path(dir.path()) / "absent.png").has_value());
}

// The members depend on their order: the folder must exist before root is derived from it, and
// root before the resources are built on it. The tests write their files after that, so lookups
// have to see files added later.
struct ResourcesFixture : ::testing::Test {
    TempDir dir;
    fs::path root{fs::path(dir.path()) / "assets"};  // so "../" stays inside the temp folder
    Resources res{root};
};

TEST_F(ResourcesFixture, SpritesResolveByPathWithOrWithoutExtension) {
    writePngHeaderFile(root / "Images/Bowls/Bowl1.png", 90, 40);
    writeTextFile(root / "Images/Gifts/Box.svg", R"(<svg width="30" height="20"/>)");
    SpriteRef bowl = res.sprite("Images/Bowls/Bowl1");
    ASSERT_TRUE(bowl);
    EXPECT_EQ(bowl->name, "Bowl1");
    // The path stays as it was asked for, without the extension of the file that was found.
    EXPECT_EQ(bowl->path, "Images/Bowls/Bowl1");
    EXPECT_EQ(bowl->size(), (Vec2{90, 40}));
    EXPECT_EQ(res.sprite("Images/Bowls/Bowl1.png")->width(), 90);
    EXPECT_EQ(res.sprite("Images/Gifts/Box")->height(), 20);
    // Equal references mean the second request returns the same sprite object instead of loading
    // another.
    EXPECT_EQ(res.sprite("Images/Bowls/Bowl1"), bowl);  // cached
}

TEST_F(ResourcesFixture, PictureSheetListsAFolderOrAListFile) {
    for (const char* n : {"Static", "Back_10", "Back_2", "Patch_1"})
        writePngHeaderFile(root / "Images/Cats/Ginger/Animation_3" / (std::string(n) + ".png"), 200, 180);
    writeTextFile(root / "Images/Cats/Ginger/Animation_3/notes.txt", "not a picture");
    auto sheet = res.sheet("Images/Cats/Ginger/Animation_3");
    std::vector<std::string> names;
    for (auto& s : sheet) names.push_back(s->name);
    // A folder is listed in plain text order, where "Back_10" comes before "Back_2" because '1'
    // sorts before '2'. Code that needs numeric order cannot rely on the sheet for it. The text
    // file is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Back_10", "Back_2", "Patch_1", "Static"}));
    EXPECT_EQ(sheet[0]->path, "Images/Cats/Ginger/Animation_3/Back_10");
    // A single picture at a path is not a sheet, and a sheet is not a single picture.
    EXPECT_FALSE(res.hasSprite("Images/Cats/Ginger/Animation_3"));

    writePngHeaderFile(root / "Images/Cats/Tabby/art/a.png", 10, 10);
    writeTextFile(root / "Images/Cats/Tabby/art/b.svg", R"(<svg width="12" height="12"/>)");
    // A list file sets both order and names: "Static" comes first although its file is b.svg, and
    // the width of 12 below proves which file it took. File paths count from the folder that holds
    // the list.
    writeTextFile(
        root / "Images/Cats/Tabby/Animation_1.sheet.json",
        R"({"pictures": [{"name": "Static", "file": "art/b.svg"}, {"name": "Back_1", "file": "art/a.png"}]})");
    auto listed = res.sheet("Images/Cats/Tabby/Animation_1");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->name, "Static");
    EXPECT_EQ(listed[0]->width(), 12);
    EXPECT_EQ(listed[1]->name, "Back_1");
}

TEST_F(ResourcesFixture, MissingResourcesAreReportedOnceAndReadAsEmpty) {
    LogCapture logs;
    // Every lookup is made twice, so the counts of 1 below show that a repeated miss adds no
    // second line.
    EXPECT_EQ(res.sprite("Images/Items/Sofa"), nullptr);
    EXPECT_EQ(res.sprite("Images/Items/Sofa"), nullptr);
    EXPECT_TRUE(res.sheet("Images/Cats/Nobody/Animation_1").empty());
    EXPECT_TRUE(res.sheet("Images/Cats/Nobody/Animation_1").empty());
    EXPECT_FALSE(res.text("items").has_value());
    EXPECT_FALSE(res.text("items").has_value());
    EXPECT_EQ(logs.count("Picture not found: Images/Items/Sofa"), 1);
    EXPECT_EQ(logs.count("Picture sheet not found: Images/Cats/Nobody/Animation_1"), 1);
    EXPECT_EQ(logs.count("Text not found: items"), 1);
    // Quiet probes say nothing.
    logs.clear();
    // A path not asked for before, so the silence cannot come from an earlier report of the same
    // miss.
    EXPECT_FALSE(res.hasSprite("Images/Items/Chair"));
    EXPECT_FALSE(res.hasSheet("Images/Items/Chair"));
    EXPECT_EQ(logs.lines().size(), 0u);
}

TEST_F(ResourcesFixture, TextsResolveExtensionsAndPathsCannotLeaveTheRoot) {
    writeTextFile(root / "items.json", R"({"items": []})");
    writeTextFile(root / "Localization/EN.csv", "key,text");
    // This file really exists one level above the root, so the lookups of it below fail because
    // the path is refused, not because there is nothing to read.
    writeTextFile(root / "../outside.json", "secret");
    EXPECT_EQ(res.text("items").value_or(""), R"({"items": []})");
    EXPECT_EQ(res.text("Localization/EN").value_or(""), "key,text");
    EXPECT_EQ(res.text("items.json").value_or(""), R"({"items": []})");
    LogCapture logs;
    // Covers climbing out directly, an absolute path, climbing out after starting inside, a drive
    // letter and the empty path. The check and the lookup must agree on each.
    for (const char* bad : {"../outside", "/etc/passwd", "Images/../../outside", "C:/x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Resources::isSafePath(bad));
        EXPECT_FALSE(res.text(bad).has_value());
    }
    EXPECT_TRUE(logs.contains("Unsafe resource path refused"));
}

}  // namespace
}  // namespace pawvilla
