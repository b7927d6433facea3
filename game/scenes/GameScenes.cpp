#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/audio/AudioComponents.h"
#include "game/audio/MainMusic.h"
#include "game/menus/ConsentWindow.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/menus/LevelLoader.h"
#include "game/scenes/LevelRoom.h"
#include "game/scenes/MainThreadQueuePump.h"
#include "game/scenes/SceneButtons.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/ScreenKit.h"

namespace pawvilla {
namespace {

using namespace kit;

// What every scene the player can be in carries: the pause listener, and the sound player and
// the main-thread pump for the case that this is the first scene (later copies remove
// themselves and the first ones stay).
void addSceneServices(Scene& scene) {
    Node& root = scene.root();
    root.createChild("MainMusic").addComponent<MainMusic>();
    root.createChild("MainThreadQueue").addComponent<MainThreadQueuePump>();
    root.createChild("GlobalPauseListener").addComponent<GlobalPauseListener>();
}

Text& plainText(Node& parent, const std::string& name, const std::string& text, Vec2 min, Vec2 max, int size,
                Color color) {
    Node& n = area(parent, name, min, max);
    Text& t = n.addComponent<Text>(text);
    t.setFontSize(size);
    t.setColor(color);
    t.setFontStyle(FontStyle::Bold);
    t.setBestFit(true);
    return t;
}

int fontFor(float fraction) {
    Engine* e = Engine::instance();
    return int((e ? e->screenSize().y : 1920.0f) * fraction);
}

void buildLoader(Scene& scene) {
    Node& root = scene.root();
    addSceneServices(scene);
    picture(area(root, "Background", {0, 0}, {1, 1}),
            {"Images/Service/LoaderBackground", "Images/Service/loader_background"}, peach)
        .setPreserveAspect(false);

    Node& logo = area(root, "Logo", {0.15f, 0.52f}, {0.85f, 0.78f});
    picture(logo, {"Images/Service/Logo", "Images/Service/logo"}, Color::clear()).setPreserveAspect(true);
    plainText(logo, "Title", "Pawvilla", {0, 0}, {1, 1}, fontFor(0.06f), cocoa);

    label(root, "Tip", "Loader_Tip", {0.1f, 0.36f}, {0.9f, 0.44f}, 0.026f);

    Node& bar = area(root, "Progress", {0.2f, 0.26f}, {0.8f, 0.29f});
    picture(bar, {"Images/Service/ProgressBack", "Images/Service/progress_back"}, cream);
    Node& fill = area(bar, "Fill", {0.02f, 0.15f}, {0.98f, 0.85f});
    Image& fillImage = picture(fill, {"Images/Service/ProgressFill", "Images/Service/progress_fill"}, leaf);
    ProgressBar& progress = bar.addComponent<ProgressBar>();
    progress.setFill(&fillImage);

    label(root, "Loading", "Loader_Loading", {0.2f, 0.2f}, {0.8f, 0.25f}, 0.024f);

    LevelLoader& loader = root.createChild("LevelLoader").addComponent<LevelLoader>();
    loader.progress = &progress;
}

void buildConsent(Scene& scene) {
    Node& root = scene.root();
    addSceneServices(scene);
    picture(area(root, "Background", {0, 0}, {1, 1}),
            {"Images/Service/ConsentBackground", "Images/Service/consent_background"}, sky);

    Node& panel = area(root, "ConsentPanel", {0.07f, 0.16f}, {0.93f, 0.84f});
    picture(panel, {"Images/Service/Panel", "Images/Service/panel"}, cream, true);
    label(panel, "Title", "Consent_Title", {0.08f, 0.80f}, {0.92f, 0.95f}, 0.036f, cocoa, FontStyle::Bold);
    label(panel, "Text", "Consent_Text", {0.08f, 0.46f}, {0.92f, 0.78f}, 0.024f);

    const auto linkArt = {"Images/Service/ButtonBlue", "Images/Service/button_blue"};
    button(panel, "TermsButton", "Consent_Terms", {0.12f, 0.33f}, {0.88f, 0.42f}, linkArt, white, 0.022f);
    button(panel, "PrivacyButton", "Consent_Privacy", {0.12f, 0.21f}, {0.88f, 0.30f}, linkArt, white, 0.022f);
    button(panel, "AcceptButton", "Consent_Accept", {0.16f, 0.05f}, {0.84f, 0.16f},
           {"Images/Service/ButtonGreen", "Images/Service/button_green"}, leaf, 0.028f);

    panel.addComponent<ConsentWindow>();
}

void buildLevel(Scene& scene) {
    Node& root = scene.root();
    addSceneServices(scene);
    LevelRoom::build(root, scene.name());

    Node& toolbar = area(root, "Toolbar", {0, 0}, {1, 0.09f});
    picture(toolbar, {"Images/Service/Toolbar", "Images/Service/toolbar"}, Color{0.99f, 0.95f, 0.86f, 0.85f},
            true);
    struct Entry {
        const char* node;
        const char* text;
        const char* scene;
        const char* art;
    };
    const Entry entries[] = {
        {"ShopButton", "Screen_Shop", SceneNames::shop, "Images/Service/ShopIcon"},
        {"RoomsButton", "Screen_InteriorShop", SceneNames::interiorShop, "Images/Service/RoomsIcon"},
        {"GiftsButton", "Screen_Gifts", SceneNames::gifts, "Images/Service/GiftsIcon"},
        {"AlbumButton", "Screen_Album", SceneNames::album, "Images/Service/AlbumIcon"},
    };
    const float width = 1.0f / std::size(entries);
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        Button& b = button(toolbar, e.node, e.text, {width * i + 0.02f, 0.12f},
                           {width * (i + 1) - 0.02f, 0.88f}, {e.art}, sky, 0.02f);
        b.node().addComponent<OpenSceneButton>(e.scene);
    }
}

// A screen still waiting for its feature: a title, a friendly line and the way back.
Node& buildScreen(Scene& scene, const char* titleKey, Color colour) {
    Node& root = scene.root();
    addSceneServices(scene);
    picture(area(root, "Background", {0, 0}, {1, 1}), {"Images/Service/ScreenBackground"}, colour);

    Node& header = area(root, "Header", {0, 0.9f}, {1, 1});
    picture(header, {"Images/Service/Header"}, cream, true);
    label(header, "Title", titleKey, {0.25f, 0.1f}, {0.75f, 0.9f}, 0.034f, cocoa, FontStyle::Bold);
    Button& back = button(header, "BackButton", "Screen_Back", {0.03f, 0.15f}, {0.22f, 0.85f},
                          {"Images/Service/BackButton", "Images/Service/back_button"}, peach, 0.022f);
    back.node().addComponent<BackButton>();

    Node& body = area(root, "Body", {0.08f, 0.2f}, {0.92f, 0.86f});
    picture(body, {"Images/Service/Panel", "Images/Service/panel"}, cream);
    label(body, "Note", "Screen_ComingSoon", {0.08f, 0.55f}, {0.92f, 0.85f}, 0.026f);
    return body;
}

void buildAlbum(Scene& scene) {
    Node& body = buildScreen(scene, "Screen_Album", sky);
    Button& card = button(body, "CatDetailsButton", "Screen_CatDetails", {0.2f, 0.15f}, {0.8f, 0.3f},
                          {"Images/Service/ButtonBlue", "Images/Service/button_blue"}, peach, 0.024f);
    card.node().addComponent<OpenSceneButton>(SceneNames::catDetails);
}

}  // namespace

void registerGameScenes(Engine& engine) {
    ComponentRegistry& registry = engine.componentRegistry();
    registerAudioComponents(registry);
    registry.add<GlobalPauseListener>("GlobalPauseListener");
    registry.add<LevelLoader>("LevelLoader");
    registry.add<ConsentWindow>("ConsentWindow");
    registry.add<MainThreadQueuePump>("MainThreadQueuePump");

    engine.registerScene(SceneNames::loader, buildLoader);
    engine.registerScene(SceneNames::consent, buildConsent);
    engine.registerScene(SceneNames::twoStoriedHouse, buildLevel);
    engine.registerScene(SceneNames::shop, [](Scene& s) { buildScreen(s, "Screen_Shop", peach); });
    engine.registerScene(SceneNames::interiorShop,
                         [](Scene& s) { buildScreen(s, "Screen_InteriorShop", leaf); });
    engine.registerScene(SceneNames::gifts, [](Scene& s) { buildScreen(s, "Screen_Gifts", rose); });
    engine.registerScene(SceneNames::album, buildAlbum);
    engine.registerScene(SceneNames::catDetails,
                         [](Scene& s) { buildScreen(s, "Screen_CatDetails", peach); });
}

}  // namespace pawvilla
