// The gallery's order and cards, and the profile page: its bars, its gift and its celebration.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ProgressBar.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/catview/CatProfile.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/gallery/Gallery.h"
#include "tests/photos/PhotoFixture.h"

namespace pawvilla {
namespace {

// A cat with nothing but its id. Its name, visits and first date are looked up by that id, so the
// test sets them outside the cat.
std::shared_ptr<Cat> cat(int id) {
    auto c = std::make_shared<Cat>();
    c->id = id;
    return c;
}

TEST(GalleryOrder, FirstMetFirstThenCountedWithoutADateThenTheUnmetByName) {
    TestPlatform tp;
    const DateTime day = DateTime::fromYmd(2026, 12, 20, 0, 0, 0, DateTimeKind::Local);
    struct Entry {
        int id;
        const char* name;
        int visits;
        std::optional<DateTime> first;
    } entries[] = {
        {1, "Zed", 0, std::nullopt},
        {2, "Mia", 3, day + TimeSpan::fromHours(15)},
        {3, "Abby", 0, std::nullopt},
        {4, "Olly", 2, day + TimeSpan::fromHours(9)},  // the same day, earlier
        {5, "Bean", 1, std::nullopt},                  // counted, never dated
        {6, "Kit", 1, day - TimeSpan::fromDays(3)},
    };
    std::vector<std::shared_ptr<Cat>> cats;
    for (const Entry& e : entries) {
        tp.localization->set("CatNames_" + std::to_string(e.id), e.name);
        // Zero visits and missing dates are not written at all, so an unmet cat has no record, as
        // in a new game.
        if (e.visits) GameState::setVisitsForCat(e.id, e.visits);
        if (e.first) GameState::setFirstVisitDate(e.id, *e.first);
        cats.push_back(cat(e.id));
    }
    std::vector<int> order;
    for (const auto& c : getSortedCats(cats)) order.push_back(c->id);
    // Kit came on the 17th, Olly on the 20th at nine and Mia that day at fifteen, which gives 6,
    // 4, 2. Bean has a visit but no date and follows as 5. Abby and Zed were never met and go by
    // name, so 3 comes before 1, against the order of their ids.
    EXPECT_EQ(order, (std::vector<int>{6, 4, 2, 5, 3, 1}));
}

class GalleryTest : public PhotoTest {
protected:
    // Shows a scene and plays until it is the current one, for at most 200 frames. If the scene is
    // already current the wait ends at once, so a test that wants a page built anew goes to
    // another scene in between.
    void open(const char* scene) {
        GameState::showScene(scene, true, false);
        for (int i = 0; i < 200 && engine->currentSceneName() != scene; ++i) frames(1);
        frames(3);
    }
    // The fill of a row's bar, or -1 if the row or its bar is missing, so that a missing bar is
    // not taken for an empty one at 0.
    float bar(const std::string& row) const {
        Node* n = find(row + "/Bar");
        ProgressBar* b = n ? n->getComponent<ProgressBar>() : nullptr;
        return b ? b->value() : -1;
    }
    // The first cat of the roster with this temperament, or null. With minigameGift false the gift
    // does not matter; with true the cat must have one from a minigame.
    std::shared_ptr<Cat> rosterCat(Temperament t, bool minigameGift) const {
        for (const auto& c : GameState::getAllCats())
            if (c->temperament == t && (!minigameGift || !c->gift_minigame.empty())) return c;
        return nullptr;
    }
};

TEST_F(GalleryTest, CardsShowMetCatsAndSilhouettesForTheRest) {
    openHouse();
    const auto& all = GameState::getAllCats();
    ASSERT_GE(all.size(), 2u);
    // The second of the roster, so that its place at the front of the gallery can only come from
    // having been met.
    const auto met = all[1];
    GameState::setVisitsForCat(met->id, 2);
    GameState::setFirstVisitDate(met->id, tp.clock->now() - TimeSpan::fromDays(10));
    open(SceneNames::catsGallery);
    ASSERT_EQ(engine->currentSceneName(), SceneNames::catsGallery);
    Node* first = find("page0")->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "CatCard_" + std::to_string(met->id)) << "the one met comes first";
    // Reads the name on a card by cat id. It does not check for null, so the card has to be on a
    // page that exists.
    auto nameOf = [&](int id) {
        return find("CatCard_" + std::to_string(id) + "/Name")->getComponent<Text>()->text();
    };
    EXPECT_EQ(nameOf(met->id), met->getName());
    // A cat never met on the first page: a silhouette without a name, and its card does nothing.
    CatGalleryItem* unmet = nullptr;
    // The last unmet card of the page is kept; which one it is does not matter.
    for (const auto& child : find("page0")->children())
        if (auto* item = child->getComponent<CatGalleryItem>(); item && !item->familiar) unmet = item;
    ASSERT_NE(unmet, nullptr);
    EXPECT_EQ(nameOf(unmet->cat->id), tp.localization->text("Gallery_Unknown"));
    EXPECT_FALSE(unmet->photo->isCatFamiliar());
    // Delivered only says that the tap reached the card. That nothing came of it shows in the
    // scene staying the same three frames later.
    ASSERT_EQ(engine->tapNode(unmet->node().name()), Engine::TapResult::Delivered);
    frames(3);
    EXPECT_EQ(engine->currentSceneName(), SceneNames::catsGallery);
    ASSERT_EQ(engine->tapNode("CatCard_" + std::to_string(met->id)), Engine::TapResult::Delivered);
    frames(5);
    EXPECT_EQ(engine->currentSceneName(), SceneNames::catDetails);
    EXPECT_EQ(find("CatName")->getComponent<Text>()->text(), met->getName());
}

TEST_F(GalleryTest, TheProfileShowsBarsStoryAndTheGiftOnlyOnceWon) {
    openHouse();
    const auto choleric = rosterCat(Temperament::Choleric, false);
    ASSERT_NE(choleric, nullptr);
    // The profile takes its cat from this static, so it is set before the scene opens.
    CatProfile::cat() = choleric;
    open(SceneNames::catDetails);
    EXPECT_FLOAT_EQ(bar("TemperamentRow"), 0.0f) << "a choleric cat's bar is empty";
    // The bar is measured against the most sociable cat of the roster: 3 with a largest value of 4
    // would fill it to 0.75. The casts keep the division from dropping the fraction.
    int largest = 0;
    for (const auto& c : GameState::getAllCats()) largest = std::max(largest, c->sociability);
    EXPECT_FLOAT_EQ(bar("SociabilityRow"), float(choleric->sociability) / float(largest));
    EXPECT_EQ(find("SociabilityRow/Value")->getComponent<Text>()->text(),
              std::to_string(choleric->sociability));
    EXPECT_EQ(find("Story")->getComponent<Text>()->text(), choleric->getStory());
    EXPECT_EQ(find("Celebration"), nullptr) << "no celebration unless a minigame just ended";

    // A minigame's gift: brought is not enough, won is.
    std::shared_ptr<Cat> giver;
    // Both are needed: a gift tied to a minigame and an item that exists for it.
    for (const auto& c : GameState::getAllCats())
        if (!c->gift_minigame.empty() && c->getGiftItem()) giver = c;
    ASSERT_NE(giver, nullptr);
    GameState::setGiftStatus(giver->getGiftId(), GameState::GiftStatus::Brought);
    CatProfile::cat() = giver;
    // The flag survives the detour through the album and is used up by the profile that shows the
    // celebration.
    CatProfile::showAnimation() = true;
    open(SceneNames::album);
    open(SceneNames::catDetails);
    EXPECT_FALSE(active("Gift"));
    EXPECT_NE(find("Celebration"), nullptr);
    EXPECT_FLOAT_EQ(bar("TemperamentRow"), Profile::temperamentValue(int(giver->temperament)));

    GameState::setGiftStatus(giver->getGiftId(), GameState::GiftStatus::Received);
    open(SceneNames::album);
    open(SceneNames::catDetails);
    EXPECT_TRUE(active("Gift"));
    // The test does not clear the flag itself, so this visit proves that the one before did.
    EXPECT_EQ(find("Celebration"), nullptr) << "the celebration shows once";

    // The album button opens this cat's photos.
    ASSERT_EQ(engine->tapNode("CatAlbumButton"), Engine::TapResult::Delivered);
    frames(5);
    EXPECT_EQ(engine->currentSceneName(), SceneNames::album);
}

}  // namespace
}  // namespace pawvilla
