/*
 * Builds the engine the food tests run on, with picture files that it writes into a temporary
 * folder. The constructor writes the files before the engine starts on that folder, and showBowl()
 * later loads sprites by the same paths. Tests read the result back as a sprite name through
 * picture().
 */
#include "tests/food/FoodFixture.h"

#include "engine/Image.h"
#include "engine/Scene.h"
#include "game/goods/Bowl.h"

namespace pawvilla {

FoodTest::FoodTest() {
    // Each picture is 10 wider than the one before, 150 to 190, so a node's size also tells which
    // one it shows.
    for (const char* id : {"Bowl1", "Bowl3"})
        for (int i = 0; i < 5; ++i)
            writePngHeaderFile(
                assets.file(std::string("Images/Bowls/") + id + "/" + id + "_" + std::to_string(i) + ".png"),
                150 + 10 * i, 100);
    EngineConfig config;
    config.assetsRoot = assets.path();
    config.clock = tp.clock;
    engine = std::make_unique<Engine>(config);
    engine->registerScene("Room", [](Scene&) {});
    engine->loadScene("Room");
    engine->frame(0.016f);
}

FoodTest::~FoodTest() {
    engine.reset();
}

Node& FoodTest::root() {
    return engine->currentScene()->root();
}

Bowl& FoodTest::showBowl(const std::string& id, int pictures) {
    Node& n = root().createChild(id);
    Image& image = n.addComponent<Image>();
    Bowl& bowl = n.addComponent<Bowl>();
    bowl.id = id;
    bowl.image = &image;
    for (int i = 0; i < pictures; ++i)
        bowl.states.push_back(
            engine->resources().sprite("Images/Bowls/" + id + "/" + id + "_" + std::to_string(i)));
    return bowl;
}

std::string FoodTest::picture(const Bowl& bowl) {
    const Image* image = bowl.image.get();
    // A bowl without an image or sprite gives an empty name.
    return image && image->sprite() ? image->sprite()->name : "";
}

void FoodTest::settings(std::map<std::string, std::string> values) {
    auto remote = std::make_shared<MemoryRemoteSettings>();
    remote->activateValues(std::move(values));
    tp.remoteSettings = remote;
    // Installed again so that the platform takes up the new settings object.
    tp.install();
}

}  // namespace pawvilla
