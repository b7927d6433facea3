#pragma once
// The cat gallery ("CatsGalleryScene") and the cat profile ("CatDetailsScene"). The gallery
// lists every cat of the roster as paged cards, in the order the player met them; a cat never
// met is a silhouette called "???". A met cat's card opens its profile: portrait, name,
// temperament and sociability with their bars, story, the signature gift once it is the
// player's, and the way to the cat's own photos.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Button;
class Cat;
class Image;
class Node;
class PageSnapper;
class ProgressBar;
class Text;
class CatImage;

// Every roster cat: by first visit (never met: last), met before unmet, then by localised name.
std::vector<std::shared_ptr<Cat>> getSortedCats();
std::vector<std::shared_ptr<Cat>> getSortedCats(const std::vector<std::shared_ptr<Cat>>& cats);

// One card of the gallery.
class CatGalleryItem : public Component {
public:
    Ref<Text> name;
    Ref<CatImage> photo;
    Ref<Image> frame;
    std::shared_ptr<Cat> cat;
    bool familiar = false;

    void setCat(std::shared_ptr<Cat> cat);
    // A met cat opens its profile (the gallery stays in the way back); an unmet one does nothing.
    void open();
    void awake() override;

private:
    Subscription click_;
};

// The gallery: one card per cat on pages of six.
class CatsRenderer : public Component {
public:
    static constexpr int kCardsOnPage = 6;
    Ref<PageSnapper> pager;
    Ref<Node> pagesContent;
    Ref<Text> metLabel;

    // One card per cat, in gallery order, on as many pages as they need.
    void fillCards();
    void start() override;
    void onDestroy() override;

private:
    Subscription pageChanged_;
};

// The profile page.
class Profile : public Component {
public:
    Ref<Node> celebration;
    Ref<CatImage> photo;
    Ref<Image> giftItem;
    Ref<Node> giftBox;
    Ref<Text> catName;
    Ref<Text> temperament;
    Ref<Text> sociability;
    Ref<Text> story;
    Ref<ProgressBar> temperamentBar;
    Ref<ProgressBar> sociabilityBar;
    Ref<Button> album;

    // The temperament bar's fill for a temperament.
    static float temperamentValue(int temperament);

    // Fills the page from CatProfile's cat (nothing when none is set).
    void fill();
    void start() override;
    void update(float dt) override;

private:
    Subscription albumClick_;
    float time_ = 0;
};

// The screens of the two scenes (the scene services are the caller's).
void buildGalleryScene(Node& root);
void buildProfileScene(Node& root);
// Puts the gallery button into every room as it is built.
void registerGallery();

}  // namespace pawvilla
