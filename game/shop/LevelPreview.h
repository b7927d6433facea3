#pragma once
// One page of the room shop: the room's picture in a frame telling how much of it is owned, the
// base room and the whole house (base and extension) with their prices, and the buttons to buy
// them or to move in. The page follows every purchase: the whole-house price on every one, the
// rest when the purchase concerns this room.
//
// Buying asks for confirmation (and says so when the gold is short); after buying the player is
// offered to move in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class Button;
class Image;
class Level;
class Node;
class Text;

class LevelPreview : public Component {
public:
    static constexpr const char* kNamePrefix = "Level";

    // How much of the room the player owns.
    enum class RoomState { NotOwned, BaseOwned, Expanded };

    // A page named "Level" + the room's goods id, with its widgets, under `parent`.
    static LevelPreview& create(Node& parent, std::shared_ptr<Level> level, Vec2 size);

    // --- widgets ---
    Ref<Image> frame;
    Ref<Image> preview;
    Ref<Text> halfPrice;
    Ref<Text> fullPrice;
    // The prices with their coins.
    Ref<Node> halfPriceArea;
    Ref<Node> fullPriceArea;
    Ref<Image> leftStatus;
    Ref<Image> rightStatus;
    Ref<Node> halfLabel;
    Ref<Button> moveInHalf;
    Ref<Node> activeMarker;
    Ref<Button> moveInFull;
    Ref<Button> buyFullButton;
    Ref<Button> buyHalfButton;
    // What the frame's name plate says of the room, and the note on the base room lived in.
    Ref<Text> stateText;
    Ref<Node> livesHere;
    Ref<Node> livesInWholeHouse;
    Ref<Node> baseRoomPanel;
    Ref<Node> wholeHousePanel;

    // --- pictures ---
    std::string boughtFull = "Images/Service/level_frame_full";
    std::string boughtHalf = "Images/Service/level_frame_half";
    std::string notBought = "Images/Service/level_frame_notbought";
    std::string statusSelected = "Images/Service/status_selected";
    std::string statusLocked = "Images/Service/status_locked";

    static constexpr Color kPriceColour{0x32 / 255.0f, 0x32 / 255.0f, 0x32 / 255.0f, 1};
    static constexpr Color kSalePriceColour{0.85f, 0.1f, 0.1f, 1};

    void setLevel(std::shared_ptr<Level> level);
    const std::shared_ptr<Level>& level() const { return level_; }
    RoomState roomState() const;
    bool isActive() const;

    // Refreshes the page after a purchase of the goods `id` (empty: everything).
    void updateState(const std::string& id);

    // --- purchases ---
    void buyHalf();
    void buyFull();
    // Makes the room the active one and opens it, after asking when `needConfirmation`.
    void setUpLevel(bool needConfirmation);
    // The move-in question with what moving leaves behind.
    static std::string moveInText();

    void awake() override;
    void onDestroy() override;

private:
    void bindButtons();
    void refreshFullPrice();
    void refreshRest();
    void setSprite(Image* image, const std::string& path);
    void moveIn();

    std::shared_ptr<Level> level_;
    Subscription bought_;
    std::vector<Subscription> buttons_;
    bool bound_ = false;
};

}  // namespace pawvilla
