#pragma once
// The dialog in which a cat offers its gift: its name, its picture and the start of its story,
// with a button that opens the cat's minigame (or, for a gift without one, hands it over). The
// gift counts as brought from the first frame the dialog is on screen.
#include <memory>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Button;
class Cat;
class Image;
class Node;
class Text;

class GiftItemDialog : public Component {
public:
    static constexpr char kCannotOpenKey[] = "Minigames_CannotOpen";

    Ref<Text> name;  // optional
    Ref<Image> catImage;
    Ref<Node> catFrame;    // optional: sized with the picture for a special guest
    Ref<Image> giftImage;  // optional
    Ref<Text> description;
    Ref<Button> acceptButton;
    std::shared_ptr<Cat> cat;
    bool needToEnableGift = true;

    void setCat(std::shared_ptr<Cat> cat);
    void giftAccepted();

    void loadFields(FieldReader& fields) override;
    void start() override;
    void update(float dt) override;

private:
    void close();
    Subscription accept_;
};

}  // namespace pawvilla
