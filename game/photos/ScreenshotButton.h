#pragma once
// The camera button of a room and the surface that aims the viewfinder. The button switches
// photo mode: the viewfinder, its hint line and the aiming surface come up, the rest of the
// interface goes away, and the button itself turns into a cancel button at another place.
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Singleton.h"
#include "engine/Sprite.h"

namespace pawvilla {

class Button;
class Image;
class Node;
class ViewfinderHints;

class ScreenshotButton : public SingletonComponent<ScreenshotButton, SingletonScope::Scene> {
public:
    Ref<Node> viewfinder;
    Ref<Node> viewFinderControl;  // shown with the viewfinder
    Ref<Node> shutter;
    SpriteRef photoSprite;
    SpriteRef cancelSprite;
    // Where the button sits in photo mode.
    Vec2 targetAnchor{0.5f, 0.07f};
    Vec2 targetPosition{0, 0};
    Vec2 targetPivot{0.5f, 0.5f};
    Ref<Button> button;

    // Toggles photo mode with the click sound (also how photo mode ends after a photo).
    void buttonClicked();
    // Toggles photo mode without a sound.
    void changeActiveState();
    bool isPhotoModeOn() const;

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Subscription click_;
    Vec2 savedPosition_;
    Vec2 savedAnchorMin_;
    Vec2 savedAnchorMax_;
    Vec2 savedPivot_;
};

// Behind the viewfinder: a tap anywhere moves the viewfinder's centre there.
class PhotoShutter : public Component, public TapHandler {
public:
    Ref<Node> viewfinder;
    void onTap(const PointerEventData& e) override;
    // Where the viewfinder's centre may go near `p`: the frame stays whole on screen, clear of
    // the hint line above and the cancel button below.
    static Vec2 keepInView(const Node& viewfinder, Vec2 p);
};

}  // namespace pawvilla
