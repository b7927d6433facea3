/*
 * Sets up a small game for one test and drives it by hand. The constructor clears state kept in
 * static members, links the real pictures, sounds and dialog templates into a temporary assets
 * folder and installs the fakes. The catalogue calls then write JSON templates into that folder,
 * and start() builds the engine on them, so they have to come before it. From there frame() moves
 * the fake clock and the engine together, and show() and answer() step the game through it.
 */
#include "tests/shop/ShopFixture.h"

#include <fstream>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/GoodsRegistration.h"
#include "game/scenes/GameScenes.h"
#include "game/shop/InteriorShop.h"
#include "game/shop/ObjectRenderer.h"
#include "game/ui/ScrollViewExtensions.h"
#include "game/ui/dialogs/ConfirmationDialog.h"
#include "game/ui/dialogs/DialogComponents.h"

namespace pawvilla {

namespace fs = std::filesystem;

// Static state outlives a test, so it is cleared here before the fakes go in. root is built from
// dir, which works because dir is declared first in the class.
ShopTest::ShopTest() : root(fs::path(dir.path()) / "assets") {
    GameState::resetContext();
    CloudSettings::reset();
    resetGoodsHooks();
    ObjectRenderer::resetSavedState();
    InteriorShop::savedPage() = 0;
    ScrollViewExtensions::reset();
    // The game's own pictures and dialogs; the goods are the test's.
    fs::create_directories(root / "Templates");
    // Images, Sounds and Dialogs are links, but Templates itself is a real folder, so goods
    // written by a test land in the temporary folder and not in the game's assets.
    fs::create_directory_symlink(fs::path(PAWVILLA_ASSETS_DIR) / "Images", root / "Images");
    fs::create_directory_symlink(fs::path(PAWVILLA_ASSETS_DIR) / "Sounds", root / "Sounds");
    fs::create_directory_symlink(fs::path(PAWVILLA_ASSETS_DIR) / "Templates/Dialogs",
                                 root / "Templates/Dialogs");
    for (const char* folder : {"Items", "Bowls", "Exchange", "Levels"})
        fs::create_directories(root / "Templates" / folder);
    remote = std::make_shared<MemoryRemoteSettings>();
    tp.remoteSettings = remote;
    audio = std::make_shared<FakeAudio>(4, root.string());
    platform().audio = audio;
    tp.install();
    platform().audio = audio;
    audio->followPlatformClock();
    GameState::setTutorialFinished(true);
}

// The engine goes first, while the catalogue and the game state still stand; left to the member
// destructors it would outlive the resets below.
ShopTest::~ShopTest() {
    engine.reset();
    GoodsCatalogue::reset();
    resetGoodsHooks();
    GameState::resetContext();
    CloudSettings::reset();
    ObjectRenderer::resetSavedState();
    ScrollViewExtensions::reset();
}

void ShopTest::writeTemplate(const std::string& folder, const std::string& name, const std::string& json) {
    std::ofstream(root / "Templates" / folder / (name + ".json")) << json;
}

// fields is pasted in as raw JSON: "priceMoney": 300 gives "title": "Sofa", "priceMoney": 300,
// "states" and so on. The comma is added here, so fields must not start or end with one. The id is
// also kept for the items.json that start() writes.
void ShopTest::item(const std::string& id, const std::string& fields) {
    items_.push_back(id);
    writeTemplate("Items", id,
                  R"({"name": ")" + id + R"(", "components": [{"type": "ItemWithCells", "id": ")" + id +
                      R"(", "title": ")" + id + R"(")" + (fields.empty() ? "" : ", " + fields) +
                      R"(, "states": [{"backgroundImage": "Images/Items/S_Basket1/S_Basket1"}]}]})");
}

void ShopTest::bowl(const std::string& id, const std::string& fields) {
    writeTemplate("Bowls", id,
                  R"({"name": ")" + id + R"(", "components": [{"type": "Bowl", "id": ")" + id +
                      R"(", "title": ")" + id + R"(")" + (fields.empty() ? "" : ", " + fields) +
                      R"(, "states": ["Images/Bowls/Bowl2/Bowl2_0", "Images/Bowls/Bowl2/Bowl2_4"]}]})");
}

// The comma before fields is fixed here, so fields must not be empty: the record would end in a
// comma, which is not valid JSON.
void ShopTest::exchange(const std::string& id, const std::string& fields) {
    writeTemplate("Exchange", id,
                  R"({"name": ")" + id + R"(", "components": [{"type": "Exchange", "id": ")" + id +
                      R"(", "title": ")" + id + R"(", "sprite": "Images/Service/exchange_money_1", )" +
                      fields + "}]}");
}

void ShopTest::level(const std::string& sceneName, const std::string& fields) {
    writeTemplate(
        "Levels", sceneName,
        R"({"name": ")" + sceneName + R"(", "components": [{"type": "Level", "id": ")" + sceneName +
            R"(Goods", "title": "Title_)" + sceneName + R"(", "level": ")" + sceneName +
            R"(", "imageForShop": "Images/Levels/TwoStoriedHouseScene/TwoStoriedHouseScene_preview")" +
            (fields.empty() ? "" : ", " + fields) + "}]}");
}

void ShopTest::start() {
    std::string list = R"({"items": [)";
    for (size_t i = 0; i < items_.size(); ++i) list += (i ? ", \"" : "\"") + items_[i] + "\"";
    list += "]}";
    std::ofstream(root / "Templates/Items/items.json") << list;

    EngineConfig config;
    config.assetsRoot = root;
    config.screenSize = {1080, 1920};
    config.clock = tp.clock;
    engine = std::make_unique<Engine>(config);
    registerGameScenes(*engine);
    registerGoodsComponents(engine->componentRegistry());
    registerDialogComponents(engine->componentRegistry());
    // Rooms to come back to and to move into: empty here, the lists are what is tested.
    for (const char* scene :
         {"TwoStoriedHouseScene", "OnsenScene", "BeachScene", "LoftScene", "GreenRoofScene"})
        engine->registerScene(scene, [](Scene&) {});
    engine->registerScene("Start", [](Scene&) {});
    ASSERT_TRUE(engine->loadScene("Start"));
    frame();
}

void ShopTest::serve(std::map<std::string, std::string> values) {
    remote->activateValues(std::move(values));
}

// The clock moves before the engine, so code that reads the time during the frame already sees dt
// added.
void ShopTest::frame(float dt) {
    tp.clock->advanceSeconds(dt);
    engine->frame(dt);
}

void ShopTest::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

// The first frame carries out the scene change, the second lets the new scene's objects start and
// render.
void ShopTest::show(const std::string& scene, bool restore) {
    GameState::showScene(scene, true, restore);
    frame();
    ASSERT_EQ(engine->currentSceneName(), scene);
    frame();
}

Node* ShopTest::find(const std::string& name) {
    return engine->find(name, true);
}

void ShopTest::tap(const std::string& name) {
    EXPECT_EQ(engine->tapNode(name), Engine::TapResult::Delivered) << name;
}

// Also false when a dialog is there but not waiting, or lacks the button asked for. The 30 frames
// are half a second at the default step.
bool ShopTest::answer(bool yes) {
    ConfirmationDialog* dialog = engine->findObjectOfType<ConfirmationDialog>();
    if (!dialog || !dialog->isWaitingForAnswer()) return false;
    // Past the appearance animation, then the button.
    for (int i = 0; i < 30; ++i) frame();
    Button* button = yes ? dialog->ok.get() : dialog->cancel.get();
    if (!button) return false;
    engine->tapAt(button->node().worldRect().center());
    frame();
    return true;
}

std::string ShopTest::dialogMessage() {
    ConfirmationDialog* dialog = engine->findObjectOfType<ConfirmationDialog>();
    if (dialog && dialog->message) return dialog->message->text();
    return {};
}

}  // namespace pawvilla
