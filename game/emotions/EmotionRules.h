#pragma once
// The rules of the cats' emotions, apart from the scene: which emotions a cat may show, today's
// wish list, which cat gets the next cloud, and who shows love when a wish comes true.
//
// An emotion is "Sleep", "Love", a best bowl's id (a wish for that food) or a shop item's id (a
// wish for that item).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/data/SavedCatEmotion.h"

namespace pawvilla {

class Random;

namespace emotions {

inline constexpr char kSleep[] = "Sleep";
inline constexpr char kLove[] = "Love";
inline constexpr char kBowl3[] = "Bowl3";
inline constexpr char kBowl4[] = "Bowl4";
// Cats with ids from here on are special guests: they show no emotions.
inline constexpr int32_t kFirstGuestId = 1000;

bool isSleepingAnimation(const std::string& animation);
bool isBestBowl(const std::string& goodsId);
// Where the cat's head is from its view, per animation; zero for one not in the table.
Vec2 headPosition(const std::string& animation);
// The picture offset and scale of a wished item that needs one.
struct PositionAndScaling {
    Vec2 centerPosition;
    float scaling = 1;
};
std::optional<PositionAndScaling> emotionFix(const std::string& itemId);

// The hours between the first and the last of today's returns to the game (0 with fewer than two).
double hoursPlayedToday(const std::vector<DateTime>& todaysVisits);

// What a cat may show: "Sleep" while it sleeps; a wish for best food (`drawnBowl`) while it is
// awake and the level serves none; "Love" after five hours of play today or with best food
// served; and one of today's wishes.
std::vector<std::string> emotionOptions(bool sleeping, bool bestFoodServed, double hoursToday,
                                        const std::string& drawnBowl,
                                        const std::vector<std::string>& wishList, Random& random);

// Today's wish list of at most `size` items: the gold items of the shop not bought yet, filled up
// with bought ones that are not placed, in random order.
std::vector<std::string> buildWishList(std::vector<std::string> notBought,
                                       std::vector<std::string> boughtUnplaced, int size, Random& random);

// The cat to get the next cloud among `cats` (visiting, awake or not, with no cloud showing):
// those without an emotion first, then the one with fewest clouds so far.
std::optional<int32_t> chooseCat(const std::vector<int32_t>& cats, const std::vector<SavedCatEmotion>& saved,
                                 const std::map<int32_t, int32_t>& impressions);

// The love cascade after `goods` was placed or refilled. `cats`: the visiting ordinary cats with
// whether each sleeps. Returns the cats that show love (none: nothing pleased anyone) and
// updates `saved`. `boughtToday` is the day's count of wished items bought, raised here when
// `goods` is an item.
struct VisitingCat {
    int32_t id = 0;
    bool sleeping = false;
};
std::vector<int32_t> loveCascade(std::vector<SavedCatEmotion>& saved, const std::vector<VisitingCat>& cats,
                                 const std::string& goods, int& boughtToday, int cap);

}  // namespace emotions
}  // namespace pawvilla
