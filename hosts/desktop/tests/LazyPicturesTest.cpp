// Start-up opens only the pictures the screens it shows need: sizes come from the files'
// headers when a picture is first used, masks on the first hit test, textures on the first draw.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Engine.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PlacedItemContainer.h"
#include "game/scenes/GameScenes.h"
#include "hosts/desktop/SceneSetup.h"
#include "platform/Platform.h"
#include "platform/real/JsonLocalization.h"
#include "render/Fonts.h"
#include "render/Offscreen.h"
#include "render/SceneRenderer.h"
#include "render/SdlImageInfoSource.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

constexpr char kLevel[] = "TwoStoriedHouseScene";

// Notes every file the engine reads a picture's size or mask from.
class CountingPictures : public SdlImageInfoSource {
public:
    std::set<std::string> files;
    std::optional<ImageInfo> read(const std::filesystem::path& file) override {
        files.insert(file.string());
        return SdlImageInfoSource::read(file);
    }
    std::shared_ptr<const AlphaMask> readAlpha(const std::filesystem::path& file) override {
        files.insert(file.string());
        return SdlImageInfoSource::readAlpha(file);
    }
};

TEST(LazyPictures, StartUpOpensOnlyThePicturesOfTheScreensItShows) {
    gameContext().reset();
    TestPlatform tp;
    platform().audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    platform().localization = std::make_shared<JsonLocalization>();
    // A player of some days (tutorial done, so it is not what is tested): a furnished room.
    GameState::setTutorialFinished(true);
    GameState::acceptTermsOfUse();
    tp.store->setString(Keys::activeLevel, kLevel);
    PlacedItemContainer placed;
    for (const auto& [place, item] : std::vector<std::pair<std::string, std::string>>{
             {"TSH_g0_l1", "L_Sofa1"}, {"TSH_g0_s1", "S_Basket1"}, {"TSH_g0_s2", "S_Crate1"}}) {
        placed.locations.emplace_back(item, place);
        GameState::addBoughtItem(item);
    }
    tp.store->setString(Keys::placedItems(kLevel), placed.toJson());

    auto pictures = std::make_shared<CountingPictures>();
    OffscreenTarget target(540, 960);
    Fonts fonts;
    EngineConfig config;
    config.assetsRoot = PAWVILLA_ASSETS_DIR;
    config.screenSize = {540, 960};
    config.imageInfo = pictures;
    auto engine = std::make_unique<Engine>(config);
    auto renderer = std::make_unique<SceneRenderer>(target.renderer(), fonts);
    renderer->updateLetterbox({540, 960});
    engine->loadScene(setUpGameScenes(*engine));

    // Every frame is painted, as the host does, up to and including the level's first one.
    std::set<std::string> drawn;
    bool levelPainted = false;
    for (int i = 0; i < 900 && !levelPainted; ++i) {
        tp.clock->advanceSeconds(1.0 / 60);
        engine->frame(1.0f / 60);
        DrawList list = renderer->build(engine->roots());
        renderer->paint(list);
        for (const DrawItem& d : list.items)
            if (d.sprite) drawn.insert(d.sprite->file.string());
        levelPainted = engine->currentSceneName() == kLevel;
    }
    ASSERT_TRUE(levelPainted);
    EXPECT_GT(drawn.size(), 10u) << "the room and its furniture were drawn";

    std::set<std::string> opened = pictures->files;
    for (const std::string& f : renderer->pictures().filesLoaded()) opened.insert(f);
    std::vector<std::string> needless, missed;
    for (const std::string& f : opened)
        if (!drawn.count(f)) needless.push_back(f);
    for (const std::string& f : drawn)
        if (!opened.count(f)) missed.push_back(f);
    auto some = [](const std::vector<std::string>& files) {
        std::string out;
        for (size_t i = 0; i < files.size() && i < 5; ++i) out += "\n  " + files[i];
        return out;
    };
    EXPECT_TRUE(needless.empty()) << needless.size() << " opened but never drawn:" << some(needless);
    EXPECT_TRUE(missed.empty()) << missed.size() << " drawn but not opened:" << some(missed);

    renderer.reset();
    engine.reset();
    gameContext().reset();
}

}  // namespace
}  // namespace pawvilla
