// Two idle hours in a furnished house, on a stepped clock: the guide cat speaks the coin hint
// after half an hour, the room hint once the first three quarters of an hour are gone and the
// dialog another feature opened is closed, then a visiting cat gossips; nothing comes while that
// other dialog is up, and each hint dialog is closed a few seconds after it appears.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "game/cats/Cat.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/hints/HintsController.h"
#include "game/hints/IHint.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/PopUpMessage.h"
#include "platform/Localization.h"
#include "platform/Platform.h"
#include "tests/hints/HintsFixture.h"

namespace pawvilla {
namespace {

class IdleHours : public HintsTest {};

struct Seen {
    std::string tag;
    double minute;
    int speaker;
    std::string text;
};

TEST_F(IdleHours, TheRightHintsAndGossipInOrderAndNoneOverAnotherDialog) {
    openHouse();
    ASSERT_NE(controller(), nullptr);

    const float dt = 0.5f;
    std::vector<Seen> seen;
    Ref<Node> foreign;
    double openFor = 0;
    bool hintDuringForeign = false;
    for (double t = 0; t < 2 * 3600; t += dt) {
        frame(dt);
        const double minute = (now() - firstLaunch).totalMinutes();
        // Another feature's message, from minute 40 to minute 50.
        if (!foreign && minute >= 40 && minute < 41) {
            PopUpMessage* parcel =
                DialogManager::instance()->showMessage("A parcel has arrived!", "Parcel", false);
            ASSERT_NE(parcel, nullptr);
            foreign = &parcel->node();
        }
        if (foreign && minute >= 50)
            if (PopUpMessage* m = foreign->getComponent<PopUpMessage>(); m && foreign->activeInHierarchy())
                m->close();
        // While the parcel message is up no hint even starts.
        if (foreign && !DialogManager::instance()->queueContainsDialog(foreign.get()) && controller() &&
            controller()->shownHint())
            hintDuringForeign = true;

        IHint* shown = controller() ? controller()->shownHint() : nullptr;
        Node* dialog = messageOnScreen();
        if (!shown || !dialog || dialog == foreign.get()) {
            openFor = 0;
            continue;
        }
        if (openFor == 0) seen.push_back({shown->tag, minute, shown->catId, messageText()});
        openFor += dt;
        if (openFor >= 5) {
            closeMessage();
            openFor = 0;
        }
    }
    EXPECT_FALSE(hintDuringForeign);

    std::vector<std::string> tags;
    for (const Seen& s : seen) tags.push_back(s.tag);
    ASSERT_EQ(tags, (std::vector<std::string>{"HintPurrgems", "HintInteriorShop1", "HintGossip"}));
    // Coins after the first half hour (the shop has things to buy before that).
    EXPECT_GE(seen[0].minute, 30);
    EXPECT_LT(seen[0].minute, 31);
    EXPECT_EQ(seen[0].speaker, 1000);
    EXPECT_EQ(seen[0].text, platform().localization->text("Hint_Purrgems"));
    // The room hint is due at 45 minutes, but waits for the parcel message to go.
    EXPECT_GE(seen[1].minute, 50);
    EXPECT_LT(seen[1].minute, 51);
    // Gossip after its first hour, from an ordinary visiting cat, with one of the lines.
    EXPECT_GE(seen[2].minute, 60);
    EXPECT_LT(seen[2].speaker, 1000);
    EXPECT_EQ(seen[2].text.rfind("Gossip_", 0), std::string::npos);
    EXPECT_FALSE(seen[2].text.empty());
    EXPECT_EQ(GameState::getCounter(Keys::DailyCounters::gossipShown, now()), 1);
}

}  // namespace
}  // namespace pawvilla
