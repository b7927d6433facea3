/*
 * Schedules cat gossip and fills its pop-up. Lines are gathered once from the child nodes; the due
 * time then depends on the first delay, the daily cap, the spacing and whether some line fits.
 * When the hint is about to show, currentCondition() picks a speaker and a line and leaves them in
 * catId and selectedHint. preProcessDialog() puts those two into the dialog and
 * postProcessDialog() counts them as heard, so the three have to run in that order.
 */
#include "game/hints/gossip/HintGossipCommon.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/hints/HintsController.h"
#include "game/hints/gossip/IGossip.h"
#include "game/level/PlacingScript.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Localization.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

// Cats with this id or a higher one do not speak: 999 may be drawn, 1000 may not.
constexpr int kFirstGuestId = 1000;

}  // namespace

void HintGossipCommon::start() {
    random_.seed(uint64_t(now().ticks()));
    collectLines();
}

// Called from start(), dropUnknownEntries() and fittingLines(), because any of them may be first;
// the flag keeps the lines from being added twice.
void HintGossipCommon::collectLines() {
    if (collected_) return;
    collected_ = true;
    for (IGossip* line : node().getComponentsInChildren<IGossip>(true)) gossips.emplace_back(line);
    for (const Ref<IGossip>& line : gossips)
        if (line) line->readImpressions();
}

// Removes null references as well as lines with problems. Each problem is logged, so a line with
// two faults gives two messages but is removed once.
void HintGossipCommon::dropUnknownEntries(const std::string& file) {
    collectLines();
    std::erase_if(gossips, [&](const Ref<IGossip>& line) {
        if (!line) return true;
        const std::vector<std::string> problems = line->checkAuthoredData();
        for (const std::string& p : problems)
            log::error(file + ": gossip \"" + line->gossipCode + "\" (" + line->node().name() + "): " + p +
                       "; skipped");
        return !problems.empty();
    });
}

std::vector<std::string> HintGossipCommon::checkAuthoredData() const {
    // The speaker is drawn among the visitors, so the authored cat does not need to exist.
    std::vector<std::string> problems;
    if (tag.empty()) problems.push_back("no \"tag\"");
    return problems;
}

std::vector<IGossip*> HintGossipCommon::fittingLines() {
    collectLines();
    std::vector<IGossip*> out;
    for (const Ref<IGossip>& ref : gossips)
        if (IGossip* line = ref.get(); line && line->isItPossibleToShow()) out.push_back(line);
    return out;
}

// Here m is in minutes while the settings are in seconds: with a first delay of 90, m = 1 gives 60
// < 90 and the answer is 1.5 minutes after the first launch.
DateTime HintGossipCommon::getCurrentNextFireDT(double m) {
    if (!CloudSettings::getCatGossip()) return never();
    const double first = CloudSettings::getFirstGossipDelaySec();
    if (m * 60 < first) return afterFirstLaunch(first / 60);
    const DateTime t = now();
    if (GameState::getCounter(Keys::DailyCounters::gossipShown, t) >= CloudSettings::getGossipDailyCap())
        return hints::nextMidnight(t);
    const double spacing = CloudSettings::getNextGossipDelaySec();
    const DateTime last = lastShown();
    // With a spacing of 600 and a line shown at 12:00, a check at 12:04 answers 12:10.
    if (!last.isMin() && (t - last).totalSeconds() < spacing) return last.addSeconds(spacing);
    // Whether a line fits depends on the game's state, which gives no date to wait for, so the
    // hint looks again after kRetryMinutes.
    return fittingLines().empty() ? t.addMinutes(kRetryMinutes) : t;
}

bool HintGossipCommon::currentCondition(double) {
    // Gossip holds off for a while after the player has placed something; a minimum time means
    // that nothing was placed.
    const DateTime lastPlace = PlacingScript::requests().lastPlaceTime;
    if (!lastPlace.isMin() && (now() - lastPlace).totalSeconds() < CloudSettings::getLongHintDelaySec())
        return false;

    std::vector<CatImage*> speakers;
    // A speaker must be sitting on a cell, have a cat and not be on its way out. Without a
    // controller or scroll view the list stays empty and the hint is refused.
    if (HintsController* c = controller(); c && c->scrollRect)
        for (CatImage* view : c->scrollRect->getComponentsInChildren<CatImage>(false))
            if (view->onCell && view->getCat() && view->getCat()->id < kFirstGuestId &&
                !view->node().isDestroyingInHierarchy())
                speakers.push_back(view);
    if (speakers.empty()) return false;

    std::vector<IGossip*> lines = fittingLines();
    if (lines.empty()) return false;
    // Safe to index and dereference only because both lists were found non-empty above.
    catId = speakers[size_t(random_.range(0, int(speakers.size())))]->getCat()->id;
    selectedHint = *std::min_element(lines.begin(), lines.end(), [](const IGossip* a, const IGossip* b) {
        return a->impressions < b->impressions;
    });
    return true;
}

// The cat is looked up again by id; if it is not found the speaker is left unset, but the message
// is still filled in.
void HintGossipCommon::preProcessDialog(Node& dialogNode) {
    PopUpMessage* popUp = dialogNode.getComponentInChildren<PopUpMessage>(true);
    if (!popUp) return;
    if (std::shared_ptr<Cat> cat = GameState::getCatById(catId))
        popUp->setCat(DialogSpeaker{catId, cat->getImage(), std::nullopt}, kAnalyticsName);
    if (IGossip* line = selectedHint.get())
        popUp->setMessage(platform().localization->text(line->gossipCode), kAnalyticsName);
}

void HintGossipCommon::postProcessDialog() {
    // This daily counter is the one getCurrentNextFireDT() holds against the cap; the line's own
    // counter feeds readImpressions().
    GameState::increaseCounter(Keys::DailyCounters::gossipShown, now());
    if (IGossip* line = selectedHint.get()) GameState::increaseCounter(line->gossipCode);
    // Dropped so that a further call cannot count the same line again.
    selectedHint.reset();
}

void registerGossipComponents(ComponentRegistry& registry) {
    registry.add<HintGossipCommon>("HintGossipCommon");
    registry.add<IGossip>("IGossip");
    registry.add<SmokeyGossip>("SmokeyGossip");
    registry.add<StanGossip>("StanGossip");
}

}  // namespace pawvilla
