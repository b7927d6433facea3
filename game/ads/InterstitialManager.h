#pragma once
// Interstitials in a room: when the pacing allows (enough sessions since the last one, fewer
// than the daily cap today, some cat has ever visited) the room asks for a loaded interstitial;
// once one is there, an offer button appears (unless a cat's gift waits to be accepted and
// offers are not forced), which opens the offer dialog, whose button shows the interstitial.
// An interstitial loaded while the pace does not allow one (the next one loads as soon as one
// has closed, and at every start) waits for the room to ask again.
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace pawvilla {

class Button;
class Image;
class Node;
class Text;

class InterstitialManager : public Component {
public:
    static constexpr char kDialogTemplate[] = "Templates/Dialogs/InterstitialDialog";

    Ref<Node> interstitialButton;
    bool active = false;

    static bool needToActivate();
    void requestInterstitial();
    // Opens the offer dialog through the dialog queue.
    void openOffer();

    void start() override;
    void update(float dt) override;
    void onResume() override;

private:
    void subscribe();
    void onLoaded();
    void onShown();
    std::vector<Subscription> subscriptions_;
    bool subscribed_ = false;
};

// The offer dialog: a cat that has visited, one of the offer texts, and the button that shows
// the interstitial.
class InterstitialDialog : public Component {
public:
    Ref<Text> name;
    Ref<Image> photo;
    Ref<Text> description;
    Ref<Button> acceptButton;

    void loadFields(FieldReader& fields) override;
    void start() override;

private:
    Subscription click_;
};

// Cats that came at least once, in roster order.
std::vector<int> catsThatHaveVisited();

// Builds the room's manager with its offer button (node "InterstitialButton") under `parent`.
InterstitialManager& buildInterstitialManager(Node& parent, Vec2 centre, float width);

}  // namespace pawvilla
