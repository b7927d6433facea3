#include "game/catview/CatProfile.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"

namespace pawvilla {
namespace {

struct ProfileMemory {
    std::shared_ptr<Cat> shown;
    bool showAnimation = false;
};

}  // namespace

std::shared_ptr<Cat>& CatProfile::cat() {
    return gameContext().get<ProfileMemory>().shown;
}

bool& CatProfile::showAnimation() {
    return gameContext().get<ProfileMemory>().showAnimation;
}

void CatProfile::open(std::shared_ptr<Cat> c) {
    cat() = std::move(c);
    GameState::showScene(kSceneName, true, false);
}

void CatProfile::fillPage(Node& body) {
    const std::shared_ptr<Cat>& shown = cat();
    if (!shown) return;
    // The cat takes the place of the page's "coming soon" line.
    if (Node* note = body.findChild("Note")) note->setActive(false);

    Node& photo = body.createChild("Photo");
    photo.setAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    CatImage& view = CatImage::create(photo);
    // The page shows the cat; a tap on it would only open this page again.
    view.activated = false;
    view.setCat(shown, nullptr, nullptr, false);

    Node& name = body.createChild("CatName");
    name.setAnchors({0.1f, 0.2f}, {0.9f, 0.32f});
    name.setSizeDelta({0, 0});
    Text& text = name.addComponent<Text>(shown->getName());
    text.setFontSize(64);
    text.setFontStyle(FontStyle::Bold);
    text.setColor({0.36f, 0.22f, 0.16f, 1});
    text.setBestFit(true);
}

}  // namespace pawvilla
