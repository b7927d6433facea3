/*
 * Finds out which cats came during an absence by comparing the stored gifts and visits before and
 * after the room replays that time. A watch component is put into the room; its awake() notes the
 * number of gifts and the known visits, so it has to run before the replay. start() then launches
 * a routine that waits for the replay, counts what was added and hands a finished card to the
 * dialog manager. Nothing is launched after a short absence, and no card is built when no visit
 * was added.
 */
#include "game/level/AwaySummary.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/data/CatVisit.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Gift.h"
#include "game/data/Keys.h"
#include "game/goods/BuyQuestions.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogText.h"
#include "game/ui/dialogs/HideDialogScript.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

using namespace kit;

constexpr std::size_t kMaxPortraits = 5;

// The stored documents as they are, read without closing any visit.
std::vector<Gift> storedGifts() {
    // A missing document reads as the empty one, and a document that cannot be parsed counts as no
    // gifts, so a damaged store never keeps the room from opening.
    try {
        return GiftContainer::fromJson(platform().store->getString(Keys::gifts, GiftContainer::emptyDocument))
            .gifts;
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<CatVisit> storedVisits() {
    try {
        return CatVisitContainer::fromJson(
                   platform().store->getString(Keys::catVisitList, CatVisitContainer::emptyDocument))
            .visits;
    } catch (const std::exception&) {
        return {};
    }
}

std::string awayText(TimeSpan away) {
    // To the nearest hour (or day): nine hours and fifty minutes read as ten hours.
    const int hours = int(std::lround(away.totalHours()));
    // Days are worked out from the hours already rounded: 47.6 hours become 48 and read as 2 days,
    // and 60 hours give 2.5, which rounds up to 3. Below that, 1 hour 29 minutes still reads as an
    // hour and 1 hour 30 as 2 hours.
    if (hours >= 48) return fillIn(localizedText("Away_ForDays"), std::to_string(std::lround(hours / 24.0)));
    if (hours <= 1) return localizedText("Away_ForAnHour");
    return fillIn(localizedText("Away_ForHours"), std::to_string(hours));
}

// `height` is the font size as a share of the screen height: 0.026 of 1920 gives 49.92, so 50, and
// best fit may shrink a long translation down to 25. Without an engine a height of 1920 is
// assumed.
Text& line(Node& panel, const std::string& name, const std::string& text, Vec2 min, Vec2 max, float height,
           Color color = cocoa) {
    Node& n = area(panel, name, min, max);
    Text& t = n.addComponent<Text>(text);
    Engine* e = Engine::instance();
    t.setFontSize(std::max(10, int(std::lround((e ? e->screenSize().y : 1920.0f) * height))));
    t.setColor(color);
    t.setFontStyle(FontStyle::Bold);
    t.setWrap(true);
    t.setBestFit(true);
    t.setMinFontSize(std::max(8, t.fontSize() / 2));
    return t;
}

std::unique_ptr<Node> buildCard(TimeSpan away, const std::vector<int>& cats, const std::set<int>& newCats,
                                int visits, int money, int gold) {
    auto root = std::make_unique<Node>("AwaySummary");
    root->setAnchors({0, 0}, {1, 1});
    root->setSizeDelta({0, 0});
    picture(area(*root, "Shadow", {0, 0}, {1, 1}), "", Color{0, 0, 0, 0.55f}, true)
        .setColor({0, 0, 0, 0.55f});

    Node& panel = area(*root, "Panel", {0.07f, 0.3f}, {0.93f, 0.7f});
    picture(panel, "Images/Service/panel", cream, true);
    Node& ribbon = area(panel, "Ribbon", {0.06f, 0.86f}, {0.94f, 1.06f});
    picture(ribbon, "Images/Service/ribbon", rose);
    label(ribbon, "Title", "Away_Title", {0.14f, 0.22f}, {0.86f, 0.8f}, 0.028f, white, FontStyle::Bold);

    line(panel, "AwayTime", awayText(away), {0.08f, 0.7f}, {0.92f, 0.82f}, 0.026f);
    line(panel, "CatCount", fillIn(localizedText("Away_Cats"), std::to_string(visits)), {0.08f, 0.58f},
         {0.92f, 0.68f}, 0.026f);

    Node& row = area(panel, "Cats", {0.06f, 0.3f}, {0.94f, 0.56f});
    // The row is split evenly and each portrait stands in the middle of its share: two cats stand
    // at 0.25 and 0.75, five at 0.1, 0.3, 0.5, 0.7 and 0.9. Cats beyond the fifth get no portrait,
    // and the lower bound of 1 avoids a division by zero for an empty list.
    const float step = 1.0f / float(std::max<std::size_t>(1, std::min(cats.size(), kMaxPortraits)));
    for (std::size_t i = 0; i < cats.size() && i < kMaxPortraits; ++i) {
        const float x = step * (float(i) + 0.5f);
        Node& slot = square(row, "Cat_" + std::to_string(cats[i]), {x, 0.5f}, 0.15f);
        Image& image = slot.addComponent<Image>();
        image.setRaycastTarget(false);
        image.setPreserveAspect(true);
        // A cat that is not found or has no picture still keeps its slot, so the others do not
        // shift.
        if (auto cat = GameState::getCatById(cats[i]))
            if (SpriteRef sprite = cat->getImage()) image.setSprite(std::move(sprite));
        if (newCats.count(cats[i])) {
            Node& badge = area(slot, "New", {0.0f, -0.22f}, {1.0f, 0.08f});
            picture(badge, "Images/Service/ribbon", rose);
            label(badge, "Text", "Away_New", {0.1f, 0.15f}, {0.9f, 0.85f}, 0.016f, white, FontStyle::Bold);
        }
    }

    line(panel, "Waiting", localizedText("Away_Coins"), {0.08f, 0.17f}, {0.92f, 0.27f}, 0.024f);
    Node& coins = area(panel, "Coins", {0.2f, 0.05f}, {0.8f, 0.16f});
    Image& silver =
        picture(area(coins, "MoneyIcon", {0.0f, 0.0f}, {0.16f, 1.0f}), "Images/Service/icon_money", peach);
    silver.setPreserveAspect(true);
    line(coins, "Money", std::to_string(money), {0.18f, 0.0f}, {0.48f, 1.0f}, 0.028f)
        .setAlignment(HAlign::Left, VAlign::Middle);
    Image& purrgems =
        picture(area(coins, "GoldIcon", {0.52f, 0.0f}, {0.68f, 1.0f}), "Images/Service/icon_purrgems", peach);
    purrgems.setPreserveAspect(true);
    line(coins, "Gold", std::to_string(gold), {0.7f, 0.0f}, {1.0f, 1.0f}, 0.028f)
        .setAlignment(HAlign::Left, VAlign::Middle);

    // No panel to tap beside: any tap closes the card.
    root->addComponent<HideDialogScript>();
    return root;
}

}  // namespace

namespace {
// Kept in the game context rather than in a static, so the setting belongs to one game context and
// a new one starts with the card enabled.
struct AwaySummaryMemory {
    bool leftOut = false;
};
}  // namespace

bool& AwaySummary::leftOut() {
    return gameContext().get<AwaySummaryMemory>().leftOut;
}

void AwaySummary::attachTo(Node& root) {
    if (leftOut()) return;
    // A second call on the same root finds the first watch and adds nothing, so one room never
    // shows two cards.
    if (!root.findDescendant("AwaySummaryWatch"))
        root.createChild("AwaySummaryWatch").addComponent<AwaySummary>();
}

void AwaySummary::awake() {
    leftAt_ = GameState::getLastEndSessionTime();
    // Without a recorded end of session there is nothing to measure from. An absence of exactly 60
    // minutes, or a negative one after the clock was set back, does not arm the watch either.
    if (leftAt_.isMin()) return;
    away_ = platform().clock->now() - leftAt_;
    if (away_.totalMinutes() <= kMinimumAwayMinutes) return;
    armed_ = true;
    giftsBefore_ = storedGifts().size();
    // A visit is known by cat and end time together, because the cat alone would hide a new visit
    // by one that was already here when the player left.
    for (const CatVisit& v : storedVisits()) visitsBefore_.insert({v.cat_id, v.visit_end_time});
}

void AwaySummary::start() {
    if (armed_) startRoutine(showOnceCaughtUp(), "AwaySummary");
}

Routine AwaySummary::showOnceCaughtUp() {
    // The room replays the time away when it starts; look once that is done.
    co_await waitFrames(2);
    std::vector<int> cats;
    std::set<int> newCats;
    int visits = 0;
    // Counts every visit but lists each cat once, in order of first appearance: cat 7, cat 3 and
    // cat 7 again give 3 visits and the list 7, 3. A cat is new when its first visit ever is later
    // than the moment the player left.
    auto came = [&](int catId) {
        ++visits;
        if (std::find(cats.begin(), cats.end(), catId) == cats.end()) cats.push_back(catId);
        if (GameState::getFirstVisitDate(catId) > leftAt_) newCats.insert(catId);
    };
    const std::vector<Gift> gifts = GameState::getGifts();
    // Relies on new gifts being appended: with 3 gifts noted before and 5 now, the entries at 3
    // and 4 are the new ones. If the list has become shorter, the loop does not run.
    for (std::size_t i = giftsBefore_; i < gifts.size(); ++i) came(gifts[i].cat_id);
    // Visits not seen before and still in the stored list are counted too, so cats sitting in the
    // room now appear beside those that already left a gift.
    for (const CatVisit& v : storedVisits())
        if (!visitsBefore_.count({v.cat_id, v.visit_end_time})) came(v.cat_id);
    if (visits == 0) co_return;

    int money = 0;
    int gold = 0;
    // The sums cover all waiting gifts, including those from before the absence, since the card
    // shows what the jar holds and not what the absence earned.
    for (const Gift& g : gifts) {
        money += g.money;
        gold += g.gold;
    }
    if (DialogManager* dialogs = DialogManager::instance())
        dialogs->showCustomDialog(buildCard(away_, cats, newCats, visits, money, gold), false);
}

}  // namespace pawvilla
