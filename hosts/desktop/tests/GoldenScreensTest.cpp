// The game's real first screens drawn offscreen by the software renderer and compared with the
// pictures kept in golden/. After a deliberate change of the look, regenerate them with
//   PAWVILLA_UPDATE_GOLDEN=1 ctest -R GoldenScreens
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/StartupHooks.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/scenes/GameScenes.h"
#include "hosts/desktop/SceneSetup.h"
#include "platform/Platform.h"
#include "platform/real/JsonLocalization.h"
#include "render/Fonts.h"
#include "render/FrameCapture.h"
#include "render/Offscreen.h"
#include "render/SceneRenderer.h"
#include "render/SdlImageInfoSource.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/PastTheTutorial.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

void forgetProcessState() {
    gameContext().reset();
}

// The defaults are the worst possible result, which compare() returns untouched for pictures of
// different sizes.
struct Difference {
    double differentShare = 1;  // pixels with a channel off by more than the tolerance
    double meanError = 255;     // mean absolute channel error
};

Difference compare(const RgbaImage& a, const RgbaImage& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return d;
    size_t different = 0;
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int worst = 0;
        // Only the three colour channels count; alpha is left out of both figures.
        for (size_t c = 0; c < 3; ++c) {
            int e = std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]));
            worst = std::max(worst, e);
            sum += e;
        }
        // A pixel counts once, by its worst channel, and 24 is still tolerated: 200 against 224
        // passes, 200 against 225 does not.
        if (worst > 24) ++different;
    }
    const double n = double(a.pixels.size() / 4);
    d.differentShare = double(different) / n;
    d.meanError = sum / (n * 3);
    return d;
}

// Fixture that runs the game on a stepped clock and paints it into an offscreen target. A test
// calls start() first, since engine and renderer are null until then, then moves on with frames()
// or runUntil() and compares a shot().
class GoldenScreens : public ::testing::Test {
protected:
    GoldenScreens() : target(540, 960) {
        forgetProcessState();
        audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
        platform().audio = audio;
        // The real tables, so the screens show the words the player reads.
        platform().localization = std::make_shared<JsonLocalization>();
    }
    ~GoldenScreens() override {
        // Members are destroyed only after this body ends, so the renderer and engine are released
        // by hand to be gone before the game's shared state is.
        renderer.reset();
        engine.reset();
        forgetProcessState();
    }

    void start(const std::string& language = "en") {
        // The language has to be in place before the scenes are set up and loaded.
        tp.appInfo->language = language;
        startPastTheTutorial();
        EngineConfig config;
        config.assetsRoot = PAWVILLA_ASSETS_DIR;
        config.screenSize = {540, 960};
        config.imageInfo = std::make_shared<SdlImageInfoSource>();
        engine = std::make_unique<Engine>(config);
        renderer = std::make_unique<SceneRenderer>(target.renderer(), fonts);
        renderer->updateLetterbox({540, 960});
        engine->loadScene(setUpGameScenes(*engine));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Clock and frame advance by the same fixed step, so a picture taken after a given
            // number of frames does not depend on the speed of the machine.
            tp.clock->advanceSeconds(1.0 / 60);
            engine->frame(1.0f / 60);
        }
    }
    // Runs no frame at all if the scene is already up. The default limit is ten seconds of game
    // time.
    bool runUntil(const std::string& scene, int limit = 600) {
        for (int i = 0; i < limit && engine->currentSceneName() != scene; ++i) frames(1);
        return engine->currentSceneName() == scene;
    }
    RgbaImage shot() {
        renderer->setLanguage(platform().localization->language());
        renderer->paint(renderer->build(engine->roots()));
        return readPixels(target.renderer(), 0, 0, 540, 960);
    }

    void expectLooksLike(const std::string& name, const RgbaImage& actual) {
        namespace fs = std::filesystem;
        const fs::path golden = fs::path(PAWVILLA_GOLDEN_DIR) / (name + ".png");
        // Unset, empty or starting with 0 means compare; "1" writes the picture instead, and
        // nothing is checked then.
        if (const char* update = std::getenv("PAWVILLA_UPDATE_GOLDEN"); update && *update && *update != '0') {
            fs::create_directories(golden.parent_path());
            ASSERT_TRUE(writePng(actual, golden));
            std::printf("golden picture written: %s\n", golden.string().c_str());
            return;
        }
        RgbaImage expected = readPng(golden);
        ASSERT_FALSE(expected.empty()) << golden << " is missing; make it with PAWVILLA_UPDATE_GOLDEN=1";
        Difference d = compare(actual, expected);
        // The two limits catch different changes. Half a percent of 540 x 960 is 2592 pixels,
        // enough to notice a small part that changed a lot. A picture with every channel off by 5
        // has no pixel over the tolerance, but its mean error of 5 fails.
        if (d.differentShare > 0.005 || d.meanError > 1.5) {
            fs::path out = fs::current_path() / (name + ".actual.png");
            writePng(actual, out);
            ADD_FAILURE() << name << " differs from " << golden << ": " << d.differentShare * 100
                          << "% of the pixels, mean error " << d.meanError << "; this run drew " << out;
        }
    }

    // Declared first, so it is built before the constructor's body replaces parts of the platform,
    // and it outlives the members below.
    TestPlatform tp;
    std::shared_ptr<FakeAudio> audio;
    OffscreenTarget target;
    Fonts fonts;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SceneRenderer> renderer;
};

TEST_F(GoldenScreens, LoaderConsentAndLevelOfANewPlayer) {
    ASSERT_FALSE(fonts.empty());
    start();
    // Only five frames are allowed: the loader has to come up at once, and its picture is taken
    // before it moves on.
    ASSERT_TRUE(runUntil("LevelLoaderScene", 5));
    expectLooksLike("loader", shot());

    ASSERT_TRUE(runUntil("ConsentScene"));
    frames(10);
    expectLooksLike("consent", shot());

    ASSERT_EQ(engine->tapNode("AcceptButton"), Engine::TapResult::Delivered);
    ASSERT_TRUE(runUntil("TwoStoriedHouseScene"));
    frames(30);
    expectLooksLike("level", shot());
}

TEST_F(GoldenScreens, ConsentInJapanese) {
    start("ja");
    ASSERT_TRUE(runUntil("ConsentScene"));
    frames(10);
    // The system's code "ja" becomes the game's own "JP". Checking it first keeps a fallback to
    // another language from being taken for a change in the drawing.
    ASSERT_EQ(platform().localization->language(), "JP");
    expectLooksLike("consent_jp", shot());
}

TEST(GoldenComparison, ToleratesNoiseButNotAChangedPicture) {
    RgbaImage a;
    a.width = 100;
    a.height = 100;
    a.pixels.assign(100 * 100 * 4, 200);
    RgbaImage b = a;
    // Touches 413 of the 40000 bytes by 3 each, far below the tolerance of 24, so no pixel counts
    // as different.
    for (size_t i = 0; i < b.pixels.size(); i += 97)
        b.pixels[i] = uint8_t(b.pixels[i] + 3);  // rounding noise
    EXPECT_LT(compare(a, b).differentShare, 0.005);
    RgbaImage c = a;
    // 20 x 20 = 400 of 10000 pixels is 4 percent, well over the limit, although only one channel
    // of each changes.
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 60; ++x) c.pixels[(size_t(y) * 100 + size_t(x)) * 4] = 0;  // a missing button
    EXPECT_GT(compare(a, c).differentShare, 0.005);
    RgbaImage d = a;
    // Only the width changes, not the pixels, so this proves that the size check alone gives the
    // full difference of 1.
    d.width = 50;
    EXPECT_EQ(compare(a, d).differentShare, 1);
}

}  // namespace
}  // namespace pawvilla
