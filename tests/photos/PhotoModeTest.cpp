// Photo mode in the real house: the camera button and the viewfinder, aiming, the photo of a
// visiting cat written under its name and shown in the dialog, the refusals, sharing and
// deleting, the hands and the one-step photo tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Image.h"
#include "engine/Node.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/data/GameState.h"
#include "game/photos/PhotoDialog.h"
#include "game/photos/PhotoMode.h"
#include "game/photos/PhotoTutorial.h"
#include "game/photos/ScreenShotScript.h"
#include "game/photos/ViewfinderHints.h"
#include "tests/photos/PhotoFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

TEST_F(PhotoTest, TheCameraButtonTogglesPhotoModeAndTheInterface) {
    openHouse();
    ASSERT_TRUE(active("ScreenshotButton"));
    EXPECT_FALSE(active("Viewfinder"));
    EXPECT_FALSE(PhotoMode::isActive());
    const Vec2 resting = find("ScreenshotButton")->worldPosition();

    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    frames(2);
    EXPECT_TRUE(PhotoMode::isActive());
    EXPECT_TRUE(active("Viewfinder"));
    EXPECT_TRUE(active("PhotoShutter"));
    EXPECT_FALSE(active("LevelInterface")) << "the room's interface makes way for the viewfinder";
    EXPECT_NE(find("ScreenshotButton")->worldPosition().y, resting.y) << "the cancel button sits elsewhere";

    // A tap on the room moves the frame's centre there.
    engine->tapAt({400, 700});
    frames(1);
    EXPECT_NEAR(find("Viewfinder")->worldPosition().x, 400, 0.5f);
    EXPECT_NEAR(find("Viewfinder")->worldPosition().y, 700, 0.5f);

    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    frames(2);
    EXPECT_FALSE(PhotoMode::isActive());
    EXPECT_TRUE(active("LevelInterface"));
    EXPECT_EQ(find("ScreenshotButton")->worldPosition().y, resting.y);
    EXPECT_EQ(events("c_made_photo"), 0);
}

TEST_F(PhotoTest, APhotoOfAVisitingCatCarriesItsIdAndOpensTheDialog) {
    openHouse();
    CatImage* cat = waitForCat();
    ASSERT_NE(cat, nullptr) << "no cat came in two hours";
    const int32_t id = cat->getCat()->id;
    const Vec2 at = cat->getImageRect().center();

    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    frames(1);
    engine->tapAt(at);
    frames(1);
    ASSERT_EQ(engine->tapNode("Viewfinder"), Engine::TapResult::Delivered);
    // While the picture is read, the frame and the camera button are not on it.
    frames(1);
    EXPECT_FALSE(active("ScreenshotButton"));
    EXPECT_FALSE(find("Viewfinder")->getComponent<Image>()->enabled());
    frames(3);

    const auto files = photoFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].rfind(std::to_string(id) + "_", 0), 0u) << files[0];
    EXPECT_NE(files[0].find("_Pawvilla_"), std::string::npos) << files[0];
    EXPECT_EQ(fs::path(files[0]).extension(), ".png");
    // The cutout is the frame, measured from the top of the screen.
    ASSERT_FALSE(capture->captured.empty());
    const CaptureRect& r = capture->captured.back();
    const Vec2 frame = find("Viewfinder")->worldPosition();
    EXPECT_NEAR(r.width, 620, 1);
    EXPECT_NEAR(r.x + r.width / 2, frame.x, 1);
    EXPECT_NEAR(r.y + r.height / 2, 1920 - frame.y, 1);

    PhotoDialog* dialog = engine->findObjectOfType<PhotoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->filePath.filename().string(), files[0]);
    EXPECT_EQ(dialog->cats, std::vector<int32_t>{id});
    EXPECT_FALSE(PhotoMode::isActive()) << "photo mode ends with the photo";
    EXPECT_TRUE(active("ScreenshotButton"));
    EXPECT_TRUE(find("Viewfinder")->getComponent<Image>()->enabled());
    EXPECT_TRUE(GameState::wasPhotoCreated());
    EXPECT_EQ(events("c_made_photo"), 1);

    // Sharing twice writes the same shared picture; the photo keeps its name.
    ASSERT_EQ(engine->tapNode("ShareButton"), Engine::TapResult::Delivered);
    ASSERT_EQ(engine->tapNode("ShareButton"), Engine::TapResult::Delivered);
    ASSERT_EQ(share->shared.size(), 2u);
    EXPECT_EQ(share->shared[0].file, share->shared[1].file);
    EXPECT_EQ(share->shared[0].file.filename(), "share.png");
    EXPECT_FALSE(share->shared[1].bytes.empty());
    EXPECT_EQ(photoFiles(), (std::vector<std::string>{files[0], "share.png"}));
    EXPECT_EQ(events("c_shared_photo"), 2);
    // With no store on the desktop the shared text points at the game's own page; a served web
    // address goes instead.
    const std::string about = "/Pages/about_EN.html";
    ASSERT_GT(share->shared[0].text.size(), about.size());
    EXPECT_EQ(share->shared[0].text.rfind("file:///", 0), 0u) << share->shared[0].text;
    EXPECT_EQ(share->shared[0].text.substr(share->shared[0].text.size() - about.size()), about);
    remote->activateValues({{"VisitThreshold", "-1000"}, {"ShareTextiOS", "https://pawvilla.example/app"}});
    ASSERT_EQ(engine->tapNode("ShareButton"), Engine::TapResult::Delivered);
    EXPECT_EQ(share->shared.back().text, "https://pawvilla.example/app");

    // Delete: the file goes with the dialog.
    ASSERT_EQ(engine->tapNode("DeleteButton"), Engine::TapResult::Delivered);
    frames(2);
    EXPECT_EQ(photoFiles(), std::vector<std::string>{"share.png"});
    EXPECT_EQ(engine->findObjectOfType<PhotoDialog>(), nullptr);
    EXPECT_EQ(events("c_delete_photo"), 1);
}

TEST_F(PhotoTest, APhotoThatCannotBeTakenOrStoredLeavesNoFile) {
    openHouse();
    LogCapture logs;
    // A host that cannot read the screen (the headless run): a log line, no file, no dialog.
    capture->readable = false;
    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    frames(1);
    ASSERT_EQ(engine->tapNode("Viewfinder"), Engine::TapResult::Delivered);
    frames(4);
    EXPECT_TRUE(logs.contains("cannot read the screen"));
    EXPECT_TRUE(photoFiles().empty());
    EXPECT_EQ(engine->findObjectOfType<PhotoDialog>(), nullptr);
    EXPECT_FALSE(PhotoMode::isActive());
    EXPECT_FALSE(GameState::wasPhotoCreated());

    // A photos folder that cannot be made: the player is told.
    capture->readable = true;
    { std::ofstream(photosFolder()) << "a file in the folder's place"; }
    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    frames(1);
    ASSERT_EQ(engine->tapNode("Viewfinder"), Engine::TapResult::Delivered);
    frames(4);
    EXPECT_TRUE(logs.contains("cannot be made"));
    EXPECT_EQ(engine->findObjectOfType<PhotoDialog>(), nullptr);
    EXPECT_TRUE(active("PopUpMessage")) << "a message tells the player";
}

TEST_F(PhotoTest, TheHandsWaitThreeSecondsOrThirtyOnceAPhotoWasTaken) {
    openHouse();
    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    ViewfinderHints* hints = find("Viewfinder")->getComponent<ViewfinderHints>();
    ASSERT_NE(hints, nullptr);
    frames(80);  // 2.7 s
    EXPECT_FALSE(active("MoveHand"));
    frames(15);
    EXPECT_TRUE(active("MoveHand"));
    EXPECT_EQ(hints->animation(), ViewfinderHints::Animation::MoveHand);

    // Moving the frame stops the sweep; two seconds later the tap hand shows on the frame.
    engine->tapAt({300, 500});
    frames(50);
    EXPECT_FALSE(active("MoveHand"));
    EXPECT_FALSE(active("TapHand"));
    frames(15);
    EXPECT_TRUE(active("TapHand"));

    // A player who has taken photos before waits ten times longer.
    GameState::onPhotoCreated();
    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    EXPECT_FLOAT_EQ(hints->realStartWaitingTime(), 30);
    frames(29 * 30);
    EXPECT_FALSE(active("MoveHand"));
    frames(40);
    EXPECT_TRUE(active("MoveHand"));
}

TEST_F(PhotoTest, TheFrameCountsAPictureWhoseCentreLiesOnItsEdge) {
    const Vec2 corners[4] = {{100, 100}, {100, 300}, {300, 300}, {300, 100}};
    struct Case {
        Rect rect;
        bool inside;
    } cases[] = {
        {{{250, 250}, {100, 100}}, true},  // centre on the top-right corner
        {{{0, 150}, {200, 50}}, true},     // centre on the left edge
        {{{0, 150}, {199, 50}}, false},    // just outside it
        {{{150, 150}, {20, 20}}, true},    // well inside
        {{{300, 300}, {10, 10}}, false},   // beyond the corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenShotScript::checkRectIsVisible(c.rect, corners), c.inside)
            << c.rect.min.x << "," << c.rect.min.y << " " << c.rect.size.x;
}

TEST_F(PhotoTest, ThePhotoTutorialPointsAtTheCameraAndGoesWithItsTap) {
    openHouse();
    PhotoTutorial* tutorial = PhotoMode::startPhotoTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(PhotoMode::startPhotoTutorial(), nullptr) << "one overlay at a time";
    frames(1);
    EXPECT_FALSE(GameState::isTutorialFinished()) << "hints and dialogs keep away while it is up";
    // Taps beside the hole do nothing.
    engine->tapAt({540, 1500});
    frames(1);
    EXPECT_NE(PhotoTutorial::current(), nullptr);
    EXPECT_FALSE(PhotoMode::isActive());

    // Sent away, the game does not believe a tutorial runs.
    engine->pause();
    EXPECT_TRUE(GameState::isTutorialFinished());
    engine->resume();
    EXPECT_FALSE(GameState::isTutorialFinished());

    // The camera is tappable through the hole: photo mode starts and the overlay goes.
    ASSERT_EQ(engine->tapNode("ScreenshotButton"), Engine::TapResult::Delivered);
    frames(2);
    EXPECT_TRUE(PhotoMode::isActive());
    EXPECT_EQ(PhotoTutorial::current(), nullptr);
    EXPECT_TRUE(GameState::isTutorialFinished());
}

}  // namespace
}  // namespace pawvilla
