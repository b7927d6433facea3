/*
 * Decides whether one gossip line suits the current state of the game, and loads and checks its
 * authored fields. isItPossibleToShow() tests cats, room and items in turn, and any of them can
 * refuse the line. Last comes the virtual checkCurrentCondition(), through which SmokeyGossip and
 * StanGossip add their own rule. The answers come from GameState at each call; only impressions is
 * a stored reading.
 */
#include "game/hints/gossip/IGossip.h"

#include <algorithm>

#include "engine/Templates.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/goods/ItemWithCells.h"
#include "game/goods/Level.h"
#include "platform/Localization.h"
#include "platform/Platform.h"

namespace pawvilla {

bool IGossip::isItPossibleToShow() {
    // The empty test is needed because all_of is true for an empty list, which would refuse every
    // line without cats. With cats 1 and 2, a visit from 1 alone still lets the line through.
    if (!catIds.empty() &&
        std::all_of(catIds.begin(), catIds.end(), [](int id) { return GameState::getVisitsForCat(id) > 0; }))
        return false;

    // With isLevelShouldBeBought set, only b can open the way, so the required room must be owned
    // or unnamed. Otherwise an expanded level or the availability setting is enough by itself.
    const bool a = isLevelShouldBeBought ? false
                                         : (!GameState::getExpandedLevels().empty() ||
                                            CloudSettings::getInteriorAllInteriorsAvailability());
    const bool b = levelRequired.empty() || GameState::isLevelBought(levelRequired);
    // isLevelShouldBeNotUsed adds that the player must not be in the required room right now.
    const bool room =
        isLevelShouldBeNotUsed ? ((a || b) && GameState::getLevel() != levelRequired) : (a || b);
    if (!room) return false;

    if (!itemsRequired.empty()) {
        int placed = 0;
        int offered = 0;
        const auto shop = GameState::getItemsListForShop();
        for (const std::string& id : itemsRequired) {
            if (auto space = GameState::getSpaceIdForItem(id); space && !space->empty()) ++placed;
            if (std::any_of(shop.begin(), shop.end(),
                            [&](const auto& item) { return item && item->id == id; }))
                ++offered;
        }
        // The two counts are independent. With correctItemsCount 2, one item placed and two in the
        // shop passes; two placed, or only one in the shop, does not.
        if (placed >= correctItemsCount || offered < correctItemsCount) return false;
    }
    return checkCurrentCondition();
}

std::vector<std::string> IGossip::checkAuthoredData() const {
    // Problems are gathered rather than stopping at the first; HintGossipCommon drops a line that
    // returns any.
    std::vector<std::string> problems;
    if (gossipCode.empty())
        problems.push_back("no \"gossipCode\"");
    else if (!platform().localization->find(gossipCode))
        problems.push_back("no text \"" + gossipCode + "\"");
    for (int id : catIds)
        if (!GameState::getCatById(id)) problems.push_back("no cat " + std::to_string(id) + " in the roster");
    for (const std::string& id : itemsRequired)
        if (!GameState::getItemById(id)) problems.push_back("no item \"" + id + "\" in the catalogue");
    if (!levelRequired.empty() && !GameState::getLevelByLevelId(levelRequired))
        problems.push_back("no room \"" + levelRequired + "\"");
    return problems;
}

void IGossip::readImpressions() {
    // A line without a code has no counter to read, so it starts at 0.
    impressions = gossipCode.empty() ? 0 : GameState::getCounter(gossipCode);
}

void IGossip::loadFields(FieldReader& fields) {
    for (float id : fields.numbers("catIds")) catIds.push_back(int(id));
    levelRequired = fields.string("levelRequired", levelRequired);
    isLevelShouldBeBought = fields.boolean("isLevelShouldBeBought", isLevelShouldBeBought);
    isLevelShouldBeNotUsed = fields.boolean("isLevelShouldBeNotUsed", isLevelShouldBeNotUsed);
    itemsRequired = fields.strings("itemsRequired");
    correctItemsCount = fields.integer("correctItemsCount", correctItemsCount);
    gossipCode = fields.string("gossipCode", gossipCode);
}

bool SmokeyGossip::checkCurrentCondition() {
    if (GameState::getBoughtLevelIds().size() <= 1) return false;
    try {
        // The last purchase stands in when the second room's own time was not recorded; with
        // neither known the line is refused.
        DateTime since = GameState::getEventTime(Keys::Events::secondLevelBought, DateTime::minValue());
        if (since.isMin())
            since = GameState::getEventTime(Keys::Events::lastLevelPurchase, DateTime::minValue());
        if (since.isMin()) return false;
        // Whole elapsed time counts, not calendar days: 47 hours is too early, 48 is enough.
        return (platform().clock->now() - since).totalDays() >= 2;
    } catch (const std::exception&) {
        return false;
    }
}

bool StanGossip::checkCurrentCondition() {
    return GameState::getCounter(Keys::Counters::actorCaught) == 0;
}

}  // namespace pawvilla
