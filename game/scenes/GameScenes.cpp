/*
 * Ties the game's modules to the engine at startup: it registers components, fills the hooks that
 * let modules call each other, and gives the engine a builder for each scene. The registrations
 * run once, while a builder runs when its scene is made, so hooks must be in place before the
 * first level is built. The builders here start with the same set of services and then add the
 * scene's own content. The loader and consent screens are laid out in this code; the others hand
 * over to their modules.
 */
#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/ads/AdController.h"
#include "game/ads/AdsHooks.h"
#include "game/ads/AdsRegistration.h"
#include "game/album/Album.h"
#include "game/anticheat/AntiCheat.h"
#include "game/audio/AudioComponents.h"
#include "game/audio/MainMusic.h"
#include "game/auth/AuthRegistration.h"
#include "game/cats/CatRoster.h"
#include "game/catview/CatProfile.h"
#include "game/catview/ProgrammedMotions.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/MainThreadQueuePump.h"
#include "game/data/SceneNames.h"
#include "game/data/StartupHooks.h"
#include "game/emotions/CatEmotionsController.h"
#include "game/gallery/Gallery.h"
#include "game/gifts/GiftsScene.h"
#include "game/goods/GoodsCatalogue.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/GoodsRegistration.h"
#include "game/guests/Guests.h"
#include "game/hints/HintsController.h"
#include "game/hints/HintsHooks.h"
#include "game/hints/HintsRegistration.h"
#include "game/level/CatGenerator.h"
#include "game/level/FoodDialog.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelScenes.h"
#include "game/level/PlacingScript.h"
#include "game/menus/ConsentWindow.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/menus/LevelLoader.h"
#include "game/minigames/MinigameScenes.h"
#include "game/notifications/NotificationManager.h"
#include "game/notifications/NotificationsRegistration.h"
#include "game/rating/RatingRegistration.h"
#include "game/settings/SettingsRegistration.h"
#include "game/shop/InteriorShop.h"
#include "game/shop/ObjectRenderer.h"
#include "game/shop/PaginatorLayout.h"
#include "game/shop/ShopScenes.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/BackKeyChain.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/ScrollViewExtensions.h"
#include "game/visits/VisitHooks.h"
#include "game/wheel/WheelOfFortune.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

using namespace kit;

// What every scene the player can be in carries: the pause listener, and the sound player and
// the main-thread pump for the case that this is the first scene (later copies remove
// themselves and the first ones stay).
void addSceneServices(Scene& scene) {
    // Called first by the scene builders below, before they add anything of their own. Each
    // service gets its own child node, so a copy that removes itself takes nothing else along.
    Node& root = scene.root();
    root.createChild("MainMusic").addComponent<MainMusic>();
    root.createChild("MainThreadQueue").addComponent<MainThreadQueuePump>();
    // The clock guard first: the pause listener and the visits measure the time away after it.
    root.createChild("AntiCheat").addComponent<AntiCheat>();
    root.createChild("GlobalPauseListener").addComponent<GlobalPauseListener>();
    root.createChild("NotificationManager").addComponent<NotificationManager>();
    addAuthController(root);
    root.createChild("AdController").addComponent<AdController>();
}

// The hints' reward cycle plays its videos and its wheel through the advertising, and the hints
// pause while a rewarded video is on screen. A video the video button started is its own to pay.
void connectHintsToAds() {
    // The hooks are filled once at startup, while the AdController is a component that comes with
    // a scene. That is why the lambdas look the instance up at each call and do not capture it,
    // and why they cope with there being none.
    HintsHooks& h = hintsHooks();
    h.videosOffered = [] { return AdController::videosOffered(); };
    // Hands the subscription to the caller, who must keep it for as long as it wants to be told.
    // With no controller it gets an empty one, and `paid` is not called.
    h.onRewardedVideoPaid = [](std::function<void()> paid) {
        AdController* ads = AdController::instance();
        if (!ads) return Subscription{};
        return ads->onRewardedVideoEarnMoney.subscribe([paid] {
            if (!AdController::isVideoButtonPayout() && paid) paid();
        });
    };
    // No controller counts as no video loaded.
    h.isRewardedVideoLoaded = [] {
        AdController* ads = AdController::instance();
        return ads && ads->isRewardedVideoLoaded();
    };
    // Goes to the controller's event subscription, unlike `loadReserveVideo` below, which is the
    // hook that calls `loadRewardedVideo`; the similar names are easy to mix up.
    h.loadRewardedVideo = [] {
        if (AdController* ads = AdController::instance()) ads->subscribeRewardedVideoEvents();
    };
    h.loadReserveVideo = [] {
        if (AdController* ads = AdController::instance()) ads->loadRewardedVideo();
    };
    h.showRewardedVideo = [] {
        if (AdController* ads = AdController::instance()) ads->showRewardedVideo();
    };
    h.wasAdShown = [] { return GameState::wasAdShown(); };
    // `closed` is called either when the wheel reports back or at once when `showWheelOfFortune`
    // returns false, so the hints' cycle is not left waiting for a wheel that did not open. The
    // number the wheel reports is not passed on.
    h.showWheelOfFortune = [](std::function<void()> closed) {
        if (!showWheelOfFortune([closed](int) {
                if (closed) closed();
            }))
            if (closed) closed();
    };
    // The two tracking hooks are filled only while empty, so a binding set before this call is
    // kept.
    if (!h.needsTrackingPermission)
        h.needsTrackingPermission = [] { return platform().ads->needsTrackingPermission(); };
    if (!h.requestTrackingPermission)
        h.requestTrackingPermission = [] { platform().ads->requestTrackingPermission({}); };
    // The one hook here that goes the other way: the advertising uses it to switch the hints off
    // and on. Without a controller for the hints the call does nothing.
    adsHooks().switchHints = [](bool on) {
        if (HintsController* hints = HintsController::instance()) hints->setHintsEnabled(on);
    };
}

// Shows the text exactly as passed, where `label` is given a key such as "Loader_Tip"; it is used
// for the game's title.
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

// Turns a share of the screen height into a whole font size, rounding down: 0.07 of 1920 is 134.4,
// so 134. The height of 1920 also stands in when there is no engine.
int fontFor(float fraction) {
    Engine* e = Engine::instance();
    return int((e ? e->screenSize().y : 1920.0f) * fraction);
}

// Lays out the loading screen, with positions given as fractions of the parent from its lower left
// corner. The loader component comes last because it needs the finished progress bar.
void buildLoader(Scene& scene) {
    Node& root = scene.root();
    addSceneServices(scene);
    picture(area(root, "Background", {0, 0}, {1, 1}), "Images/Service/loader_bg", peach);
    plainText(root, "Title", "Pawvilla", {0.1f, 0.70f}, {0.9f, 0.80f}, fontFor(0.07f), cocoa);
    label(root, "Tip", "Loader_Tip", {0.1f, 0.63f}, {0.9f, 0.69f}, 0.026f);

    Node& spinner = square(root, "Spinner", {0.5f, 0.215f}, 0.13f);
    picture(spinner, "Images/Service/loader_spinner", Color::clear()).setPreserveAspect(true);
    spinner.addComponent<Spin>();

    // The picture leaves a groove for the bar on the meadow.
    Node& bar = area(root, "Progress", {0.2f, 0.118f}, {0.8f, 0.148f});
    picture(bar, "Images/Service/bar_bg", cream);
    // Covers the whole bar, since its corners are fractions of the bar and not of the screen.
    Node& fill = area(bar, "Fill", {0, 0}, {1, 1});
    Image& fillImage = picture(fill, "Images/Service/bar_fill", leaf);
    ProgressBar& progress = bar.addComponent<ProgressBar>();
    // The bar works on this image, so the fill has to exist before it is connected.
    progress.setFill(&fillImage);
    label(root, "Loading", "Loader_Loading", {0.2f, 0.06f}, {0.8f, 0.11f}, 0.024f, white, FontStyle::Bold);

    LevelLoader& loader = root.createChild("LevelLoader").addComponent<LevelLoader>();
    // A plain pointer to a component of the same scene, set right after the loader is added so
    // that it is there when loading is reported.
    loader.progress = &progress;
}

void buildConsent(Scene& scene) {
    Node& root = scene.root();
    addSceneServices(scene);
    picture(area(root, "Background", {0, 0}, {1, 1}), "Images/Service/consent_bg", sky);

    // The positions of everything inside are fractions of this panel, so moving or resizing it
    // carries the ribbon, text and buttons along.
    Node& panel = area(root, "ConsentPanel", {0.07f, 0.2f}, {0.93f, 0.78f});
    picture(panel, "Images/Service/panel", cream, true);
    // Reaches beyond the panel on purpose: the values below 0 and above 1 let the ribbon stick out
    // at both sides and over the top edge. Across the screen it runs from about 0.036 to 0.964,
    // while the panel runs from 0.07 to 0.93.
    Node& ribbon = area(panel, "Ribbon", {-0.04f, 0.86f}, {1.04f, 1.06f});
    picture(ribbon, "Images/Service/ribbon", rose);
    label(ribbon, "Title", "Consent_Title", {0.14f, 0.22f}, {0.86f, 0.8f}, 0.03f, white, FontStyle::Bold);
    label(panel, "Text", "Consent_Text", {0.09f, 0.5f}, {0.91f, 0.84f}, 0.024f);

    button(panel, "TermsButton", "Consent_Terms", {0.14f, 0.35f}, {0.86f, 0.45f},
           "Images/Service/button_blue", sky, 0.022f);
    button(panel, "PrivacyButton", "Consent_Privacy", {0.14f, 0.22f}, {0.86f, 0.32f},
           "Images/Service/button_blue", sky, 0.022f);
    button(panel, "AcceptButton", "Consent_Accept", {0.14f, 0.05f}, {0.86f, 0.17f},
           "Images/Service/button_green", leaf, 0.028f);

    // Added once the panel holds its text and all three buttons, so the window starts with its
    // contents complete.
    panel.addComponent<ConsentWindow>();
}

}  // namespace

// Meant to run once for an engine, before the first scene is opened. Components and hooks come
// first and scene builders after them, because a builder may rely on either as soon as its scene
// is made. Some registrations append to lists, such as the level builders added by the rating, so
// a second call would add them again.
void registerGameScenes(Engine& engine) {
    ComponentRegistry& registry = engine.componentRegistry();
    registerAudioComponents(registry);
    registry.add<GlobalPauseListener>("GlobalPauseListener");
    registry.add<AntiCheat>("AntiCheat");
    registry.add<LevelLoader>("LevelLoader");
    registry.add<ConsentWindow>("ConsentWindow");
    registry.add<MainThreadQueuePump>("MainThreadQueuePump");
    registerCatLoaders();
    registerCatViewComponents(registry);
    registerShopComponents(registry);
    registerNotifications(registry);
    registerRating(registry);
    registerAuth(registry);
    registerAds(registry);
    // Replaces most of the hints' advertising hooks outright, so a host that wants its own must
    // set them after this; only the two tracking hooks respect an earlier value.
    connectHintsToAds();
    registerCatEmotions();
    registerHints(registry);
    registerBackKeyChain();
    registerSettings();
    // The goods catalogue loads during the cold start, now that it ships (unless the host or a
    // test brought a loading of its own).
    if (!startupHooks().loadItems) registerGoodsStartup();

    // Only the function is handed over here; nothing of the scene is built until the engine opens
    // it.
    engine.registerScene(SceneNames::loader, buildLoader);
    engine.registerScene(SceneNames::consent, buildConsent);
    // Every level (the rooms) is built from its level data.
    registerLevelScenes(engine, [](Scene& s) {
        // Runs for each level scene in this order: services, then the minigames' additions, then
        // the tutorial.
        addSceneServices(s);
        MinigameScenes::addToLevel(s);
        Tutorial::addToScene(s);
    });
    // Every level runs its visit generator.
    registerVisitGeneration();
    registerGuests();
    engine.registerScene(SceneNames::shop, [](Scene& s) {
        addSceneServices(s);
        buildShopScene(s);
        // Among the scenes set up here the tutorial is added to the levels, the shop and the cat's
        // profile, each time after the scene's own content. A tutorial step in another scene would
        // need the same call there.
        Tutorial::addToScene(s);
    });
    engine.registerScene(SceneNames::interiorShop, [](Scene& s) {
        addSceneServices(s);
        buildInteriorShopScene(s);
    });
    engine.registerScene(SceneNames::gifts, [](Scene& s) {
        addSceneServices(s);
        buildGiftsScene(s);
    });
    // The minigames register their own scenes, so their builders are not listed here.
    MinigameScenes::registerScenes(engine);
    // The photo album, the cats' gallery and each cat's profile; the gallery's room button.
    engine.registerScene(SceneNames::album, [](Scene& s) {
        addSceneServices(s);
        // The album, gallery and profile builders take the root node and not the scene, so they
        // can only add to the node tree.
        buildAlbumScene(s.root());
    });
    engine.registerScene(SceneNames::catsGallery, [](Scene& s) {
        addSceneServices(s);
        buildGalleryScene(s.root());
    });
    engine.registerScene(SceneNames::catDetails, [](Scene& s) {
        addSceneServices(s);
        buildProfileScene(s.root());
        Tutorial::addToScene(s);
    });
    registerGallery();
}

}  // namespace pawvilla
