#include "game/minigames/sorbet/SorbetScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/minigames/MinigameScreen.h"
#include "game/minigames/sorbet/Mixer.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {
namespace {

using MinigameScreen::centred;

constexpr char kFolder[] = "Images/Minigames/Sorbet/";
constexpr int kSorbetId = 1010;
constexpr const char* kFruit[] = {"strawberry", "blueberry", "lemon"};
constexpr const char* kFruitNames[] = {"Strawberry", "Blueberry", "Lemon"};

SpriteRef sprite(const std::string& name) {
    return engine().resources().sprite(std::string(kFolder) + name);
}

// Placed by its centre in the play area (x from the left, y from the bottom).
Node& at(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    Node& n = parent.createChild(name);
    n.setAnchors({0, 0}, {0, 0});
    n.setPivot({0.5f, 0.5f});
    n.setSizeDelta(size);
    n.setPosition(position);
    return n;
}

Image& still(Node& n, const std::string& picture) {
    Image& image = n.addComponent<Image>(sprite(picture));
    image.setRaycastTarget(false);
    return image;
}

Vegetable& makeFruit(Node& parent, VegetableColor color) {
    const int i = int(color);
    Node& n = centred(parent, std::string("Carried") + kFruitNames[i], {0, 0}, {150, 150});
    Node& glow = centred(n, "Glow", {0, 0}, {190, 190});
    Image& glowImage = still(glow, "fruit_glow");
    Node& body = centred(n, "Fruit", {0, 0}, {150, 150});
    Image& main = still(body, kFruit[i]);
    Vegetable& v = n.addComponent<Vegetable>();
    v.main = &main;
    v.highlight = &glowImage;
    v.color = color;
    return v;
}

MixerTray& tray(Node& play, const std::string& name, Vec2 position, VegetablesContainer& box) {
    Node& n = at(play, name, position, {250, 170});
    Node& glow = centred(n, "Glow", {0, 0}, {300, 220});
    Image& glowImage = still(glow, "tray_glow");
    glowImage.setAlpha(0);
    n.addComponent<Image>(sprite("tray"));
    MixerTray& t = n.addComponent<MixerTray>();
    t.highlight = &glowImage;
    t.container = &box;
    return t;
}

}  // namespace

void buildSorbetScene(Scene& scene) {
    using namespace kit;
    Node& play = MinigameScreen::build(scene, "Images/Minigames/sorbet_bg", "Minigames_SorbetTitle",
                                       "Minigames_SorbetHelp");
    Mixer& game = scene.root().createChild("Mixer").addComponent<Mixer>();

    // The mixer: a glass cup on its stand, with a place for each of the three colours.
    Node& body = at(play, "MixerBody", {540, 1090}, {640, 600});
    still(body, "mixer");
    game.mixerBody = &body;
    const struct {
        const char* name;
        Ref<Image> Mixer::*field;
        Vec2 at;
    } results[] = {{"orange", &Mixer::orange, {-170, 90}},
                   {"purple", &Mixer::purple, {0, 130}},
                   {"green", &Mixer::green, {170, 90}}};
    for (const auto& r : results) {
        const std::string name = r.name;
        still(centred(body, "Slot_" + name, r.at, {190, 160}), "slot_" + name);
        Node& scoop = centred(body, "Scoop_" + name, r.at, {190, 160});
        game.*(r.field) = &still(scoop, "scoop_" + name);
    }

    Node& arc = at(play, "Rainbow", {540, 1250}, {960, 480});
    still(arc, "rainbow");
    arc.addComponent<Rainbow>();
    game.rainbow = &arc;
    Node& sparkle = at(play, "WinAnimation", {540, 1000}, {560, 560});
    sparkle.addComponent<Image>(engine().resources().sprite("Images/Minigames/gift_glow"))
        .setRaycastTarget(false);
    sparkle.addComponent<Spin>().degreesPerSecond = -40;
    game.winAnimation = &sparkle;
    Node& bowl = at(play, "Bowl", {540, 1000}, {300, 264});
    Image& bowlImage = bowl.addComponent<Image>(engine().resources().sprite("Images/Bowls/Bowl5/Bowl5_4"));
    bowlImage.setRaycastTarget(false);
    bowlImage.setPreserveAspect(true);
    game.bowl = &bowl;

    VegetablesContainer& box = play.createChild("Vegetables").addComponent<VegetablesContainer>();
    game.container = &box;
    MixerTray& left = tray(play, "LeftTray", {250, 640}, box);
    MixerTray& right = tray(play, "RightTray", {830, 640}, box);
    box.trays[0] = &left;
    box.trays[1] = &right;
    game.left = &left;
    game.right = &right;

    // The mix button between the trays, with its error look over it.
    Node& mixNode = at(play, "MixButton", {540, 640}, {270, 140});
    Button& mix = button(mixNode, "Press", "Minigames_SorbetMix", {0, 0}, {1, 1},
                         "Images/Minigames/Sorbet/mix_button", rose, 0.03f);
    Node& error = centred(mixNode, "Error", {0, 0}, {270, 140});
    still(error, "mix_error");
    CustomMixerButton& mixer = mixNode.addComponent<CustomMixerButton>();
    mixer.buttonPressed = &mix;
    mixer.errorState = &error;
    game.mixButton = &mixer;

    // The crates the fruits are taken from; the fruits carried are drawn over everything.
    Node& carried = play.createChild("Carried");
    carried.setAnchors({0, 0}, {1, 1});
    carried.setSizeDelta({0, 0});
    for (int i = 0; i < 3; ++i) {
        Node& crate =
            at(play, std::string("Fruit") + kFruitNames[i], {200.0f + 250 * float(i), 300}, {200, 190});
        crate.addComponent<Image>(sprite("crate_" + std::string(kFruit[i])));
        VegetableButton& source = crate.addComponent<VegetableButton>();
        source.color = VegetableColor(i);
        source.canvas = &carried;
        source.container = &box;
        source.makeVegetable = makeFruit;
    }
    carried.setAsLastSibling();

    // Sorbet watches from the corner.
    MinigameScreen::presenter(play, kSorbetId, {0.76f, 0.0f}, {0.99f, 0.13f});
}

}  // namespace pawvilla
