// How a cat looks and what a tap on it does: hats by pose, the actor's disguise, cards of cats
// met and not met.
#include <optional>

#include "engine/Scene.h"
#include "game/cats/Cat.h"
#include "game/catview/CatProfile.h"
#include "game/catview/HatPositionFixes.h"
#include "tests/catview/CatViewFixture.h"

namespace pawvilla {
namespace {

// Goes through the fix table from both sides: poses seated on the cell and, in the last case, the
// portrait on a card. Antlers and Santa hat land at different spots for the same pose, so a fix
// belongs to the pair of pose and hat, not to the pose alone.
TEST_F(CatViewTest, HatsSitWhereThePoseHasAFixAndNowhereElse) {
    openHouse();
    struct Case {
        const char* animation;  // "" for a card showing the portrait
        const char* hat;
        std::optional<Vec2> at;  // none: no hat shown
    };
    const Case cases[] = {
        {"Animation_1", "SantaHat", Vec2{25, 71.6f}},
        {"Animation_1", "AntlersHatMerged", Vec2{0, 89.2f}},
        {"Animation_3", "AntlersHatMerged", Vec2{35, 36.4f}},
        {"Animation_3", "SantaHat", Vec2{58.1f, 17.2f}},
        {"Animation_8", "SantaHat", std::nullopt},
        {"Animation_1", "", std::nullopt},
        {"", "SantaHat", Vec2{25, 71.6f}},
    };
    // The card case stays last: by then the earlier arrivals have recorded visits of Tabby, so the
    // card shows the portrait and not the silhouette of a cat never met.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " + " + c.hat);
        CatImage* v = nullptr;
        if (*c.animation) {
            arrive(kTabby, c.animation, 10, c.hat);
            // Fetched again for each case, because a new arrival sends the previous cat away
            // together with its view.
            v = view();
        } else {
            Node& card = engine->currentScene()->root().createChild("Card");
            v = &CatImage::create(card);
            v->setCat(GameState::getCatById(kTabby), nullptr, nullptr, false);
            v->setHat(CatOnCell::hatPicture(c.hat));
        }
        ASSERT_NE(v, nullptr);
        Image* hat = v->hatPart.get();
        ASSERT_NE(hat, nullptr);
        if (c.at) {
            EXPECT_EQ(shown(hat), c.hat);
            EXPECT_NEAR(hat->node().position().x, c.at->x, 1e-4);
            EXPECT_NEAR(hat->node().position().y, c.at->y, 1e-4);
            // The hat keeps its picture's own size, here 190 x 150 for SantaHat as written by the
            // fixture; a fix moves the hat but does not scale it.
            EXPECT_EQ(hat->node().size(),
                      (Vec2{float(hat->sprite()->width()), float(hat->sprite()->height())}));
        } else {
            EXPECT_EQ(shown(hat), "");
            EXPECT_EQ(hat->node().position(), (Vec2{0, 0}));
        }
    }
    // The table holds sixteen fixes and only for the poses 1 to 7 and the portrait.
    EXPECT_EQ(HatPositionFixes::table().size(), 16u);
    EXPECT_FALSE(HatPositionFixes::find("Animation_8", "SantaHat"));
}

TEST_F(CatViewTest, TappingTheDisguisedActorUnmasksItOnceThenOpensItsProfile) {
    openHouse();
    // A borrowed cat other than the actor, plus a borrowed pose, makes record() store the visit as
    // not caught, which is what the disguise depends on.
    CatVisit v = record(kActor, "Animation_1", 20, "", kTabby, "Animation_9");
    ASSERT_FALSE(v.showRealCat());
    seatVisit(v, 20 * 60, false, now());
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isImitationShown());
    EXPECT_EQ(view()->getAnimationName(), "Animation_9");
    // The borrowed pose is 200 wide: the disguised actor stands lower.
    EXPECT_EQ(view()->node().position().y, CatImage::kActorOffsetY);

    engine->tapAt(view()->getImageRect().center());
    frames(1);
    EXPECT_FALSE(view()->isImitationShown());
    EXPECT_EQ(view()->getAnimationName(), "Animation_1");
    // Stan's own sheet is 220 wide, so the lowering that came with the 200 wide pose must be gone.
    EXPECT_EQ(view()->node().position().y, 0);
    EXPECT_EQ(GameState::getCounter(CatImage::kActorCaughtCounter), 1);
    // Unmasking changes the stored visit and does not end it: there is still one visit, now marked
    // caught.
    const auto visits = GameState::getAllCatVisits(now());
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_TRUE(visits[0].caught);
    EXPECT_EQ(engine->pendingSceneName(), "");

    engine->tapAt(view()->getImageRect().center());
    // The counter stays at 1, since a tap on an actor already unmasked is an ordinary tap that
    // leads to the profile.
    EXPECT_EQ(GameState::getCounter(CatImage::kActorCaughtCounter), 1);
    EXPECT_EQ(engine->pendingSceneName(), CatProfile::kSceneName);
    ASSERT_TRUE(CatProfile::cat());
    EXPECT_EQ(CatProfile::cat()->id, kActor);
}

// One card is filled twice with the same cat, before and after its first visit, so the recorded
// visit is all that differs.
TEST_F(CatViewTest, ACardShowsASilhouetteForACatNeverMetAndIgnoresTaps) {
    openHouse();
    Node& card = engine->currentScene()->root().createChild("Card");
    CatImage& v = CatImage::create(card);
    v.setCat(GameState::getCatById(kTabby), nullptr, nullptr, false);
    EXPECT_FALSE(v.isCatFamiliar());
    EXPECT_EQ(shown(v.staticPart.get()), "silhouette");
    engine->tapAt(v.getImageRect().center());
    EXPECT_EQ(engine->pendingSceneName(), "");

    // This only stores a visit and seats nobody. The card is then given the cat again, so that it
    // is filled with the visit already known.
    record(kTabby, "Animation_1", 5);
    v.setCat(GameState::getCatById(kTabby), nullptr, nullptr, false);
    EXPECT_TRUE(v.isCatFamiliar());
    EXPECT_EQ(shown(v.staticPart.get()), "default");
    EXPECT_FALSE(v.isPlaying());
    engine->tapAt(v.getImageRect().center());
    EXPECT_EQ(engine->pendingSceneName(), CatProfile::kSceneName);
}

TEST_F(CatViewTest, AViewThatIsNotActivatedTakesNoTaps) {
    openHouse();
    // The visit is needed for the test to mean anything: a card of a cat never met ignores taps
    // anyway, whatever its activated flag says.
    record(kTabby, "Animation_1", 5);
    Node& card = engine->currentScene()->root().createChild("Card");
    CatImage& v = CatImage::create(card);
    // Cleared before setCat(), so the flag is already down when the card is filled and its raycast
    // target is checked.
    v.activated = false;
    v.setCat(GameState::getCatById(kTabby), nullptr, nullptr, false);
    EXPECT_FALSE(v.staticPart->raycastTarget());
    engine->tapAt(v.getImageRect().center());
    EXPECT_EQ(engine->pendingSceneName(), "");
}

}  // namespace
}  // namespace pawvilla
