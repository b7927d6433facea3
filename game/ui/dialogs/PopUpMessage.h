#pragma once
// The message dialog: a cat, a text and one button that closes it.
#include <optional>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Button;
class Cat;
class Image;
class Node;
class Text;

// What a message needs to know about the cat that speaks in it; the roster fills it in.
struct DialogSpeaker {
    int catId = 0;
    SpriteRef picture;                        // null: the dialog keeps the picture it has
    std::optional<std::string> giftStoryEnd;  // the cat's gift story end, when it brings a gift
};

class PopUpMessage : public Component {
public:
    // The roster id of the guide cat, whose picture is drawn for the container's full size.
    static constexpr int kGuideCatId = 1000;

    Ref<Node> imageContainer;
    Ref<Image> catImage;
    Ref<Text> messageText;
    Ref<Button> closeButton;
    // Closing destroys the dialog; false: it is only hidden. Taken from the frame at start.
    bool destroyAfterClose = true;

    // Raised once when the dialog is destroyed, however that happens.
    Event<> onDialogClosed;

    // `action` names the dialog in analytics.
    void setMessage(const std::string& msg, const std::string& action);
    void setCat(const DialogSpeaker& cat, const std::string& action);
    // A roster cat: its portrait, and its gift story end as the message.
    void setCat(const Cat& cat, const std::string& action);
    void close();
    const std::string& action() const { return action_; }

    void loadFields(FieldReader& fields) override;
    void start() override;
    void onDestroy() override;

private:
    std::string action_;
    bool closedEventRaised_ = false;
    Subscription click_;
};

}  // namespace pawvilla
