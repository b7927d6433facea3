// The rating view's stars: full stars first, then the one star that shows the rest in quarters.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Node.h"
#include "game/rating/RatingView.h"

namespace pawvilla {
namespace {

TEST(RatingViewStars, WholeStarsThenTheFractionInQuarters) {
    Node row("Stars");
    RatingView& view = row.addComponent<RatingView>();
    for (int i = 0; i < 5; ++i) view.stars.emplace_back(&row.createChild("Star").addComponent<Image>());
    struct Case {
        float rating;
        std::vector<int> states;
    } cases[] = {
        {0, {0, 0, 0, 0, 0}},     {0.5f, {4, 0, 0, 0, 0}}, {1, {8, 0, 0, 0, 0}}, {2.75f, {8, 8, 6, 0, 0}},
        {3.25f, {8, 8, 8, 2, 0}}, {5, {8, 8, 8, 8, 8}},    {7, {8, 8, 8, 8, 8}}, {-1, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        view.setRating(c.rating);
        EXPECT_EQ(view.shownStates(), c.states) << c.rating;
        EXPECT_TRUE(view.animationFinished);
    }
}

}  // namespace
}  // namespace pawvilla
