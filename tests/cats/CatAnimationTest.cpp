/*
 * Checks how a cat's animation is assembled from named pictures and timed. takeSheet splits a
 * sheet by picture name into a still pose, back frames and patch frames, and prepare then lets
 * certain animations rearrange their frames. create chooses the class from the animation name, and
 * build does the same work from a resource folder or a single picture. The frame tests hand over
 * sprites that have nothing but a name, so files are needed just for build.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "game/cats/CatAnimation.h"
#include "tests/cats/CatsFixture.h"

namespace pawvilla {
namespace {

SpriteRef picture(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

std::vector<SpriteRef> pictures(std::initializer_list<const char*> names) {
    std::vector<SpriteRef> out;
    for (const char* n : names) out.push_back(picture(n));
    return out;
}

std::vector<std::string> names(const std::vector<SpriteRef>& frames) {
    std::vector<std::string> out;
    for (const auto& f : frames) out.push_back(f->name);
    return out;
}

using Names = std::vector<std::string>;

TEST(CatAnimationFrames, SheetPicturesSplitIntoStillPoseAndNumberedFrames) {
    CatAnimation a;
    // Back_10 is given before Back_2, and text order would keep it there; the number after the
    // underscore has to decide.
    a.takeSheet(pictures({"Static", "Back_10", "Back_2", "Patch_1"}));

    ASSERT_TRUE(a.staticSprite);
    EXPECT_EQ(a.staticSprite->name, "Static");
    EXPECT_EQ(names(a.framesBack), (Names{"Back_2", "Back_10"}));
    EXPECT_EQ(names(a.framesPatch), (Names{"Patch_1"}));
    // The two back frames set the count; the patch frame is not added to make 3.
    EXPECT_EQ(a.getFramesCount(), 2) << "back frames count when there are any";
    EXPECT_TRUE(a.hasBackAnimation());
    EXPECT_TRUE(a.hasPatchAnimation());
}

TEST(CatAnimationFrames, FrameOrderComparesNamesThenNumbers) {
    auto sheet =
        pictures({"Patch_3", "Back_1", "Patch_12", "Back_x", "Back", "Patch_1", "Back_11", "Back_9"});
    // Frames are grouped by name first, so Back and Back_x follow Back_11 but still come before
    // the first Patch.
    CatAnimation::orderFrames(sheet);
    EXPECT_EQ(names(sheet),
              (Names{"Back_1", "Back_9", "Back_11", "Back", "Back_x", "Patch_1", "Patch_3", "Patch_12"}))
        << "a name without a number (never drawn so) goes after the numbered ones";
}

TEST(CatAnimationFrames, OnlyTheFirstStaticPictureIsTheStillPose) {
    CatAnimation a;
    a.takeSheet(pictures({"Patch_2", "Static_b", "Static_a", "Patch_1"}));
    // The order of the sheet decides here, not the name, or Static_a would win. The second still
    // picture is dropped and joins neither frame list.
    EXPECT_EQ(a.staticSprite->name, "Static_b");
    EXPECT_TRUE(a.framesBack.empty());
    EXPECT_EQ(names(a.framesPatch), (Names{"Patch_1", "Patch_2"}));
    EXPECT_EQ(a.getFramesCount(), 2) << "front frames count without back frames";
}

TEST(CatAnimationFrames, KissyPlaysForwardThenBack) {
    auto kissy = CatAnimation::create("Animation_Kissy_1");
    kissy->takeSheet(pictures({"Static", "Patch_1", "Patch_2", "Patch_3", "Patch_4"}));

    kissy->prepare();
    EXPECT_EQ(names(kissy->framesPatch),
              (Names{"Patch_1", "Patch_2", "Patch_3", "Patch_4", "Patch_4", "Patch_3", "Patch_2"}));
    kissy->prepare();  // a view showing it again
    // Seven is the four frames forward plus 4, 3 and 2 on the way back, without Patch_1. The
    // second prepare must not extend the list again.
    EXPECT_EQ(kissy->getFramesCount(), 7);
}

TEST(CatAnimationFrames, BunnyKicksRepeatTheThirdBackFrameOnce) {
    auto kicks = CatAnimation::create("Animation_107");
    kicks->takeSheet(pictures({"Static", "Back_1", "Back_2", "Back_3"}));

    kicks->prepare();
    kicks->prepare();
    // Three frames become four by doubling the third. Preparing twice must not add a fifth.
    EXPECT_EQ(names(kicks->framesBack), (Names{"Back_1", "Back_2", "Back_3", "Back_3"}));
}

TEST(CatAnimationFrames, ReorderingClassesLeaveShortSheetsAlone) {
    auto kissy = CatAnimation::create("Animation_Kissy_1");
    kissy->takeSheet(pictures({"Patch_1", "Patch_2"}));
    kissy->prepare();
    // With two frames the way back holds the last one alone, so the list grows from 2 to 3.
    EXPECT_EQ(names(kissy->framesPatch), (Names{"Patch_1", "Patch_2", "Patch_2"}));

    auto kicks = CatAnimation::create("Animation_107");
    kicks->takeSheet(pictures({"Back_1", "Back_2"}));
    kicks->prepare();
    // There is no third back frame to repeat, so the sheet keeps its two.
    EXPECT_EQ(kicks->getFramesCount(), 2);
}

TEST(CatAnimationFrames, OwnTimings) {
    struct Case {
        const char* animation;
        // The position in the list is the frame index passed to the animation: Animation_104 holds
        // frames 1 and 6 for 0.45 seconds, three times its usual 0.15.
        std::vector<double> delays;  // frames 0, 1, 2, ...
    };
    const Case cases[] = {
        {"Animation_1", {0.15, 0.15, 0.15, 0.15}},
        {"Animation_104", {0.15, 0.45, 0.15, 0.15, 0.15, 0.15, 0.45}},
        {"Animation_106", {0.15, 0.15, 0.15, 0.45, 0.15}},
        {"Animation_107", {0.2, 0.2, 0.2, 0.2}},
        {"Animation_Disco_1", {0.1, 0.1, 0.1}},
        {"Animation_Kissy_1", {0.15, 0.15, 0.15}},
    };
    for (const auto& c : cases) {
        auto a = CatAnimation::create(c.animation);
        EXPECT_EQ(a->animationName, c.animation);
        for (size_t f = 0; f < c.delays.size(); ++f)
            EXPECT_DOUBLE_EQ(a->getSecondsDelayBetweenFrames(int(f)), c.delays[f])
                << c.animation << " frame " << f;
    }
    EXPECT_TRUE(CatAnimation::hasOwnClass("Animation_106"));
    // A name without a class of its own is still usable, as the build of Animation_2 below shows.
    EXPECT_FALSE(CatAnimation::hasOwnClass("Animation_2"));
}

// Adds the temporary asset folder from CatsTest, which the frame tests above do without.
class CatAnimationBuild : public CatsTest {};

TEST_F(CatAnimationBuild, BuildsFromAFolderOrASinglePicture) {
    for (const char* f : {"Static", "Back_1", "Back_2", "Patch_1", "Patch_2"})
        writePngHeaderFile(assets.file(std::string("Images/Cats/Tabby/Animation_2/") + f + ".png"), 220, 280);
    writePngHeaderFile(assets.file("Images/Cats/Tabby/Animation_9.png"), 220, 280);
    // Made after the pictures are written, so it does not matter whether it looks at the folder at
    // once or later.
    Resources resources(assets.path());

    auto sheet = CatAnimation::build(resources, "Tabby", "Animation_2");
    EXPECT_EQ(sheet->animationName, "Animation_2");
    ASSERT_TRUE(sheet->staticSprite);
    // Paths are relative to the asset root and carry no file extension.
    EXPECT_EQ(sheet->staticSprite->path, "Images/Cats/Tabby/Animation_2/Static");
    EXPECT_EQ(names(sheet->framesBack), (Names{"Back_1", "Back_2"}));
    EXPECT_EQ(names(sheet->framesPatch), (Names{"Patch_1", "Patch_2"}));

    // A lone picture serves as the still pose, so the result has no animation yet is not empty.
    auto still = CatAnimation::build(resources, "Tabby", "Animation_9");
    ASSERT_TRUE(still->staticSprite);
    EXPECT_FALSE(still->hasAnimation());
    EXPECT_FALSE(still->isEmpty());

    // With neither folder nor picture the result is an empty animation and not a null pointer, so
    // isEmpty is the test for missing art.
    auto missing = CatAnimation::build(resources, "Tabby", "Animation_5");
    EXPECT_TRUE(missing->isEmpty());
}

}  // namespace
}  // namespace pawvilla
