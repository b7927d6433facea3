/*
 * Lays out the colour by number screen and supplies the palette's pots. The builder sets up the
 * frame, the carpet component, the spot for the picture and the palette, and hands their
 * references to the carpet. The pots are not made here: the carpet calls makePots() from its
 * start(), when the chosen picture has shown which paints are needed.
 */
#include "game/minigames/colorbynumber/ColorByNumberScene.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/minigames/MinigameScreen.h"
#include "game/minigames/colorbynumber/Carpet.h"
#include "game/ui/ScreenKit.h"

namespace pawvilla {
namespace {

using MinigameScreen::centred;

constexpr char kFolder[] = "Images/Minigames/Carpet/";
constexpr int kYvetteId = 1008;
constexpr float kPot = 170;
constexpr float kPotStep = 176;
constexpr float kPaletteY = 560;

SpriteRef sprite(const std::string& name) {
    return engine().resources().sprite(std::string(kFolder) + name);
}

// One pot per paint in a row across the palette: the glow of the chosen one behind it, the
// paint's symbol on it and its number on a badge.
void makePots(PaintsContainer& palette, const std::vector<int>& numbers) {
    // Centres the row on the palette: five paints start at -176 * 4 / 2 = -352 and end at 352. Six
    // pots span 5 * 176 + 170 = 1050 of the palette's 1060 units; a seventh would stick out.
    const float first = -kPotStep * float(numbers.size() - 1) / 2;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int n = numbers[i];
        Node& paintNode = centred(palette.node(), "Paint_" + std::to_string(n),
                                  {first + kPotStep * float(i), 0}, {kPot, kPot});
        Node& glow = centred(paintNode, "Glow", {0, 0}, {230, 230});
        Image& glowImage = glow.addComponent<Image>(sprite("paint_glow"));
        // The glow reaches 115 units from its centre while the next pot begins at 176 - 85 = 91,
        // so it would take taps from its neighbours.
        glowImage.setRaycastTarget(false);
        Node& pot = centred(paintNode, "Pot", {0, 0}, {kPot, kPot});
        pot.addComponent<Image>(sprite("paint_" + std::to_string(n))).setAlphaHitThreshold(0.1f);
        Node& badge = centred(paintNode, "Number", {46, -46}, {60, 60});
        Text& number = badge.addComponent<Text>();
        number.setText(std::to_string(n));
        number.setFontSize(40);
        number.setFontStyle(FontStyle::Bold);
        number.setColor(kit::cocoa);
        Paint& paint = paintNode.addComponent<Paint>();
        paint.number = n;
        paint.image = &glowImage;
    }
}

}  // namespace

void buildColorByNumberScene(Scene& scene) {
    using namespace kit;
    Node& play = MinigameScreen::build(scene, "Images/Minigames/colorbynumber_bg", "Minigames_CarpetTitle",
                                       "Minigames_CarpetHelp");
    // Carpet::start() reads carpetSpot, palette and makePalette, so all three must be set before
    // it runs.
    Carpet& game = scene.root().createChild("Carpet").addComponent<Carpet>();

    Node& spot = play.createChild("CarpetSpot");
    spot.setAnchors({0.5f, 0}, {0.5f, 0});
    spot.setPivot({0.5f, 0.5f});
    spot.setSizeDelta({1020, 760});
    // Measured from the bottom edge of the play area: the carpet covers 770 to 1530 and the
    // palette 440 to 680, which leaves 90 units between them.
    spot.setPosition({0, 1150});
    game.carpetSpot = &spot;

    // Yvette watches from the floor, beside her brushes.
    MinigameScreen::presenter(play, kYvetteId, {0.62f, 0.0f}, {0.98f, 0.2f});

    Node& paletteNode = play.createChild("Palette");
    paletteNode.setAnchors({0.5f, 0}, {0.5f, 0});
    paletteNode.setPivot({0.5f, 0.5f});
    paletteNode.setSizeDelta({1060, 240});
    paletteNode.setPosition({0, kPaletteY});
    game.palette = &paletteNode.addComponent<PaintsContainer>();
    game.makePalette = makePots;
}

}  // namespace pawvilla
