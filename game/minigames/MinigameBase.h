#pragma once
// The frame every gift minigame is built in. A concrete minigame calls minigameFinished() once,
// when its puzzle is solved and its win animation is over: the presenting cat comes up with the
// end of its story, the gift is marked received and the next gift is planned; when the player
// closes that dialog, the minigame's finalize() hands over the reward.
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Cat;
class Node;

class MinigameBase : public Component {
public:
    // The end dialog's template: a cat, a message and a close button.
    std::string endDialogTemplate = "Templates/Minigames/EndMinigameDialog";
    // The gift this minigame belongs to (the `gift` of exactly one roster cat).
    std::string giftItem;
    // Where the end dialog goes; the scene's root when empty.
    Ref<Node> canvas;

    // The roster cat that brings `giftItem`, or null.
    std::shared_ptr<Cat> presenter() const;
    void minigameFinished();
    // The close control of the scene reports it; leaving is the control's own job.
    void minigameClosed();
    bool isFinished() const { return finished_; }

    // Reports the scene's opening and the start of the minigame.
    void start() override;

protected:
    // Hands over the reward once the end dialog is closed.
    virtual void finalize(std::shared_ptr<Cat> cat) = 0;
    // Opens the cat's details page with its celebration (the table's "same as Tangram").
    static void openCatDetails(std::shared_ptr<Cat> cat);
    // Opens the storage at `goodsId`, highlighted (the table's "shown in the storage"); back to
    // the level when the shop is not part of this game.
    static void showInStorage(const std::string& goodsId);
    // The end dialog with `cat`'s picture and `message`, under the canvas; null when it could not
    // be made. `onClosed` runs when it is gone.
    // `reward` is the picture of what the player gets (the cat's gift when null).
    Node* showEndDialog(const Cat& cat, const std::string& message, std::function<void()> onClosed,
                        SpriteRef reward = nullptr);

private:
    bool finished_ = false;
    Subscription endDialogClosed_;
};

}  // namespace pawvilla
