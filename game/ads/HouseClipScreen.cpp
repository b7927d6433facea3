#include "game/ads/HouseClipScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/audio/MainMusic.h"
#include "game/ui/BackKeyChain.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

using namespace kit;

// The rooms and cats a clip can show; the variant picks one room and three cats.
constexpr const char* kRooms[] = {"TwoStoriedHouseScene", "OnsenScene", "GreenRoofScene", "BeachScene",
                                  "LoftScene"};
constexpr const char* kCats[] = {"Cat01", "Cat03", "Cat05", "Cat07", "Cat09", "Cat11", "Cat13",
                                 "Cat15", "Cat17", "Cat19", "Cat21", "Cat23", "Cat25", "Cat27"};
constexpr int kRoomCount = int(sizeof(kRooms) / sizeof(kRooms[0]));
constexpr int kCatCount = int(sizeof(kCats) / sizeof(kCats[0]));
// Where the cats sit, along the top edge of the caption card (the points are their paws), and
// when each one pops in.
constexpr Vec2 kCatSpots[] = {{0.22f, 0.205f}, {0.5f, 0.21f}, {0.78f, 0.205f}};
// How high above the bottom of a cat picture its paws are.
constexpr float kPawLine = 0.27f;
constexpr float kCatDelays[] = {0.5f, 1.2f, 1.9f};
constexpr Color kNight{0.16f, 0.12f, 0.20f, 1};

std::string text(const std::string& key) {
    return platform().localization->text(key);
}

std::string withNumber(std::string pattern, int n) {
    const auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, std::to_string(n));
    return pattern;
}

// A pop with a little overshoot, then a soft bob.
float catScale(float t) {
    if (t <= 0) return 0;
    if (t < 0.35f) {
        const float x = t / 0.35f;
        return 1.15f * std::sin(x * 1.5708f);
    }
    if (t < 0.5f) return 1.15f - 0.15f * (t - 0.35f) / 0.15f;
    return 1.0f + 0.03f * std::sin((t - 0.5f) * 4.0f);
}

}  // namespace

HouseClip& buildHouseClip(Node& parent, const AdClip& clip) {
    Node& root = area(parent, "HouseClip", {0, 0}, {1, 1});
    // Takes every tap that misses the close control.
    picture(root, "", kNight, true);

    const std::string scene = kRooms[clip.variant % kRoomCount];
    Node& room = area(root, "Room", {0, 0}, {1, 1});
    picture(area(room, "Backdrop", {0, 0}, {1, 1}), "Images/Levels/" + scene + "/" + scene + "_backdrop",
            kit::sky);
    picture(area(room, "RoomLayer", {0, 0}, {1, 1}), "Images/Levels/" + scene + "/" + scene, Color::clear());

    HouseClip& c = root.addComponent<HouseClip>();
    c.clip = clip;
    c.room = &room;
    // The headline on the ribbon, and the line under it.
    Node& ribbon = area(root, "Ribbon", {0.04f, 0.80f}, {0.96f, 0.92f});
    picture(ribbon, "Images/Service/ribbon", kit::rose);
    label(ribbon, "Title", "AdClip_Title", {0.15f, 0.28f}, {0.85f, 0.86f}, 0.034f, white, FontStyle::Bold);
    Node& card = area(root, "Card", {0.07f, 0.07f}, {0.93f, 0.21f});
    picture(card, "Images/Service/panel", kit::cream);
    Text& line = label(card, "Tagline", "AdClip_Tagline_1", {0.06f, 0.36f}, {0.94f, 0.92f}, 0.026f, cocoa,
                       FontStyle::Bold);
    c.tagline = &line;
    Text& reward =
        label(card, "RewardLine", "", {0.06f, 0.08f}, {0.94f, 0.38f}, 0.02f, Color{0.55f, 0.36f, 0.1f, 1});
    c.rewardLine = &reward;

    // The cats sit on the card, in front of the room; they pop in from their paws.
    for (int i = 0; i < 3; ++i) {
        const char* cat = kCats[(clip.variant / kRoomCount + uint32_t(i) * 5) % kCatCount];
        Node& n = square(root, std::string("Cat") + std::to_string(i), kCatSpots[i], 0.3f);
        n.setPivot({0.5f, kPawLine});
        Node& shadow = area(n, "Shadow", {0.16f, kPawLine - 0.07f}, {0.84f, kPawLine + 0.05f});
        picture(shadow, "Images/Service/adclip_shadow", Color{0, 0, 0, 0.18f});
        picture(area(n, "Picture", {0, 0}, {1, 1}), std::string("Images/Cats/") + cat + "/default",
                Color::clear())
            .setPreserveAspect(true);
        n.setScale(0.0f);
        c.cats.emplace_back(&n);
    }

    label(root, "AdLabel", "AdClip_Label", {0.04f, 0.945f}, {0.5f, 0.985f}, 0.018f, white);

    Node& badge = square(root, "Countdown", {0.9f, 0.955f}, 0.11f);
    picture(badge, "Images/Service/adclip_badge", Color{0, 0, 0, 0.45f});
    Text& seconds = label(badge, "Seconds", "", {0.1f, 0.1f}, {0.9f, 0.9f}, 0.03f, white, FontStyle::Bold);
    c.countdown = &seconds;
    c.countdownBadge = &badge;

    Button& close =
        iconButton(root, "AdCloseButton", "", {0.9f, 0.955f}, 0.11f, "Images/Service/btn_close", kit::rose);
    close.node().setActive(false);
    c.closeButton = &close;

    // Escape is the close control's twin: it closes the clip once the control shows (a video
    // closed then has been watched and pays), and until then it is swallowed, so that it neither
    // closes a dialog under the card nor leaves the screen.
    BackKeyPanel& back = root.addComponent<BackKeyPanel>();
    back.overDialogs = true;
    back.onBack = [clip = Ref<HouseClip>(&c)] {
        if (HouseClip* h = clip.get()) h->closeByBackKey();
        return true;
    };
    return c;
}

void HouseClip::start() {
    // The card covers the room's interface: queued dialogs (a gift, a hint) wait until it closes
    // rather than come up over it.
    holdDialogs_ =
        DialogManager::setBusyProbe(DialogManager::BusyReason::InterfaceHidden, [] { return true; });
    if (Button* b = closeButton.get())
        click_ = b->onClick.subscribe([this] {
            if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
            close();
        });
    refresh();
}

void HouseClip::update(float dt) {
    // A stalled frame counts as the time it took, but never more than the clip needs.
    elapsed += std::clamp(dt, 0.0f, 1.0f);
    refresh();
}

void HouseClip::refresh() {
    const bool canClose = closable();
    const int left = std::max(0, int(std::ceil(clip.closableAfterSeconds - elapsed)));
    if (left != shownSeconds_) {
        shownSeconds_ = left;
        if (Text* t = countdown.get()) t->setText(std::to_string(left));
        if (Text* r = rewardLine.get()) {
            if (clip.kind != AdKind::RewardedVideo)
                r->setText("");
            else
                r->setText(canClose ? text("AdClip_RewardReady") : withNumber(text("AdClip_RewardIn"), left));
        }
    }
    if (Node* badge = countdownBadge.get()) badge->setActive(!canClose);
    if (Button* b = closeButton.get()) b->node().setActive(canClose);

    const int tag = int(elapsed / kTaglineSeconds) % kTaglines;
    if (tag != shownTagline_) {
        shownTagline_ = tag;
        if (Text* t = tagline.get()) t->setText(text("AdClip_Tagline_" + std::to_string(tag + 1)));
    }
    // The room drifts closer while the cats pop in and bob.
    if (Node* r = room.get()) r->setScale(1.0f + 0.05f * std::min(1.0f, elapsed / 15.0f));
    for (size_t i = 0; i < cats.size(); ++i)
        if (Node* cat = cats[i].get()) cat->setScale(catScale(elapsed - kCatDelays[i % 3]));
}

void HouseClip::close() {
    if (!closable()) return;
    report();
    node().destroy();
}

void HouseClip::closeByBackKey() {
    if (!closable()) return;
    if (MainMusic* music = MainMusic::instance()) music->playClickButton(0.6f);
    close();
}

void HouseClip::report() {
    if (reported_) return;
    reported_ = true;
    if (auto done = std::move(finished)) done(closable());
}

// Taken off screen some other way (the scene changed): the service still hears of it.
void HouseClip::onDestroy() {
    holdDialogs_.reset();
    report();
}

void HouseClipScreen::play(const AdClip& clip, std::function<void(bool completed)> finished) {
    Engine* engine = Engine::instance();
    Scene* scene = engine ? engine->currentScene() : nullptr;
    if (!scene) {
        if (finished) finished(false);
        return;
    }
    HouseClip& c = buildHouseClip(scene->root(), clip);
    c.finished = std::move(finished);
}

}  // namespace pawvilla
