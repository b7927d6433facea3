// SDL events through the desktop's mapping into the engine's gestures, on a scene with one pad.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "hosts/desktop/DesktopInput.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

// Drives hand-made SDL events through DesktopInput and checks what reaches a game component, or
// what the outcome flags say. The fixture builds an engine with one pad scene. Its send() hands an
// event to the mapping, and frames() moves the fake clock and the engine on together, so that
// queued input and held-time gestures are worked out. The pad's component only counts the
// callbacks it gets, and the tests compare those counts. The later tests replace parts of this
// setup: one loads a scrolling list, and the parameterised ones check the geometry alone, without
// a scene.
struct Gestures : Component, TapHandler, LongPressHandler, DragHandler {
    int taps = 0, longPresses = 0, dragBegins = 0, dragEnds = 0, backs = 0;
    void update(float) override {
        // Polled once per update, so the count is the number of frames in which the key was seen
        // down, not the number of key presses.
        if (engine().backKeyDown()) ++backs;
    }
    Vec2 lastTap;
    void onTap(const PointerEventData& e) override {
        ++taps;
        lastTap = e.position;
    }
    void onLongPress(const PointerEventData&) override { ++longPresses; }
    void onDragBegin(const PointerEventData&) override { ++dragBegins; }
    void onDrag(const PointerEventData&) override {}
    void onDragEnd(const PointerEventData&) override { ++dragEnds; }
};

// SDL_Event is a union: it is zeroed as a whole first, and then only the member that belongs to
// the type is filled in.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // The left button is marked as held in every move made here, so a test can show that this bit
    // alone does not start a gesture.
    e.motion.state = SDL_BUTTON_LMASK;
    return e;
}
SDL_Event windowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}
SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}
SDL_Event wheel(int x, int y, float dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = dy;
    // The whole-step field is cut towards zero, so -3 gives -3 in both fields while 0.5 would give
    // 0 here and 0.5 in preciseY.
    e.wheel.y = int(dy);
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

class InputMappingTest : public ::testing::Test {
protected:
    InputMappingTest() {
        EngineConfig config;
        config.screenSize = {540, 960};
        engine = std::make_unique<Engine>(config);
        engine->registerScene("Pad", [this](Scene& s) {
            // The whole lower half of the screen is one pad.
            Node& pad = s.root().createChild("Pad");
            // Anchors from (0,0) to (1,0.5) with no size delta span 540 x 480: logical y 0 to 480,
            // which is window y 480 to 960. A click at window y 700 is logical y 260, on the pad.
            pad.setAnchors({0, 0}, {1, 0.5f});
            pad.setSizeDelta({0, 0});
            pad.addComponent<Image>();
            gestures = &pad.addComponent<Gestures>();
        });
        engine->loadScene("Pad");
        engine->frame(0);
        input = std::make_unique<DesktopInput>(*engine);
        // A window exactly the logical size: points are logical units, y flipped.
        input->setGeometry(540, 960, Letterbox::fit({540, 960}, 540, 960));
    }

    // All events sent this way share one outcome. A test that needs a fresh answer passes its own,
    // as the one for closing the window does.
    void send(const SDL_Event& e) { input->handle(e, outcome); }
    void frames(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.3 s gives int(18.5) = 18 frames, 0.05 s gives 3.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
            // The clock moves by the same step before the frame runs, so code reading the clock
            // and code adding up frame times agree.
            tp.clock->advanceSeconds(1.0 / 60);
            engine->frame(1.0f / 60);
        }
    }

    // Declared before the engine, so the platform is there when the engine is built and outlives
    // it. The input comes after the engine it refers to and is destroyed before it.
    TestPlatform tp;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopInput> input;
    Gestures* gestures = nullptr;
    DesktopInput::Outcome outcome;
};

TEST_F(InputMappingTest, PressHoldAndReleaseIsOneLongPressAndNoTap) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 700));
    frames(0.3);
    EXPECT_EQ(gestures->longPresses, 0) << "not held long enough yet";
    // 18 frames and then 24 more make 0.7 s of holding, so the long-press time must lie between
    // 0.3 and 0.7 s.
    frames(0.4);
    EXPECT_EQ(gestures->longPresses, 1) << "fires while still held";
    send(mouseButton(SDL_MOUSEBUTTONUP, 270, 700));
    frames(0.1);
    EXPECT_EQ(gestures->longPresses, 1);
    EXPECT_EQ(gestures->taps, 0);
    EXPECT_TRUE(outcome.input);
}

TEST_F(InputMappingTest, SmallWobbleIsStillATapButADragIsNot) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 700));
    // A move of 3 and 2 units stays below the drag distance. Press, move and release all arrive
    // before the next frame, and the tap must still come out of it, at the release point.
    send(mouseMove(273, 702));
    send(mouseButton(SDL_MOUSEBUTTONUP, 273, 702));
    frames(0.1);
    EXPECT_EQ(gestures->taps, 1);
    EXPECT_EQ(gestures->dragBegins, 0);
    EXPECT_FLOAT_EQ(gestures->lastTap.x, 273);
    EXPECT_FLOAT_EQ(gestures->lastTap.y, 960 - 702) << "window y runs down, the game's y up";

    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 700));
    // Frames run between these events, so the press, the 30-unit move and the release are seen one
    // after another.
    frames(0.05);
    send(mouseMove(300, 700));
    frames(0.05);
    send(mouseButton(SDL_MOUSEBUTTONUP, 330, 700));
    frames(0.1);
    EXPECT_EQ(gestures->taps, 1) << "the drag added no tap";
    EXPECT_EQ(gestures->dragBegins, 1);
    EXPECT_EQ(gestures->dragEnds, 1);
    EXPECT_EQ(gestures->longPresses, 0);
}

TEST_F(InputMappingTest, MovesWithoutAPressAndOtherButtonsAreIgnored) {
    // The event says the left button is down, but no press came before it, and that is what must
    // count.
    send(mouseMove(100, 800));
    SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 270, 700);
    right.button.button = SDL_BUTTON_RIGHT;
    send(right);
    right.type = SDL_MOUSEBUTTONUP;
    send(right);
    frames(0.1);
    EXPECT_EQ(gestures->taps, 0);
    EXPECT_FALSE(engine->isPointerDown());
    EXPECT_FALSE(outcome.input);
}

TEST_F(InputMappingTest, EscapeIsTheBackKeyForOneFrame) {
    send(key(SDLK_ESCAPE));
    // Three frames run so that a back key left down after its first frame would be counted more
    // than once.
    frames(3.0 / 60);
    EXPECT_EQ(gestures->backs, 1) << "seen by the game in exactly one frame";
    SDL_Event repeat = key(SDLK_ESCAPE);
    repeat.key.repeat = 1;  // a held key does not press back again and again
    send(repeat);
    send(key(SDLK_a));
    frames(3.0 / 60);
    EXPECT_EQ(gestures->backs, 1);
}

TEST_F(InputMappingTest, MinimiseAndFocusLossPauseUntilTheWindowIsBack) {
    int pauses = 0, resumes = 0;
    auto p = engine->paused.subscribe([&] { ++pauses; });
    auto r = engine->resumed.subscribe([&] { ++resumes; });

    // Two reasons to be away overlap here, minimised and unfocused. Each is lifted by its own
    // event, and the engine resumes only after both are gone.
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(engine->isPaused());
    EXPECT_TRUE(outcome.paused);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // still away: no second pause
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(engine->isPaused()) << "restored but not focused yet";
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(engine->isPaused());
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);

    // Clicks on a game in the background do not reach it.
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 700));
    send(mouseButton(SDL_MOUSEBUTTONUP, 270, 700));
    // Resumed by hand, while the window is still unfocused: clicks that had merely been queued
    // during the pause would now turn into a tap.
    engine->resume();
    frames(0.1);
    EXPECT_EQ(gestures->taps, 0);
    EXPECT_EQ(pauses, 2);
}

TEST_F(InputMappingTest, ClosingTheWindowQuits) {
    SDL_Event q{};
    q.type = SDL_QUIT;
    send(q);
    EXPECT_TRUE(outcome.quit);
    // The shared outcome already has quit set by the event above, so the close button needs one of
    // its own to prove anything.
    DesktopInput::Outcome close;
    SDL_Event c = windowEvent(SDL_WINDOWEVENT_CLOSE);
    input->handle(c, close);
    EXPECT_TRUE(close.quit);
}

TEST_F(InputMappingTest, WheelScrollsTheScrollViewUnderTheMouse) {
    engine->registerScene("List", [](Scene& s) {
        Node& view = s.root().createChild("View");
        view.setSizeDelta({400, 400});
        view.setClipsChildren(true);
        view.addComponent<Image>();
        Node& content = view.createChild("Content");
        // 2000 units of content in a view of 400 leave 1600 to scroll, and the pivot and anchors
        // pin the content's top edge to the view's.
        content.setSizeDelta({400, 2000});
        content.setPivot({0.5f, 1});
        content.setAnchors({0.5f, 1}, {0.5f, 1});
        ScrollView& sv = view.addComponent<ScrollView>();
        sv.setContent(&content);
        sv.setHorizontal(false);
    });
    engine->loadScene("List");
    frames(1.0 / 60);
    ScrollView* sv = engine->findObjectOfType<ScrollView>();
    ASSERT_NE(sv, nullptr);
    const float before = sv->verticalNormalizedPosition();
    send(wheel(270, 480, -3));  // towards the player: further down the list
    frames(1.0 / 60);
    EXPECT_NE(sv->verticalNormalizedPosition(), before);
    EXPECT_TRUE(outcome.input);

    // Over the bar of a wide window nothing scrolls.
    const float after = sv->verticalNormalizedPosition();
    // The height limits the scale to 1, so the picture is 540 wide with bars of (1200 - 540) / 2 =
    // 330. The mouse at x 100 is over the left one.
    input->setGeometry(1200, 960, Letterbox::fit({540, 960}, 1200, 960));
    send(wheel(100, 480, -3));
    frames(1.0 / 60);
    EXPECT_EQ(sv->verticalNormalizedPosition(), after);
}

// Window points -> logical points for windows of other shapes and pixel densities.
struct MappingCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores only.
    const char* name;
    int windowW, windowH;  // points
    int pixelW, pixelH;    // drawable
    int x, y;              // the click, in window points
    bool onScreen;
    // Read only when onScreen is true, so the cases in the bars leave it empty.
    Vec2 logical;
};

class LetterboxMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(LetterboxMapping, ClickLandsWhereItIsDrawn) {
    const MappingCase& c = GetParam();
    TestPlatform tp;
    EngineConfig config;
    config.screenSize = {540, 960};
    Engine engine(config);
    DesktopInput input(engine);
    // The letterbox is fitted in pixels but clicks come in points, so the mapping needs both
    // sizes. In the "hidpi" case, point (54, 96) is pixel (108, 192); at scale 2 that is 96 units
    // below the top, so logical y is 960 - 96 = 864.
    Letterbox box = Letterbox::fit({540, 960}, c.pixelW, c.pixelH);
    input.setGeometry(c.windowW, c.windowH, box);
    EXPECT_EQ(input.inScreen(float(c.x), float(c.y)), c.onScreen);
    if (c.onScreen) {
        Vec2 l = input.toLogical(float(c.x), float(c.y));
        EXPECT_NEAR(l.x, c.logical.x, 0.01f);
        EXPECT_NEAR(l.y, c.logical.y, 0.01f);
        // And the point drawn at that logical position is under the mouse.
        Vec2 px = box.toPixels(l);
        EXPECT_NEAR(px.x * c.windowW / c.pixelW, c.x, 0.01f);
        EXPECT_NEAR(px.y * c.windowH / c.pixelH, c.y, 0.01f);
    }
}

// The first two cases sit on the picture's very corners, which count as on screen. The bar cases
// lie outside the picture: x 811 is just past its right edge at 270 + 540 = 810.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxMapping,
    ::testing::Values(MappingCase{"exact", 540, 960, 540, 960, 0, 0, true, {0, 960}},
                      MappingCase{"exact_bottom_right", 540, 960, 540, 960, 540, 960, true, {540, 0}},
                      MappingCase{"half_size", 270, 480, 270, 480, 135, 240, true, {270, 480}},
                      // 1080 x 960: scale 1, bars of 270 on each side.
                      MappingCase{"wide_left_bar", 1080, 960, 1080, 960, 200, 480, false, {}},
                      MappingCase{"wide_picture", 1080, 960, 1080, 960, 280, 950, true, {10, 10}},
                      MappingCase{"wide_right_bar", 1080, 960, 1080, 960, 811, 480, false, {}},
                      // 540 x 1200: scale 1, bars of 120 above and below.
                      MappingCase{"tall_top_bar", 540, 1200, 540, 1200, 270, 100, false, {}},
                      MappingCase{"tall_picture", 540, 1200, 540, 1200, 270, 130, true, {270, 950}},
                      // High density: 540 x 960 points, 1080 x 1920 pixels.
                      MappingCase{"hidpi", 540, 960, 1080, 1920, 54, 96, true, {54, 864}},
                      // Scaled up and letterboxed: 1600 x 1200 -> scale 1.25, bars of 462.5.
                      MappingCase{"big_wide", 1600, 1200, 1600, 1200, 800, 600, true, {270, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pawvilla
