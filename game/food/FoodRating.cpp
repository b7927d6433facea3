/*
 * Shows a food's score as a row of star images. buildStars replaces the images and ends with
 * setScore, which picks each picture through starFill. The score is kept in score_, so a rebuilt
 * row shows the last score given.
 */
#include "game/food/FoodRating.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"

namespace pawvilla {

StarFill FoodRating::starFill(int star, float score) {
    // For a score of 3.2, star 3 is full, star 4 misses 0.8 and is half, and star 5 misses 1.8 and
    // is empty.
    const float missing = float(star) - score;
    if (missing <= 0) return StarFill::Full;
    if (missing < 1) return StarFill::Half;
    return StarFill::Empty;
}

void FoodRating::setScore(float score) {
    score_ = score;
    Engine* e = Engine::instance();
    for (size_t i = 0; i < stars.size(); ++i) {
        Image* star = stars[i].get();
        if (!star) continue;
        const StarFill fill = starFill(int(i) + 1, score);
        const std::string& path = fill == StarFill::Full   ? fullStar
                                  : fill == StarFill::Half ? halfStar
                                                           : emptyStar;
        if (e) star->setSprite(e->resources().findSprite(path));
    }
}

void FoodRating::buildStars(int count) {
    for (auto& s : stars)
        if (Image* img = s.get()) img->node().destroy();
    stars.clear();
    const float step = count > 0 ? 1.0f / float(count) : 1.0f;
    for (int i = 0; i < count; ++i) {
        Node& n = node().createChild("Star" + std::to_string(i + 1));
        // Each star takes an equal share of the width: with five, the second spans 0.2 to 0.4.
        n.setAnchors({step * float(i), 0}, {step * float(i + 1), 1});
        n.setSizeDelta({0, 0});
        n.setPosition({0, 0});
        Image& img = n.addComponent<Image>();
        img.setRaycastTarget(false);
        img.setPreserveAspect(true);
        stars.emplace_back(&img);
    }
    setScore(score_);
}

}  // namespace pawvilla
