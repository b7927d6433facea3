#pragma once
// The room shop ("InteriorShopScene"): one page per room, the room's title above. New players
// see only the starting room until they expand it (or the remote settings open every room), and
// the other rooms appear as soon as that purchase is made, without leaving the screen.
//
// Order of the pages: the room the player lives in first, then expanded rooms, then owned ones,
// then by priority, absolute price and title. The page last looked at is kept for the process.
#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Level;
class LevelPreview;
class Node;
class PageSnapper;
class Text;

class InteriorShop : public Component {
public:
    static int& savedPage();
    // Cancels the planned reminder that introduces the room shop; the notification planner sets
    // it (nothing to cancel without one).
    static std::function<void()>& cancelRoomTutorialNotification();
    static constexpr const char* kShownHint = "HintInteriorShopExists";

    Ref<Text> title;
    // Shown when there is no room to list.
    Ref<Node> emptyNote;
    Ref<PageSnapper> snapper;
    std::vector<std::shared_ptr<Level>> levels;
    std::vector<Ref<LevelPreview>> previews;

    // The rooms the shop lists, in page order.
    static std::vector<std::shared_ptr<Level>> listedLevels();

    // Rebuilds the pages from the catalogue and the player's rooms.
    void renderLevels();
    int currentPage() const;
    // Shows the title of the room on `page`.
    void showTitle(int page);

    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    void layoutPages();

    Subscription bought_;
    Subscription pageChanged_;
    bool firstFrameDone_ = false;
};

}  // namespace pawvilla
