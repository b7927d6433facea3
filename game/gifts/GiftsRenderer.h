#pragma once
// The gifts screen: one row per coin gift waiting in the money jar (the cat who left it, its
// name, the coins), and the button that collects them all at once and goes back.
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/data/Gift.h"

namespace pawvilla {

class Button;
class Image;
class Node;
class ScrollView;
class Text;

// One row of the list.
class GiftListItem : public Component {
public:
    Ref<Image> catImage;
    Ref<Text> catName;
    Ref<Node> moneyGroup;
    Ref<Text> moneyText;
    Ref<Node> goldGroup;
    Ref<Text> goldText;

    // A row `height` units tall across the top of `parent`, `top` units below its upper edge.
    static GiftListItem& build(Node& parent, float top, float height);

    void setGift(const Gift& gift);
    const Gift& gift() const { return gift_; }

private:
    Gift gift_;
};

class GiftsRenderer : public Component {
public:
    Ref<Button> acceptButton;
    Ref<ScrollView> scroll;
    Ref<Node> content;    // the rows go here
    Ref<Node> emptyNote;  // shown while the jar is empty
    // What only makes sense with gifts in the jar (the sums, the line over the list).
    std::vector<Ref<Node>> withGifts;
    Ref<Text> totalMoneyText;
    Ref<Text> totalGoldText;
    float rowHeight = 168;
    float rowSpacing = 14;

    void start() override;
    void onDestroy() override;

    // Rebuilds the rows from the gifts waiting now.
    void updateGiftsList();
    // Credits every gift, empties the jar and goes back to the previous screen.
    void acceptGifts();

    // The rows shown now, top to bottom.
    std::vector<GiftListItem*> rows() const;

private:
    Subscription accept_;
    bool accepted_ = false;
};

}  // namespace pawvilla
