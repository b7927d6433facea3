/*
 * Checks a food score's stars twice: first as plain arithmetic, by asking the fill rule about each
 * star index in turn, then on a component that builds star images in a test engine and reports the
 * name of the picture each one shows. The second test writes its own small picture files, so it
 * needs no shipped assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "game/food/FoodRating.h"
#include "tests/support/TempDir.h"
#include "tests/support/engine/EngineTestKit.h"

namespace pawvilla {
namespace {

struct StarCase {
    float score;
    const char* expected;  // one letter per star: F full, H half, E empty
};

std::string row(float score) {
    std::string out;
    // Star indices start at 1: for 2.5, stars 1 and 2 are full, 3 is half and the rest empty,
    // giving FFHEE.
    for (int i = 1; i <= 5; ++i) {
        StarFill f = FoodRating::starFill(i, score);
        out += f == StarFill::Full ? 'F' : f == StarFill::Half ? 'H' : 'E';
    }
    return out;
}

TEST(FoodRating, StarsFollowTheScore) {
    // Fractions are not rounded to the nearest half: 3.01 already half fills the fourth star, and
    // 4.99 still leaves the fifth at half.
    const StarCase cases[] = {
        {0, "EEEEE"},     {0.5f, "HEEEE"},  {1, "FEEEE"}, {2.5f, "FFHEE"}, {3, "FFFEE"},
        {3.01f, "FFFHE"}, {4.99f, "FFFFH"}, {5, "FFFFF"}, {7, "FFFFF"},    {-1, "EEEEE"},
    };
    for (const auto& c : cases) EXPECT_EQ(row(c.score), c.expected) << "score " << c.score;
}

TEST(FoodRating, BuiltStarsShowTheirPictures) {
    TempDir assets;
    for (const char* name : {"full", "half", "empty"})
        writePngHeaderFile(std::filesystem::path(assets.path()) / "Stars" / (std::string(name) + ".png"), 8,
                           8);
    TestEngine te(assets.path());
    Scene& scene = te.openScene();
    FoodRating& rating = scene.root().createChild("Rating").addComponent<FoodRating>();
    rating.fullStar = "Stars/full";
    rating.halfStar = "Stars/half";
    rating.emptyStar = "Stars/empty";
    rating.buildStars(4);
    rating.setScore(2.5f);

    std::vector<std::string> shown;
    for (auto& s : rating.stars) shown.push_back(s->hasSprite() ? s->sprite()->name : "-");
    EXPECT_EQ(shown, (std::vector<std::string>{"full", "full", "half", "empty"}));

    // A new score repaints the same stars.
    rating.setScore(4);
    for (auto& s : rating.stars) EXPECT_EQ(s->sprite()->name, "full");
}

}  // namespace
}  // namespace pawvilla
