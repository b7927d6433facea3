// The node tree drawn with the software renderer into memory, checked pixel by pixel. The
// logical screen is 540 x 960 and so is the picture, so logical units are pixels (y flipped).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "render/Fonts.h"
#include "render/FrameCapture.h"
#include "render/Offscreen.h"
#include "render/PictureDiskCache.h"
#include "render/SceneRenderer.h"
#include "render/SdlImageInfoSource.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

// Builds small scenes, draws them with the software renderer into an in-memory target and compares
// pixels read back from it. A test passes a builder to open(), which puts its nodes over a white
// background; draw() then turns the node tree into a draw list and paints it, and pixel() or
// darkPixels() look at the result. A readback shows the last painting, so a change to a node needs
// another draw() first. Other tests use the same fixture for what surrounds the drawing: picture
// reading, hit masks, the disk cache, frame capture and the draw list's signature.
constexpr uint32_t kWhite = 0xFFFFFFFF;
// Colours are packed with red in the highest byte and alpha in the lowest, so this is opaque red.
constexpr uint32_t kRed = 0xFF0000FF;

// A node at a rectangle given from its parent's top-left corner, the way pixels are counted.
Node& boxAt(Node& parent, const std::string& name, int x, int y, int w, int h) {
    Node& n = parent.createChild(name);
    // With anchor and pivot both at the bottom-left, the position is simply the node's bottom-left
    // corner within its parent.
    n.setAnchors({0, 0}, {0, 0});
    n.setPivot({0, 0});
    n.setSizeDelta({float(w), float(h)});
    // Flips y: in a parent 960 high, a box at y 50 with height 50 has its bottom edge at 960 - 100
    // = 860. It covers pixel rows 50 to 99.
    n.setPosition({float(x), parent.size().y - float(y + h)});
    return n;
}

Image& fill(Node& n, Color c) {
    Image& img = n.addComponent<Image>();
    img.setColor(c);
    return img;
}

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

int channel(uint32_t rgba, int i) {
    // Channel 0 is red (shift 24) and channel 3 is alpha (shift 0).
    return int((rgba >> (24 - 8 * i)) & 0xFF);
}

::testing::AssertionResult near(uint32_t got, uint32_t want, int tolerance = 3) {
    // Each channel may be off by the tolerance on its own. That absorbs the rounding of blends,
    // where half of 255 may come out as 0x7F or 0x80.
    for (int i = 0; i < 4; ++i)
        if (std::abs(channel(got, i) - channel(want, i)) > tolerance)
            return ::testing::AssertionFailure() << "pixel " << hex(got) << ", expected " << hex(want);
    return ::testing::AssertionSuccess();
}

// The radius is 45 of 100, so a margin of 5% on each side and the corners are transparent. The
// tests work out their sample points from this.
const char* kDiscSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<circle cx="50" cy="50" r="45" fill="#ff0000"/></svg>)";

class RenderTest : public ::testing::Test {
protected:
    // The target has the logical screen's size, so the letterbox scale is 1 and there are no bars.
    // The picture is written under Images/ in the assets root, where the sprite name "Images/Disc"
    // finds it.
    RenderTest() : target(540, 960) {
        std::filesystem::create_directories(std::filesystem::path(dir.path()) / "Images");
        writeFile(dir.file("Images/Disc.svg"), kDiscSvg);
        EngineConfig config;
        config.screenSize = {540, 960};
        config.assetsRoot = dir.path();
        config.imageInfo = std::make_shared<SdlImageInfoSource>();
        engine = std::make_unique<Engine>(config);
        renderer = std::make_unique<SceneRenderer>(target.renderer(), fonts);
        renderer->updateLetterbox({540, 960});
    }

    // The builder has run by the time this returns, so tests can use the pointers it sets straight
    // away. Because it runs inside this call, it may also capture a test's locals by reference.
    Node& open(std::function<void(Node&)> build) {
        engine->registerScene("Test", [build](Scene& s) {
            // Covers the whole screen and comes first, so every other node is drawn over white,
            // and a hit that passes through them ends here.
            Node& bg = boxAt(s.root(), "Background", 0, 0, 540, 960);
            fill(bg, Color::white());
            build(s.root());
        });
        engine->loadScene("Test");
        engine->frame(0);
        return engine->currentScene()->root();
    }

    void draw() { renderer->paint(renderer->build(engine->roots())); }
    uint32_t pixel(int x, int y) { return readPixels(target.renderer(), x, y, 1, 1).at(0, 0); }
    // Dark pixels (text) inside [x0, x1) x [y0, y1).
    int darkPixels(int x0, int y0, int x1, int y1) {
        // Only the red channel is looked at, which is enough to tell dark ink from a white
        // background. Pale edge pixels of smoothed glyphs, at 128 or more, are not counted.
        RgbaImage img = readPixels(target.renderer(), x0, y0, x1 - x0, y1 - y0);
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (channel(img.at(x, y), 0) < 128) ++n;
        return n;
    }

    TestPlatform tp;
    TempDir dir;
    // Declared ahead of the renderer, as are the fonts and the engine, so the renderer is
    // destroyed first, while the target it draws to still exists.
    OffscreenTarget target;
    Fonts fonts;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SceneRenderer> renderer;
};

TEST_F(RenderTest, BoxesInTreeOrderWithOpacityGroupsAndRotation) {
    open([](Node& root) {
        fill(boxAt(root, "Red", 50, 50, 100, 50), {1, 0, 0, 1});
        // Half of blue over white leaves red and green at about 127 and blue at 255, hence
        // 0x7F7FFFFF below.
        fill(boxAt(root, "HalfBlue", 200, 50, 100, 50), {0, 0, 1, 0.5f});
        // Later siblings cover earlier ones.
        fill(boxAt(root, "Under", 50, 200, 100, 100), {1, 0, 0, 1});
        // Overlaps the red box in columns 100 to 149. Column 125 must therefore be green while
        // column 75 stays red.
        fill(boxAt(root, "Over", 100, 200, 100, 100), {0, 1, 0, 1});
        // A half-transparent group fades everything below it.
        Node& group = boxAt(root, "Group", 300, 200, 100, 100);
        // The alpha is set on the group, not on its black child. Black at half strength over white
        // gives the mid grey 0x7F7F7F.
        group.addComponent<CanvasGroup>().setAlpha(0.5f);
        fill(boxAt(group, "Black", 0, 0, 100, 100), Color::black());
        // An inactive node and its children are not drawn.
        Node& hidden = boxAt(root, "Hidden", 50, 400, 100, 100);
        fill(hidden, Color::black());
        hidden.setActive(false);
        // A bar 200 x 20 turned a quarter around its middle stands 20 x 200.
        Node& bar = boxAt(root, "Bar", 300, 500, 200, 20);
        bar.setPivot({0.5f, 0.5f});
        // Moving the pivot to the middle changes what the position means, so it is set again, now
        // to the centre: pixel (400, 510). After the turn the bar covers columns 390 to 409 and
        // rows 410 to 609.
        bar.setPosition({400, 960 - 510});
        bar.setRotation(90);
        fill(bar, Color::black());
    });
    draw();
    EXPECT_TRUE(near(pixel(60, 60), kRed));
    // The last pixel inside the box: it starts at (50, 50) and is 100 x 50, so column 149 and row
    // 99 still belong to it.
    EXPECT_TRUE(near(pixel(149, 99), kRed));
    EXPECT_TRUE(near(pixel(150, 100), kWhite)) << "the box ends where its rectangle does";
    EXPECT_TRUE(near(pixel(250, 75), 0x7F7FFFFF));
    EXPECT_TRUE(near(pixel(75, 250), kRed));
    EXPECT_TRUE(near(pixel(125, 250), 0x00FF00FF));
    EXPECT_TRUE(near(pixel(350, 250), 0x7F7F7FFF));
    EXPECT_TRUE(near(pixel(100, 450), kWhite));
    EXPECT_TRUE(near(pixel(400, 420), 0x000000FF)) << "the turned bar reaches up";
    EXPECT_TRUE(near(pixel(400, 598), 0x000000FF)) << "... and down";
    EXPECT_TRUE(near(pixel(320, 510), kWhite)) << "... but no longer sideways";
}

TEST_F(RenderTest, ClippingNodeMasksItsChildren) {
    open([](Node& root) {
        Node& view = boxAt(root, "Viewport", 100, 100, 100, 100);
        view.setClipsChildren(true);
        // Spans screen columns 0 to 299, far past the viewport's 100 to 199, so columns 90 and 210
        // would be green without the clipping.
        fill(boxAt(view, "Wide", -100, 0, 300, 100), {0, 0.5f, 0, 1});
        fill(boxAt(root, "After", 300, 100, 50, 50), {1, 0, 0, 1});
    });
    draw();
    EXPECT_TRUE(near(pixel(150, 150), 0x008000FF));
    EXPECT_TRUE(near(pixel(90, 150), kWhite));
    EXPECT_TRUE(near(pixel(210, 150), kWhite));
    EXPECT_TRUE(near(pixel(320, 120), kRed)) << "the mask ends with the viewport's children";
}

TEST_F(RenderTest, VectorPictureAtItsScreenSizeWithTransparencyAndFill) {
    open([this](Node& root) {
        Image& disc =
            root.createChild("unused").addComponent<Image>(engine->resources().sprite("Images/Disc"));
        // This node only serves to fetch the sprite. Being inactive it is not drawn, so it adds no
        // texture to the count at the end.
        disc.node().setActive(false);
        boxAt(root, "Big", 0, 0, 300, 300).addComponent<Image>(disc.sprite());
        Image& half = boxAt(root, "Half", 300, 0, 200, 200).addComponent<Image>(disc.sprite());
        half.setType(ImageType::Filled);
        half.setFillMethod(FillMethod::Horizontal);
        // Half of a box 200 wide starting at column 300 is filled, up to column 400. Columns 350
        // and 450 both lie inside the disc, so only the fill can tell them apart.
        half.setFillAmount(0.5f);
    });
    draw();
    EXPECT_TRUE(near(pixel(150, 150), kRed));
    EXPECT_TRUE(near(pixel(150, 8), kWhite)) << "outside the circle the picture is transparent";
    EXPECT_TRUE(near(pixel(5, 5), kWhite));
    // Drawn at 300 px, the circle's edge is sharp: 45/100 of 300 from the centre.
    EXPECT_TRUE(near(pixel(150, 150 - 132), kRed));
    // At 300 px the radius is 135. The samples lie 3 px to either side of the edge, at 132 and
    // 138, so a small picture stretched to this size would risk failing them with its blurred
    // edge.
    EXPECT_TRUE(near(pixel(150, 150 - 138), kWhite));
    EXPECT_TRUE(near(pixel(350, 100), kRed)) << "left half filled";
    EXPECT_TRUE(near(pixel(450, 100), kWhite)) << "right half not";
    // The sizes drawn are 300 and 200, and each needs its own texture though the sprite is the
    // same.
    EXPECT_EQ(renderer->pictures().textureCount(), 2u) << "one texture per size step";
}

// Pictures drawn in an earlier session are read back from the disk cache, pixel for pixel what
// drawing them again gives; an edited picture, or an entry that does not read back whole, is
// drawn afresh.
TEST_F(RenderTest, PicturesDrawnBeforeAreReadBackFromTheDiskCacheUnchanged) {
    open([this](Node& root) {
        SpriteRef disc = engine->resources().sprite("Images/Disc");
        boxAt(root, "Big", 0, 0, 300, 300).addComponent<Image>(disc);
        boxAt(root, "Small", 300, 0, 120, 120).addComponent<Image>(disc);
    });
    auto frame = [this](std::shared_ptr<PictureDiskCache> cache) {
        // A new session: nothing drawn yet but what the cache holds.
        renderer = std::make_unique<SceneRenderer>(target.renderer(), fonts);
        renderer->updateLetterbox({540, 960});
        renderer->pictures().setDiskCache(std::move(cache));
        draw();
        return readPixels(target.renderer(), 0, 0, 540, 960).pixels;
    };
    // Drawn without a disk cache, this frame is the reference the later ones must match exactly.
    const auto drawn = frame(nullptr);
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / "cache" / "pictures";
    auto cache = std::make_shared<PictureDiskCache>(folder);
    // The folder holds nothing yet, so this run draws the pictures and fills it. The same call
    // further down finds the entries there.
    EXPECT_EQ(frame(cache), drawn) << "drawn and kept";
    std::vector<std::filesystem::path> entries;
    for (const auto& e : std::filesystem::directory_iterator(folder)) entries.push_back(e.path());
    ASSERT_EQ(entries.size(), 2u) << "one entry per size drawn";
    EXPECT_EQ(frame(cache), drawn) << "read back";

    // What is read back is what the entry holds: a spoiled one shows (and proves the read).
    const int side = PictureCache::sizeStep(300);
    // The entry is found from the picture's contents and its size, which is why the edited SVG
    // later gets a file of its own.
    const std::filesystem::path big = cache->entryFile(kDiscSvg, side, side);
    ASSERT_TRUE(std::filesystem::exists(big));
    std::string bytes = readFile(big.string());
    // The pixels are the last side x side x 4 bytes of the file. Counting back from the end finds
    // where they start without knowing how long the header is.
    const size_t header = bytes.size() - size_t(side) * size_t(side) * 4;
    for (size_t at = header; at + 4 <= bytes.size(); at += 4)
        bytes.replace(at, 4, std::string("\x00\x00\xff\xff", 4));
    // The header and the length are unchanged, so the entry still reads back whole and only its
    // pixels differ.
    writeFile(big.string(), bytes);
    frame(cache);
    EXPECT_TRUE(near(pixel(150, 150), 0x0000FFFF));
    EXPECT_TRUE(near(pixel(150, 8), 0x0000FFFF)) << "even where the disc leaves it clear";

    // Cut short, it is drawn afresh and kept whole again.
    writeFile(big.string(), bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(frame(cache), drawn);
    // The full length is back, so the shortened entry was replaced and not just passed over.
    EXPECT_EQ(std::filesystem::file_size(big), bytes.size());

    // An edited picture is another entry: the room shows the new one.
    const std::string blue =
        std::string(kDiscSvg).replace(std::string(kDiscSvg).find("#ff0000"), 7, "#0000ff");
    // The sprite and its path stay the same and only the contents change, so an entry looked up by
    // path would still show red.
    writeFile(dir.file("Images/Disc.svg"), blue);
    frame(cache);
    EXPECT_TRUE(near(pixel(150, 150), 0x0000FFFF));
    // The centre of the small box, which covers columns 300 to 419: the edit must reach both
    // sizes.
    EXPECT_TRUE(near(pixel(360, 60), 0x0000FFFF));
    EXPECT_TRUE(std::filesystem::exists(cache->entryFile(blue, side, side)));
}

TEST_F(RenderTest, MirroredAndTurnedPicturesKeepTheirSides) {
    // Red on the left half, blue on the right, green along the top.
    writeFile(
        dir.file("Images/Halves.svg"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#0000ff"/>)"
        R"(<rect width="100" height="20" fill="#00ff00"/></svg>)");
    open([this](Node& root) {
        SpriteRef halves = engine->resources().sprite("Images/Halves");
        boxAt(root, "Plain", 0, 0, 100, 100).addComponent<Image>(halves);
        Node& mirrored = boxAt(root, "Mirrored", 200, 0, 100, 100);
        // Mirroring happens around the pivot. With the pivot in the middle the box stays in
        // columns 200 to 299; with the corner it would flip over to the left of column 200.
        mirrored.setPivot({0.5f, 0.5f});
        mirrored.setPosition({250, 960 - 50});
        mirrored.setScale(Vec2{-1, 1});
        mirrored.addComponent<Image>(halves);
        Node& upsideDown = boxAt(root, "UpsideDown", 400, 0, 100, 100);
        upsideDown.setPivot({0.5f, 0.5f});
        upsideDown.setPosition({450, 960 - 50});
        upsideDown.setScale(Vec2{1, -1});
        upsideDown.addComponent<Image>(halves);
        Node& turned = boxAt(root, "Turned", 0, 200, 100, 100);
        turned.setPivot({0.5f, 0.5f});
        turned.setPosition({50, 960 - 250});
        turned.setRotation(90);  // counter-clockwise: the top goes to the left
        turned.addComponent<Image>(halves);
    });
    draw();
    // Row 60 is below the green band, which takes up the top 20 rows, so the left and right
    // colours can be seen.
    EXPECT_TRUE(near(pixel(25, 60), kRed));
    EXPECT_TRUE(near(pixel(75, 60), 0x0000FFFF));
    EXPECT_TRUE(near(pixel(50, 5), 0x00FF00FF));
    EXPECT_TRUE(near(pixel(225, 60), 0x0000FFFF)) << "mirrored: blue on the left";
    EXPECT_TRUE(near(pixel(275, 60), kRed));
    EXPECT_TRUE(near(pixel(250, 5), 0x00FF00FF)) << "... and the top still on top";
    EXPECT_TRUE(near(pixel(450, 95), 0x00FF00FF)) << "upside down: the top at the bottom";
    // Upside down, left and right stay as they were: column 425 is in the left half and still red.
    EXPECT_TRUE(near(pixel(425, 40), kRed));
    EXPECT_TRUE(near(pixel(5, 250), 0x00FF00FF)) << "turned: the top on the left";
    EXPECT_TRUE(near(pixel(50, 285), kRed)) << "... and the left side at the bottom";
    // A quarter turn counter-clockwise brings the right side to the top, so blue is found above
    // the middle.
    EXPECT_TRUE(near(pixel(50, 215), 0x0000FFFF));
}

TEST_F(RenderTest, MissingPictureIsACheckerBoxReportedOnce) {
    LogCapture logs;
    // Made by hand and given a size, so the sprite looks usable until the renderer tries to load a
    // file that is not there.
    auto ghost = std::make_shared<Sprite>();
    ghost->name = "Ghost";
    ghost->path = "Images/Ghost";
    ghost->file = dir.file("Images/Ghost.svg");
    ghost->setSize(64, 64);
    open([&](Node& root) { boxAt(root, "Ghost", 0, 0, 128, 128).addComponent<Image>(ghost); });
    draw();
    // The second frame meets the same missing picture again, and the log must still hold a single
    // message about it.
    draw();
    // Checker squares of 32 px: magenta at the top-left, near-black beside it.
    EXPECT_TRUE(near(pixel(10, 10), 0xFF00FFFF, 2));
    // Column 42 is in the second square, columns 32 to 63, of the top row.
    EXPECT_TRUE(near(pixel(42, 10), 0x141414FF, 2));
    EXPECT_EQ(renderer->pictures().reportedMissing().count("Images/Ghost"), 1u);
    EXPECT_EQ(logs.count("Images/Ghost"), 1);
}

TEST_F(RenderTest, ACutShortSvgIsReportedAndNotTakenForAPicture) {
    // The text breaks off inside the fill attribute, so neither the circle nor the document is
    // closed.
    writeFile(
        dir.file("Images/Cut.svg"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
        "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"#f");
    LogCapture logs;
    EXPECT_FALSE(SdlImageInfoSource().read(dir.file("Images/Cut.svg")).has_value());
    EXPECT_TRUE(logs.contains("not a whole SVG document")) << "said, not drawn as nothing";
    EXPECT_TRUE(logs.contains(dir.file("Images/Cut.svg")));
    // A picture's file is read when the picture is first used: the cut one is found, but reads
    // as unreadable, with no size, and is drawn as the checker box of a missing picture.
    logs.clear();
    // The log was emptied just before, so the message checked below must come from using the
    // sprite and not from the direct read above.
    SpriteRef cut = engine->resources().findSprite("Images/Cut");
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->readable());
    EXPECT_EQ(cut->size(), (Vec2{0, 0}));
    EXPECT_TRUE(logs.contains("not a whole SVG document"));
    // The box has its own size of 128, so there is an area to draw the checker in even though the
    // sprite's size is zero.
    open([&](Node& root) { boxAt(root, "Cut", 0, 0, 128, 128).addComponent<Image>(cut); });
    draw();
    EXPECT_TRUE(near(pixel(10, 10), 0xFF00FFFF, 2));
    EXPECT_EQ(renderer->pictures().reportedMissing().count("Images/Cut"), 1u);
    EXPECT_TRUE(SdlImageInfoSource().read(dir.file("Images/Disc.svg")).has_value()) << "a whole one still is";
}

TEST_F(RenderTest, AlphaMaskFromTheDecodedPictureDrivesHitTests) {
    SdlImageInfoSource source;
    auto info = source.read(dir.file("Images/Disc.svg"));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 100);
    EXPECT_EQ(info->height, 100);
    // The mask is decoded apart from the size, when a hit test first needs it.
    std::shared_ptr<const AlphaMask> mask = source.readAlpha(dir.file("Images/Disc.svg"));
    ASSERT_NE(mask, nullptr);
    // The mask is asked in fractions of the picture's size, not in pixels. (0.02, 0.02) lies in
    // the transparent corner and (0.5, 0.5) in the middle of the disc.
    EXPECT_LT(mask->alphaAt(0.02f, 0.02f), 0.01f);
    EXPECT_GT(mask->alphaAt(0.5f, 0.5f), 0.99f);

    Image* disc = nullptr;
    open([&](Node& root) {
        disc = &boxAt(root, "Disc", 0, 0, 200, 200)
                    .addComponent<Image>(engine->resources().sprite("Images/Disc"));
        // A hit now needs an alpha of at least about half at the touched point, not just a point
        // inside the node's rectangle.
        disc->setAlphaHitThreshold(0.5f);
    });
    // Logical y is up: the node spans y 760..960.
    EXPECT_TRUE(disc->hitTest({100, 860}));
    EXPECT_FALSE(disc->hitTest({5, 955})) << "the transparent corner lets taps through";
    // The disc covers this point with its rectangle but not with its picture, so the search goes
    // on to the node behind it.
    EXPECT_EQ(engine->hitTest({5, 955})->name(), "Background");

    // A fully opaque picture needs no mask at all.
    writeFile(
        dir.file("Images/Square.svg"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"><rect width="10" height="20"/></svg>)");
    auto square = source.read(dir.file("Images/Square.svg"));
    ASSERT_TRUE(square.has_value());
    // Width and height differ on purpose, so a mix-up of the two would show.
    EXPECT_EQ(square->width, 10);
    EXPECT_EQ(square->height, 20);
    // Null is a regular answer here: it means solid everywhere, and a caller must not take it for
    // a failed read.
    EXPECT_EQ(source.readAlpha(dir.file("Images/Square.svg")), nullptr);
    EXPECT_FALSE(source.read(dir.file("Images/Nothing.png")).has_value());
}

TEST_F(RenderTest, TextsStayInsideTheirBoxInEveryLanguage) {
    // Stops the test here, since without a font the ink counts below would fail without saying
    // why.
    ASSERT_FALSE(fonts.empty()) << "fonts-noto-cjk or fonts-dejavu-core must be installed";
    Text* latin = nullptr;
    open([&](Node& root) {
        latin = &boxAt(root, "Latin", 20, 20, 500, 100).addComponent<Text>("Welcome to Pawvilla!");
        latin->setFontSize(40);
        boxAt(root, "Cyrillic", 20, 200, 500, 100).addComponent<Text>("Добро пожаловать").setFontSize(40);
        boxAt(root, "Japanese", 20, 400, 500, 100).addComponent<Text>("ポーヴィラへようこそ").setFontSize(40);
        // Far too much text for a small box: it is wrapped and shrunk, not cut.
        Text& crowded = boxAt(root, "Crowded", 20, 600, 200, 60)
                            .addComponent<Text>(
                                "Before the cats move in, please read our Terms of Use and Privacy Policy.");
        crowded.setFontSize(40);
        // Lets the text shrink from 40 down to 6 at most. It has to fit before that limit, or it
        // would be listed among the overflowing texts.
        crowded.setMinFontSize(6);
    });
    draw();
    EXPECT_GT(darkPixels(20, 20, 520, 120), 500);
    EXPECT_GT(darkPixels(20, 200, 520, 300), 500);
    EXPECT_GT(darkPixels(20, 400, 520, 500), 500) << "Japanese glyphs are drawn, not boxes or nothing";
    EXPECT_GT(darkPixels(20, 600, 220, 660), 200);
    // The strips 40 px above and below the box must have no ink, so lines that do not fit cannot
    // go unnoticed.
    EXPECT_EQ(darkPixels(0, 560, 540, 600) + darkPixels(0, 660, 540, 700), 0)
        << "nothing above or below the box";
    EXPECT_EQ(darkPixels(220, 600, 540, 660), 0) << "nothing beside it";
    EXPECT_TRUE(renderer->overflowingTexts().empty());

    // Right alignment puts the ink at the right edge of the box.
    latin->setAlignment(HAlign::Right, VAlign::Middle);
    // The short word needs far less than the 500 px of the box, so with right alignment everything
    // left of column 400 must be empty.
    latin->setText("Cats");
    draw();
    EXPECT_EQ(darkPixels(20, 20, 400, 120), 0);
    EXPECT_GT(darkPixels(400, 20, 520, 120), 100);
}

TEST_F(RenderTest, CaptureReadsTheCurrentFrameAndPngKeepsIt) {
    open([](Node& root) {
        fill(boxAt(root, "Red", 50, 50, 100, 50), {1, 0, 0, 1});
        fill(boxAt(root, "Blue", 150, 50, 100, 50), {0, 0, 1, 1});
    });
    // The capture gets a callback that paints the frame and returns the letterbox in use, so it
    // can bring the target up to date and turn a logical rectangle into pixels.
    FrameCapture capture(target.renderer(), [this] {
        draw();
        return renderer->letterbox();
    });
    // Counted from the top-left corner. Columns 100 to 199 take the last 50 of the red box and the
    // first 50 of the blue one, so the colour changes between columns 49 and 50 of the shot.
    RgbaImage shot = capture.capture({100, 60, 100, 20});
    ASSERT_EQ(shot.width, 100);
    ASSERT_EQ(shot.height, 20);
    EXPECT_TRUE(near(shot.at(0, 0), kRed));
    EXPECT_TRUE(near(shot.at(49, 19), kRed));
    EXPECT_TRUE(near(shot.at(50, 0), 0x0000FFFF));
    // Clamped to the screen; nothing outside it.
    EXPECT_EQ(capture.capture({500, 900, 100, 100}).width, 40);
    // Starts at column 600, past the screen's 540, so nothing is left after clamping, whereas the
    // rectangle before it keeps 540 - 500 = 40 columns.
    EXPECT_TRUE(capture.capture({600, 0, 10, 10}).empty());

    const std::string file = dir.file("shot.png");
    ASSERT_TRUE(capture.savePng(shot, file));
    RgbaImage back = readPng(file);
    EXPECT_EQ(back.width, shot.width);
    // PNG loses nothing, so the pixels must come back identical and no tolerance is used.
    EXPECT_EQ(back.pixels, shot.pixels);
    EXPECT_FALSE(capture.savePng(shot, dir.file("no/such/folder/shot.png")));
    // A save that fails must not leave a half-finished file behind either.
    EXPECT_FALSE(std::filesystem::exists(dir.file("no/such/folder/shot.png.part")));
}

TEST_F(RenderTest, SignatureFollowsWhatIsDrawn) {
    Node* red = nullptr;
    Text* label = nullptr;
    open([&](Node& root) {
        red = &boxAt(root, "Red", 50, 50, 100, 50);
        fill(*red, {1, 0, 0, 1});
        label = &boxAt(root, "Label", 50, 200, 200, 50).addComponent<Text>("12 coins");
    });
    // Only builds the draw list and does not paint it, so a change can be noticed without the cost
    // of drawing.
    auto sig = [&] { return renderer->build(engine->roots()).signature(); };
    const uint64_t first = sig();
    EXPECT_EQ(sig(), first) << "nothing changed";
    red->setPosition(red->position() + Vec2{1, 0});
    const uint64_t moved = sig();
    EXPECT_NE(moved, first);
    label->setText("13 coins");
    EXPECT_NE(sig(), moved);
    red->getComponent<Image>()->setAlpha(0);  // invisible: drawn as nothing
    // The text and position go back to their first values, so the picture's alpha is the only
    // thing left that can make the signature differ.
    label->setText("12 coins");
    red->setPosition(red->position() - Vec2{1, 0});
    EXPECT_NE(sig(), first);
}

TEST(PictureSizeSteps, CoverTheAskedSizeWithLittleWaste) {
    int previous = 0;
    // Grows by 1% a time, which tries small sides closely and still gets past the largest step in
    // under a thousand rounds.
    for (float side = 1; side < 5000; side *= 1.01f) {
        int step = PictureCache::sizeStep(side);
        // A step is never smaller than the side rounded up, so pictures are not stretched, except
        // beyond kMaxSide, where the texture stops growing.
        EXPECT_GE(step, std::min(int(std::ceil(side)), PictureCache::kMaxSide)) << side;
        // The waste is limited only between the two bounds, because below kMinSide a tiny picture
        // may get a much larger step. For a side of 100 the step may be at most 111.
        if (side >= PictureCache::kMinSide && side < PictureCache::kMaxSide) {
            EXPECT_LE(step, side * 1.1f + 1) << side;
        }
        // A larger side must never get a smaller step, or a growing picture would lose sharpness.
        EXPECT_GE(step, previous);
        previous = step;
    }
    EXPECT_EQ(PictureCache::sizeStep(100), PictureCache::sizeStep(101)) << "small growth keeps the texture";
}

}  // namespace
}  // namespace pawvilla
