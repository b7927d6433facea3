#pragma once
// The Tangram: seven pieces to drag and turn until they cover the outline of a picture. The
// first solution hands over the Tangram gift like every minigame; later plays are replays that
// pay silver coins (and, from the tenth on, the kitty head bed once).
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/minigames/MinigameBase.h"

namespace pawvilla {

class Figure;
class HelpPointer;
class Image;
class Node;
class TangramModel;

class TangramController : public MinigameBase {
public:
    static constexpr char kGiftId[] = "TangramItem";
    static constexpr char kModelsFolder[] = "Templates/Minigames/Tangram";
    static constexpr char kCatHeadBed[] = "S_CatHeadBed1";
    static constexpr int kPresenterId = 1015;
    static constexpr int kCatHeadReplays = 10;

    Ref<HelpPointer> helpPointer;
    Ref<Node> topBorder;
    float timeToFinishTangramSec = 1;
    std::vector<Ref<Figure>> figures;
    Ref<Node> modelSpawnPoint;
    Ref<Node> figuresContainer;
    Ref<Image> finalContour;
    Ref<TangramModel> model;
    bool giftReceived = false;

    TangramController() { giftItem = kGiftId; }

    // The model templates shipped in the models folder, by name.
    static std::vector<std::string> modelNames();
    void onFigureDragEnd();
    bool isFinishing() const { return finishing_.isRunning() || finished_; }

    void start() override;

protected:
    void finalize(std::shared_ptr<Cat> cat) override;

private:
    std::string chooseModel() const;
    Routine finishingScript();
    void replayReward(bool catHead);

    std::vector<Subscription> subscriptions_;
    RoutineHandle finishing_;
    bool finished_ = false;
};

}  // namespace pawvilla
