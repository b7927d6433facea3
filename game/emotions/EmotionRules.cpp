/*
 * Works out the cats' emotions from the arguments it is given and keeps no state between calls;
 * its tables are constants. The list that buildWishList makes is the kind emotionOptions draws a
 * wish from, with chance coming from the caller's Random in both. The saved emotions tie the rest
 * together: chooseCat puts cats without an entry first, and loveCascade turns granted wishes in
 * that same list into love. Head positions, sleeping poses and picture corrections are looked up
 * by exact name.
 */
#include "game/emotions/EmotionRules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Random.h"

namespace pawvilla::emotions {
namespace {

struct Head {
    const char* animation;
    float x, y;
};

// Measured on each animation's still pose: where a thought bubble starts from.
constexpr Head kHeads[] = {
    {"default", -15, 70},
    {"Animation_1", -15, 70},
    {"Animation_2", -7, 70},
    {"Animation_3", -21, 12},
    {"Animation_4", 15, 12},
    {"Animation_5", -15, 11},
    {"Animation_6", -15, 0},
    {"Animation_7", -15, 0},
    {"Animation_8", -8, 70},
    {"Animation_9", -23, 70},
    {"Animation_10", -13, 70},
    {"Animation_103", -10, -22},
    {"Animation_104", -15, 100},
    {"Animation_105", 58, 13},
    {"Animation_106", -10, 97},
    {"Animation_107", -42, -27},
    {"Animation_Felicia_1", -16, 67},
    {"Animation_Kissy_1", -10, 110},
    {"Animation_Alfy_1", 14, 81},
    {"Animation_Jojo_1", 0, 70},
    {"Animation_Pato_1", 100, 100},
    {"Animation_Yvette_1", -12, 20},
    {"Animation_Captain_1", 87, 60},
    {"Animation_Meowmoto_1", -20, 75},
    {"Animation_Roxy_1", 1, 78},
    {"Animation_Smokey_1", -8, 85},
    {"Animation_Sorbet_1", 8, 60},
    {"Animation_MorningCat_1", 32, 55},
    {"Animation_Stan_1", 8, 79},
    {"Animation_Mana_1", -15, 98},
    {"Animation_Eve_1", -12, 55},
    {"Animation_MrChance_1", 62, 60},
    {"Animation_Mei_1", -13, 55},
    {"Animation_Catch_1", 14, 60},
    {"Animation_Flipper_1", -50, 60},
    {"Animation_Dipper_1", -50, 60},
};

// Names are compared whole and with case, so a new sleeping pose counts as awake until it is
// listed here.
constexpr const char* kSleeping[] = {"Animation_3", "Animation_4", "Animation_6", "Animation_7",
                                     "Animation_Yvette_1"};

struct Fix {
    const char* item;
    float x, y, scale;
};

// Items whose shop picture sits badly in the bubble at the plain size.
constexpr Fix kFixes[] = {
    {"S_LotusBed1", -3, 18, 1.29f},  {"S_SquarePillow4", 0, 48, 1.57f}, {"S_RoundCushion2", 0, 34, 1.57f},
    {"L_BarrelBed1", 0, 28, 1.48f},  {"S_MouseBox", 0, 37, 1.57f},      {"S_CircleBallToy", -9, 37, 1.57f},
    {"S_UFO2", 0, 30, 1.38f},        {"S_CatHeadBed1", -4, 8, 1.29f},   {"S_Ramen1", 0, 18, 1.29f},
    {"S_CupNoodle1", -7, 18, 1.29f}, {"L_HotDogBed", 0, 38, 1.29f},     {"S_BananaBed1", 0, 25, 1.29f},
    {"L_Pyramids1", 0, 8, 1},        {"L_OrnateBed1", 0, 28, 1.38f},    {"L_OrnateBed2", 0, 22, 1.29f},
};

}  // namespace

bool isSleepingAnimation(const std::string& animation) {
    return std::any_of(std::begin(kSleeping), std::end(kSleeping),
                       [&](const char* a) { return animation == a; });
}

// loveCascade treats whatever fails this test as a shop item and counts it towards the day's
// purchases, so another best bowl has to be added here too.
bool isBestBowl(const std::string& goodsId) {
    return goodsId == kBowl3 || goodsId == kBowl4;
}

Vec2 headPosition(const std::string& animation) {
    for (const Head& h : kHeads)
        if (animation == h.animation) return {h.x, h.y};
    return {0, 0};
}

// An empty result means no correction at all, which differs from a listed item with scale 1:
// L_Pyramids1 keeps its plain size but is still moved by 8.
std::optional<PositionAndScaling> emotionFix(const std::string& itemId) {
    for (const Fix& f : kFixes)
        if (itemId == f.item) return PositionAndScaling{{f.x, f.y}, f.scale};
    return std::nullopt;
}

// The visits may come in any order, and the time between them counts whether or not the game was
// open: 9:00, 14:30 and 11:00 give 5.5 hours.
double hoursPlayedToday(const std::vector<DateTime>& visits) {
    if (visits.size() < 2) return 0;
    const auto [first, last] = std::minmax_element(visits.begin(), visits.end());
    return (*last - *first).totalHours();
}

// The result is never empty: a sleeping cat gets Sleep, an awake one gets the bowl wish without
// best food and Love with it. An awake cat after 6 hours without best food gets the bowl wish,
// Love and, if the list has any, one wish.
std::vector<std::string> emotionOptions(bool sleeping, bool bestFoodServed, double hoursToday,
                                        const std::string& drawnBowl,
                                        const std::vector<std::string>& wishList, Random& random) {
    std::vector<std::string> options;
    if (sleeping) options.push_back(kSleep);
    if (!sleeping && !bestFoodServed) options.push_back(drawnBowl);
    if (hoursToday >= 5 || bestFoodServed) options.push_back(kLove);
    if (!wishList.empty()) options.push_back(wishList[size_t(random.range(0, int(wishList.size())))]);
    return options;
}

std::vector<std::string> buildWishList(std::vector<std::string> notBought,
                                       std::vector<std::string> boughtUnplaced, int size, Random& random) {
    // A negative size counts as 0 and gives an empty list.
    const size_t b = size_t(std::max(size, 0));
    std::vector<std::string> list = std::move(notBought);
    if (list.size() < b) {
        // Shuffled before filling so that chance picks which bought items get in. With size 3 and
        // two items not bought, one random bought item is added; with three or more not bought,
        // none is.
        random.shuffle(boughtUnplaced);
        for (auto& id : boughtUnplaced) {
            if (list.size() >= b) break;
            list.push_back(std::move(id));
        }
    }
    // Shuffling has to come before the cut, or the items at the end of notBought would be dropped
    // every time.
    random.shuffle(list);
    if (list.size() > b) list.resize(b);
    return list;
}

std::optional<int32_t> chooseCat(const std::vector<int32_t>& cats, const std::vector<SavedCatEmotion>& saved,
                                 const std::map<int32_t, int32_t>& impressions) {
    auto hasEmotion = [&](int32_t id) {
        return std::any_of(saved.begin(), saved.end(),
                           [&](const SavedCatEmotion& e) { return e.catId == id; });
    };
    std::vector<int32_t> pool;
    for (int32_t id : cats)
        if (!hasEmotion(id)) pool.push_back(id);
    // When each cat already has an emotion, all of them compete again. The result is empty only if
    // `cats` is.
    if (pool.empty()) pool = cats;
    if (pool.empty()) return std::nullopt;
    auto count = [&](int32_t id) {
        auto it = impressions.find(id);
        return it == impressions.end() ? 0 : it->second;
    };
    // A cat missing from `impressions` counts as 0, and on a tie the one earliest in `cats` wins.
    // With cats 1, 2 and 3, an emotion saved for 1, and counts of 4 for cat 2 and 1 for cat 3, cat
    // 3 is chosen.
    return *std::min_element(pool.begin(), pool.end(),
                             [&](int32_t a, int32_t b) { return count(a) < count(b); });
}

std::vector<int32_t> loveCascade(std::vector<SavedCatEmotion>& saved, const std::vector<VisitingCat>& cats,
                                 const std::string& goods, int& boughtToday, int cap) {
    auto emotionOf = [&](int32_t id) -> SavedCatEmotion* {
        for (auto& e : saved)
            if (e.catId == id) return &e;
        return nullptr;
    };
    // One matching wish anywhere in `saved` is enough, even from a cat that is not visiting. Bowl4
    // goes on without a wish.
    const bool wished = std::any_of(saved.begin(), saved.end(),
                                    [&](const SavedCatEmotion& e) { return e.catEmotion == goods; });
    if (!wished && goods != kBowl4) return {};

    std::vector<VisitingCat> pleased;
    for (const VisitingCat& c : cats) {
        if (c.id >= kFirstGuestId) continue;
        // Bowl3 pleases just the cats that wished for it, while a wished item or Bowl4 pleases all
        // visiting ordinary cats.
        if (goods == kBowl3) {
            const SavedCatEmotion* e = emotionOf(c.id);
            if (!e || e->catEmotion != kBowl3) continue;
        }
        pleased.push_back(c);
    }
    if (pleased.empty()) return {};

    // Counted only after both early returns, so goods that please nobody leave boughtToday alone.
    // The count is raised before the cap test below: with a cap of 3 and 2 bought, this item
    // already reaches it.
    const bool item = !isBestBowl(goods);
    if (item) ++boughtToday;
    std::vector<int32_t> loving;
    for (const VisitingCat& c : pleased) {
        // A cat asleep when Bowl4 is served shows no love and keeps its saved emotion.
        if (c.sleeping && goods == kBowl4) continue;
        loving.push_back(c.id);
        SavedCatEmotion* e = emotionOf(c.id);
        // A cat without a saved emotion still shows love, but no entry is made for it.
        if (!e) continue;
        if (e->catEmotion == goods) e->catEmotion = kLove;
        // No more item wishes today: every cat is content.
        if (item && boughtToday >= cap) e->catEmotion = kLove;
    }
    return loving;
}

}  // namespace pawvilla::emotions
