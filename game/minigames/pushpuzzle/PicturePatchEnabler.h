#pragma once
// The picture patch of a room: once the mountain picture ("FujiPicture") is the player's, the
// room shows it, and a tap on it hides it or shows it again.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Image;

class PicturePatchEnabler : public Component, public TapHandler {
public:
    static constexpr char kGiftId[] = "FujiPicture";
    // The room's decoration it shows.
    static constexpr char kDecoration[] = "FujiPicture";

    Ref<Image> img;
    bool active = false;

    // Shown or not as the room opens; only a received picture takes taps. (The patch is built
    // hidden, so this is called by the installer rather than at its own start.)
    void apply();
    void onTap(const PointerEventData& e) override;
};

// Put into every room: finds the room's picture patch when the room starts and gives it its
// enabler (rooms without one are left alone).
class PicturePatchInstaller : public Component {
public:
    void start() override;
};

}  // namespace pawvilla
