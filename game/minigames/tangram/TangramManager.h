#pragma once
// The Tangram replay offer in a level. Once the Tangram gift is handed over, the Tangram may be
// played again for silver coins: no sooner than some minutes after the first solution, a few
// times a day, and not while another gift waits or an advertisement is about to show. The level
// then shows the Tangram button, and the first time the offer becomes possible after a finished
// Tangram, the offer comes up by itself.
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Node;

class TangramManager : public Component {
public:
    static constexpr char kOfferDialog[] = "Templates/Minigames/TangramOfferDialog";
    static constexpr char kGiftId[] = "TangramItem";

    Ref<Node> tangramButton;

    void updateButtonState();
    static bool checkPossibilityToPlay();
    void showTangramMessage();

    void start() override;
    void onResume() override;

private:
    Subscription click_;
};

}  // namespace pawvilla
