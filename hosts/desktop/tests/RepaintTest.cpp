// Repainting only what changed: which areas a change repaints, and that a picture kept and
// repainted in parts is, pixel for pixel, the picture drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/FurnishedRoom.h"
#include "render/Fonts.h"
#include "render/FrameCapture.h"
#include "render/Offscreen.h"
#include "render/Repaint.h"
#include "render/SceneRenderer.h"

namespace pawvilla {
namespace {

// The last two numbers of a box are its right and bottom edges, just outside it: 300 to 380 is 80
// pixels wide. The sums of areas below depend on this.
const PixelBox kScreen{0, 0, 540, 960};

ShownItem item(uint64_t hash, int x0, int y0, int x1, int y1) {
    return {hash, {x0, y0, x1, y1}};
}

// Adds the areas up without taking off overlaps, so it equals the pixels covered only while the
// areas are apart.
int64_t coveredArea(const RepaintPlan& p) {
    int64_t a = 0;
    for (const PixelBox& b : p.areas) a += b.area();
    return a;
}

TEST(RepaintPlan, RepaintsWhereChangedItemsWereAndAre) {
    // The first item fills kScreen and serves as the background; the one at index 2 is the cat
    // that most cases change. Each case edits its own copy, so no change carries over to the next.
    const std::vector<ShownItem> room = {item(1, 0, 0, 540, 960), item(2, 100, 100, 200, 200),
                                         item(3, 300, 300, 380, 380), item(4, 0, 900, 540, 960)};
    {
        SCOPED_TRACE("nothing changed");
        RepaintPlan p = planRepaint(room, room, kScreen);
        EXPECT_FALSE(p.whole);
        EXPECT_TRUE(p.areas.empty());
    }
    {
        SCOPED_TRACE("a cat changes its pose in place");
        auto next = room;
        next[2].hash = 33;
        RepaintPlan p = planRepaint(room, next, kScreen);
        ASSERT_EQ(p.areas.size(), 1u);
        EXPECT_EQ(p.areas[0], (PixelBox{300, 300, 380, 380}));
    }
    {
        SCOPED_TRACE("a cat moves: where it was and where it is, apart");
        auto next = room;
        // The old and new boxes do not touch, so two areas of 80 * 80 make 12,800 pixels. One box
        // around both would be 180 * 380 = 68,400.
        next[2] = item(33, 400, 600, 480, 680);
        RepaintPlan p = planRepaint(room, next, kScreen);
        ASSERT_EQ(p.areas.size(), 2u);
        EXPECT_EQ(coveredArea(p), 2 * 80 * 80);
    }
    {
        SCOPED_TRACE("a cat comes in between the others; the items after it are as they were");
        auto next = room;
        // The insertion moves the last two items from indexes 2 and 3 to 3 and 4. Comparing index
        // by index would report them as changed too; only the new box may be.
        next.insert(next.begin() + 2, item(9, 10, 10, 50, 50));
        RepaintPlan p = planRepaint(room, next, kScreen);
        ASSERT_EQ(p.areas.size(), 1u);
        EXPECT_EQ(p.areas[0], (PixelBox{10, 10, 50, 50}));
        // The same lists swapped make a removal: the place the item left must be repainted.
        RepaintPlan back = planRepaint(next, room, kScreen);
        ASSERT_EQ(back.areas.size(), 1u);
        EXPECT_EQ(back.areas[0], (PixelBox{10, 10, 50, 50}));
    }
    {
        SCOPED_TRACE("boxes past the screen are cut to it");
        auto next = room;
        next[3] = item(44, -50, 900, 100, 1100);
        RepaintPlan p = planRepaint(room, next, kScreen);
        for (const PixelBox& b : p.areas) EXPECT_EQ(b.cut(kScreen), b);
    }
    {
        SCOPED_TRACE("the background changes: the whole picture");
        auto next = room;
        // The box stays the same and only the hash differs, yet this item covers the whole screen.
        next[0].hash = 11;
        EXPECT_TRUE(planRepaint(room, next, kScreen).whole);
    }
}

TEST(RepaintPlan, ManySmallChangesBecomeAFewAreasThatNeverOverlap) {
    std::vector<ShownItem> before, after;
    // Eight columns 60 apart and five rows 150 apart. Each box is 40 wide and moves by 5, so it
    // overlaps its own old place but no neighbour's. The hashes, 0 to 39 and 100 to 139, share no
    // value, so every item counts as changed.
    for (int i = 0; i < 40; ++i) {
        const int x = (i % 8) * 60, y = (i / 8) * 150;
        before.push_back(item(uint64_t(i), x, y, x + 40, y + 40));
        after.push_back(item(uint64_t(i + 100), x + 5, y + 5, x + 45, y + 45));
    }
    RepaintPlan p = planRepaint(before, after, kScreen);
    ASSERT_FALSE(p.whole);
    EXPECT_LE(p.areas.size(), kMaxRepaintAreas);
    for (size_t i = 0; i < p.areas.size(); ++i)
        for (size_t j = i + 1; j < p.areas.size(); ++j) EXPECT_FALSE(p.areas[i].overlaps(p.areas[j]));
    // Every changed box lies inside an area.
    for (const auto* list : {&before, &after})
        for (const ShownItem& s : *list) {
            bool inside = false;
            // The cut equals the box only when one area holds all of it; a box split between two
            // areas would fail.
            for (const PixelBox& b : p.areas) inside = inside || b.cut(s.box) == s.box;
            EXPECT_TRUE(inside) << s.box.x0 << "," << s.box.y0;
        }
}

// A GPU renderer without a display: SDL's offscreen video driver with Mesa's EGL (llvmpipe where
// there is no GPU, as under Xvfb).
class GpuWindow {
public:
    // A failure does not throw: renderer() stays null and why() gives the reason, so the caller
    // must check before drawing.
    GpuWindow(int w, int h) {
        // SDL picks its video driver during initialisation, so the hint has to come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why_ = std::string("no offscreen video: ") + SDL_GetError();
            return;
        }
        video_ = true;
        window_ = SDL_CreateWindow("kept", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        // A window that could not be created ends up here too, as renderer_ is then still null.
        if (!renderer_) why_ = std::string("no GPU renderer offscreen: ") + SDL_GetError();
    }
    // Undoes the constructor in reverse, and only the steps that succeeded. Resetting the hint
    // keeps the offscreen driver from being forced on later video starts in this process.
    ~GpuWindow() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    const std::string& why() const { return why_; }

private:
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string why_;
};

// Compares red, green and blue and ignores alpha. Pictures of different sizes count as differing
// in every pixel of the larger one, but two empty pictures give 0, so callers must rule those out.
size_t differingPixels(const RgbaImage& a, const RgbaImage& b) {
    if (a.pixels.size() != b.pixels.size()) return std::max(a.pixels.size(), b.pixels.size()) / 4;
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4)
        if (a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] ||
            a.pixels[i + 2] != b.pixels[i + 2])
            ++n;
    return n;
}

// The furnished room with five seated cats played for three seconds: each frame painted in parts
// into the kept picture and copied to the window, then drawn whole into the window; the two must
// be the same to the last pixel. The software renderer (the offscreen game's) draws every frame
// whole.
TEST(KeptPicture, RepaintedInPartsEqualsTheWholePictureFrameByFrame) {
    // Both cases share this room, so the second plays on from where the first stopped.
    bench::FurnishedRoom room(5);
    ASSERT_GE(room.seatedViews(), 5u);
    GpuWindow gpu(540, 960);
    OffscreenTarget memory(540, 960);
    struct Case {
        const char* name;
        SDL_Renderer* renderer;
        bool inParts;
    } cases[] = {{"GPU", gpu.renderer(), true}, {"software", memory.renderer(), false}};
    Fonts fonts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.renderer) {
            // Printed instead of using GTEST_SKIP, which would leave the whole test and lose the
            // software case.
            std::printf("[ SKIPPED  ] %s: %s\n", c.name, gpu.why().c_str());
            continue;
        }
        // Made anew for each case, and destroyed before the fonts and the targets it draws with.
        SceneRenderer renderer(c.renderer, fonts);
        renderer.updateLetterbox({1080, 1920});
        uint64_t shown = 0;
        int painted = 0;
        for (int frame = 0; frame < 180; ++frame) {
            room.step();
            const DrawList list = renderer.build(room.engine->roots());
            // The room has already stepped, so time goes on through unchanged frames. The first
            // frame is painted whatever its signature, since `shown` starts as 0 and means nothing
            // yet.
            if (frame > 0 && list.signature() == shown) continue;
            shown = list.signature();
            renderer.paintChanges(list);
            // Read back before paint() draws over the same target; afterwards the picture made in
            // parts could no longer be seen there.
            const RgbaImage parts = readPixels(c.renderer, 0, 0, 540, 960);
            renderer.paint(list);
            const RgbaImage whole = readPixels(c.renderer, 0, 0, 540, 960);
            ASSERT_FALSE(parts.empty());
            ASSERT_EQ(differingPixels(parts, whole), 0u) << "frame " << frame;
            ++painted;
        }
        const auto& counts = renderer.repaintCounts();
        // Each painted frame also calls paint(), yet is counted once here: the counts must cover
        // paintChanges() alone.
        EXPECT_EQ(counts.whole + counts.partial, painted);
        if (!c.inParts) {
            EXPECT_EQ(counts.partial, 0);
            continue;
        }
        EXPECT_EQ(counts.whole, 1) << "only the first frame is drawn whole";
        // A failure here does not stop the test, so the division below uses at least 1. Its limit
        // is 0.15 * 540 * 960 = 77,760 pixels for an average partial repaint.
        EXPECT_GE(counts.partial, 10);
        // The cats' boxes, not the room: a small share of the picture a frame.
        EXPECT_LT(double(counts.pixels) / double(std::max<int64_t>(1, counts.partial)), 0.15 * 540 * 960);
    }
}

}  // namespace
}  // namespace pawvilla
