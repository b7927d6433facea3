#pragma once
// The row of stars a food card shows for the food's quality (its score). Star i, counted from 1,
// is full when the score reaches i, half when the score falls short of i by less than one, and
// empty otherwise.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Image;

enum class StarFill { Empty, Half, Full };

class FoodRating : public Component {
public:
    // The star images, first star first.
    std::vector<Ref<Image>> stars;
    std::string fullStar = "Images/Service/star_full";
    std::string halfStar = "Images/Service/star_half";
    std::string emptyStar = "Images/Service/star_empty";

    static StarFill starFill(int star, float score);

    // Shows `score` on the stars.
    void setScore(float score);
    float score() const { return score_; }

    // Builds `count` star images side by side across the node.
    void buildStars(int count);

private:
    float score_ = 0;
};

}  // namespace pawvilla
