// The real `pawvilla` program: without a display, offscreen, and in a window on a virtual X
// server (Xvfb) clicked through the consent screen. The X tests are skipped where xvfb-run is
// not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "engine/Engine.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/MainThreadQueue.h"
#include "game/data/StartupHooks.h"
#include "game/menus/GlobalPauseListener.h"
#include "game/scenes/RunScript.h"
#include "hosts/desktop/SceneSetup.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "render/FrameCapture.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {
namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

// The full path of a program found on PATH, or "".
std::string onPath(const std::string& program) {
    // An unset PATH comes back as a null pointer, which must not reach the stream. The empty text
    // used instead yields no folders, so the answer is "".
    const char* path = std::getenv("PATH");
    std::stringstream ss(path ? path : "");
    std::string dir;
    while (std::getline(ss, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
    return "";
}

// A final newline adds no empty last element: "a\nb\n" gives two lines and "" gives none. The
// one-line check on the error output relies on this.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string l;
    while (std::getline(ss, l)) out.push_back(l);
    return out;
}

// The lines starting with "scene " or "tap ", in order.
std::vector<std::string> story(const std::string& out) {
    // With a start position of 0, rfind can match only at the beginning of the line, so this is a
    // prefix test. A line that merely mentions a scene further on is left out.
    std::vector<std::string> s;
    for (const auto& l : lines(out))
        if (l.rfind("scene ", 0) == 0 || l.rfind("tap ", 0) == 0) s.push_back(l);
    return s;
}

// A picture of a screen, not a blank: many different colours.
size_t colours(const RgbaImage& img) {
    // Looks at every seventh pixel both ways and drops the lowest byte of each value, so pixels
    // that differ only there count once. A 270 x 480 picture gives 39 x 69 = 2691 samples, plenty
    // to pass the 50 colours the tests ask for.
    std::set<uint32_t> seen;
    for (int y = 0; y < img.height; y += 7)
        for (int x = 0; x < img.width; x += 7) seen.insert(img.at(x, y) >> 8);
    return seen.size();
}

// A run on a fresh save in its own data folder, with no sound device and no settings server.
Env freshRun(const TempDir& dir) {
    // The data folder is the temporary folder itself and the state folder lies inside it. That is
    // why the tests look for window.json under state/pawvilla, and for its earlier place under
    // pawvilla. Two calls with the same TempDir describe the same folders, so a second run finds
    // what the first one left.
    return {{"XDG_DATA_HOME", dir.path()},
            {"XDG_STATE_HOME", dir.file("state")},
            {"SDL_AUDIODRIVER", "dummy"},
            {"HOME", dir.path()}};
}

// Keeps two outcomes apart: -2 means the save could not be opened, -1 that it opened but holds no
// value for the key. A check for -1 therefore also proves that the run left a readable save.
int storedInt(const std::string& save, const std::string& key) {
    auto opened = SqliteKeyValueStore::open(save, SaveOpenOptions{true, 2000});
    return opened.store ? opened.store->getInt(key, -1) : -2;
}

TEST(DesktopProgram, WithoutADisplaySaysSoInOneLineAndFails) {
    TempDir dir;
    Env env = freshRun(dir);
    // Blanks both display variables and SDL's choice of driver, so that a desktop on the machine
    // running the tests cannot give the program a window after all.
    env.insert(env.end(), {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
    ProcessResult r = runProcess({PAWVILLA_DESKTOP_BINARY, "--save", dir.file("save.db")}, "", env);
    EXPECT_NE(r.exitCode, 0);
    // Checked beside the exit code to tell an orderly refusal from a process ended by a signal.
    EXPECT_EQ(r.signal, 0);
    auto errLines = lines(r.err);
    ASSERT_EQ(errLines.size(), 1u) << r.err;
    EXPECT_NE(errLines[0].find("pawvilla-cli run"), std::string::npos);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.db"))) << "nothing was started";
}

TEST(DesktopProgram, VersionIsPrintedWithoutStartingAnything) {
    TempDir dir;
    ProcessResult r = runProcess({PAWVILLA_DESKTOP_BINARY, "--version"}, "", freshRun(dir));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, std::string("pawvilla ") + PAWVILLA_VERSION_STRING + "\n");
    // The data, state and home folders all lie in this one folder, so finding it empty covers all
    // three at once.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing was started";
}

TEST(DesktopProgram, AssetsItCannotRunOnEndTheStartWithEveryProblemEvenForAScreenshot) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("empty"));
    const std::string broken = PAWVILLA_SOURCE_DIR "/tests/data/brokencontent";
    // Each folder and what the message must name.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {dir.file("empty"), {"cats.xml: the cat roster was not found", "the item list is missing"}},
        {broken,
         {"cats.xml: the cat roster was not found", "unknown field \"colour\"",
          "picture not found: Images/Items/NoSuchPicture"}},
    };
    for (const auto& [assets, expected] : cases) {
        SCOPED_TRACE(assets);
        // Both cases use the same picture path. That works only because neither run may write it:
        // a file left by the first case would fail the second one too.
        const std::string shot = dir.file("shot.png");
        ProcessResult r = runProcess({PAWVILLA_DESKTOP_BINARY, "--offscreen", "--assets", assets, "--save",
                                      dir.file("save.db"), "--screenshot", shot, "--after", "30"},
                                     "", freshRun(dir));
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.signal, 0);
        EXPECT_NE(r.err.find("pawvilla: The game cannot start:"), std::string::npos) << r.err;
        // Every fragment must appear in the output of a single run, so a start that stopped at the
        // first problem would fail here. The broken folder has three different ones: a missing
        // roster, an unknown field and a missing picture.
        for (const std::string& what : expected) EXPECT_NE(r.err.find(what), std::string::npos) << what;
        EXPECT_NE(r.err.find("pawvilla-cli check --assets " + assets), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(shot)) << "no screenshot of a game that did not start";
    }
}

TEST(DesktopProgram, OffscreenScreenshotNeedsNoDisplay) {
    TempDir dir;
    Env env = freshRun(dir);
    env.insert(env.end(), {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    // Nothing in this test makes the shots folder, so the program has to cope with a picture path
    // whose folder is not there yet.
    const std::string shot = dir.file("shots/consent.png");
    ProcessResult r = runProcess({PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", dir.file("save.db"),
                                  "--screenshot", shot, "--after", "4", "--width", "270", "--height", "480"},
                                 "", env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(story(r.out), (std::vector<std::string>{"scene LevelLoaderScene", "scene ConsentScene"}));
    RgbaImage img = readPng(shot);
    EXPECT_EQ(img.width, 270);
    EXPECT_EQ(img.height, 480);
    EXPECT_GT(colours(img), 50u);
    // -1 rather than -2: the save was created and can be read, but showing the consent screen
    // stored no answer.
    EXPECT_EQ(storedInt(dir.file("save.db"), Keys::termsOfUseAccepted), -1) << "not accepted by anyone";
}

TEST(DesktopProgram, ScriptStepThatCannotBeDoneFailsTheRun) {
    TempDir dir;
    Env env = freshRun(dir);
    // Steps come late enough that a slow, loaded machine has the consent screen up by then.
    writeFile(dir.file("ok.txt"), "6 tap AcceptButton\n7 quit\n");
    ProcessResult ok = runProcess({PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", dir.file("save.db"),
                                   "--script", dir.file("ok.txt")},
                                  "", env);
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    // The three runs share one save, and their order matters. The acceptance stored here is what
    // makes the next run skip the consent screen and fail on the same script.
    EXPECT_EQ(storedInt(dir.file("save.db"), Keys::termsOfUseAccepted), 1) << "quitting keeps what was done";

    // The accepted player starts at the level, where there is no accept button.
    ProcessResult bad = runProcess({PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", dir.file("save.db"),
                                    "--script", dir.file("ok.txt")},
                                   "", env);
    // The exit code tells the two failures apart: 1 for a step that could not be done while
    // playing, 2 for a script that cannot be understood, as with the broken one below.
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("line 1: tap AcceptButton: not found in scene TwoStoriedHouseScene"),
              std::string::npos)
        << bad.err;

    // The word "soon" stands where a step's time belongs, so the line cannot be read as a step.
    writeFile(dir.file("broken.txt"), "soon tap AcceptButton\n");
    ProcessResult broken = runProcess({PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", dir.file("save.db"),
                                       "--script", dir.file("broken.txt")},
                                      "", env);
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("line 1"), std::string::npos) << broken.err;
}

TEST(DesktopProgram, HelpListsTheOptions) {
    ProcessResult r = runProcess({PAWVILLA_DESKTOP_BINARY, "--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--save", "--settings", "--screenshot", "--after", "--offscreen", "--script"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    ProcessResult bad = runProcess({PAWVILLA_DESKTOP_BINARY, "--no-such-option"});
    EXPECT_NE(bad.exitCode, 0);
    // Every step a script may hold, as pawvilla-cli run lists them.
    for (int a = 0; a <= int(ScriptAction::Type); ++a) {
        // The loop counts from 0 to Type, so it covers the steps only as long as Type is the last
        // enumerator and the values have no gaps. A step added after Type would go unchecked until
        // the bound is moved.
        const std::string step = scriptActionName(ScriptAction(a));
        // The word boundaries keep a step's name from being found inside a longer word: "taps" in
        // the help would not do for "tap".
        EXPECT_TRUE(std::regex_search(r.out, std::regex("\\b" + step + "\\b"))) << step;
    }
    // A time before the start is refused in words, not with the range of a number.
    for (const char* option : {"--after", "--run-for"}) {
        ProcessResult negative = runProcess({PAWVILLA_DESKTOP_BINARY, "--offscreen", option, "-1"});
        EXPECT_NE(negative.exitCode, 0) << option;
        EXPECT_NE(negative.err.find("must be 0 or more"), std::string::npos) << negative.err;
        // The limit on length keeps the answer to the point: a message followed by the whole help
        // text would be too long.
        EXPECT_LT(negative.err.size(), 200u) << negative.err;
    }
}

// Fixture for tests that need a real X server. A skip in SetUp also keeps the test's body from
// running, so xvfb() is not reached with an empty program path.
class UnderXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        xvfbRun = onPath("xvfb-run");
        if (xvfbRun.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    }
    // Other tests may start their own X servers at the same moment: each starts looking for a
    // free display number somewhere else.
    std::vector<std::string> xvfb() const {
        // The first number tried is between 100 and 899: process 12345 gives 100 + 345 = 445, and
        // -a moves on from there if it is taken. The screen has room for the whole 540 x 960
        // window. Callers append the program to run and its arguments.
        return {xvfbRun, "-a", "-n", std::to_string(100 + getpid() % 800), "-s", "-screen 0 1280x1024x24"};
    }
    TempDir dir;
    std::string xvfbRun;
};

TEST_F(UnderXvfb, ScriptedTapThroughConsentOpensTheLevel) {
    writeFile(dir.file("script.txt"),
              "# accept the terms once the consent screen is up\n6 tap AcceptButton\n");
    // The tap comes at 6 seconds and the picture at 9, which leaves the level three seconds to
    // open. Moving one of the two times means checking the other.
    const std::string shot = dir.file("level.png");
    std::vector<std::string> argv = xvfb();
    argv.insert(argv.end(), {PAWVILLA_DESKTOP_BINARY, "--save", dir.file("save.db"), "--script",
                             dir.file("script.txt"), "--screenshot", shot, "--after", "9"});
    ProcessResult r = runProcess(argv, "", freshRun(dir));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(story(r.out),
              (std::vector<std::string>{"scene LevelLoaderScene", "scene ConsentScene",
                                        "tap AcceptButton: delivered", "scene TwoStoriedHouseScene"}));
    EXPECT_GT(colours(readPng(shot)), 50u);
    EXPECT_EQ(storedInt(dir.file("save.db"), Keys::termsOfUseAccepted), 1) << "the acceptance was saved";
    EXPECT_TRUE(std::filesystem::exists(dir.file("state/pawvilla/window.json")))
        << "the window remembers its place";
}

// Where the consent screen's accept button is, in the points of a 540 x 960 window.
Vec2 acceptButtonInWindow() {
    // Plays the game inside the test process just to measure where the button is, so the X tests
    // need no fixed coordinates. The process-wide state is reset before, to get a new player's
    // start, and again afterwards, so that nothing leaks into the tests that follow.
    TestPlatform tp;
    GameState::resetContext();
    CloudSettings::reset();
    GlobalPauseListener::resetProcessFlags();
    resetStartupHooks();
    MainThreadQueue::shared().clear();
    platform().audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    EngineConfig config;
    config.assetsRoot = PAWVILLA_ASSETS_DIR;
    config.screenSize = {540, 960};
    // Stays negative if the button is never found. The flip at the end then returns {-1, 961}, so
    // callers must test x: y alone looks like a valid place.
    Vec2 centre{-1, -1};
    {
        // The engine lives in this inner block so that it is destroyed before the resets below
        // clear the state its scenes use.
        Engine engine(config);
        engine.loadScene(setUpGameScenes(engine));
        // At most 600 frames of 1/60 second, ten seconds of game time. The clock moves by the same
        // step before each frame, so no real time is waited for.
        for (int i = 0; i < 600 && engine.currentSceneName() != "ConsentScene"; ++i) {
            tp.clock->advanceSeconds(1.0 / 60);
            engine.frame(1.0f / 60);
        }
        if (Node* b = engine.find("AcceptButton")) centre = b->worldRect().center();
    }
    GameState::resetContext();
    CloudSettings::reset();
    GlobalPauseListener::resetProcessFlags();
    resetStartupHooks();
    MainThreadQueue::shared().clear();
    // The engine measures y upwards from the bottom and the window downwards from the top, so the
    // height is mirrored: a centre at y = 200 is clicked at y = 760.
    return {centre.x, 960 - centre.y};
}

TEST_F(UnderXvfb, RealMouseClickThroughXAcceptsTheTerms) {
    if (onPath("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    const Vec2 click = acceptButtonInWindow();
    ASSERT_GE(click.x, 0) << "no accept button on the consent screen";
    // The window opens where it was last time: at the top-left corner, at the logical size, so
    // window points are logical units. The place is written where versions before 1.6 kept it,
    // beside the save: the game moves it to the state folder and uses it.
    std::filesystem::create_directories(dir.file("pawvilla"));
    writeFile(dir.file("pawvilla/window.json"), R"({"x": 0, "y": 0, "width": 540, "height": 960})");
    const std::string log = dir.file("out.txt");
    std::ostringstream sh;
    // The shell puts the argument after the script into $0, which is how the program's path gets
    // in. The game runs in the background so that the script can click meanwhile, and the final
    // wait passes on its exit code. The loop polls the log up to 100 times, 0.1 seconds apart, so
    // it depends on the scene lines reaching the file while the game is still running.
    sh << "\"$0\" --save '" << dir.file("save.db") << "' --screenshot '" << dir.file("level.png")
       << "' --after 10 > '" << log << "' & game=$!\n"
       << "for i in $(seq 100); do grep -q '^scene ConsentScene' '" << log << "' && break; sleep 0.1; done\n"
       << "sleep 0.5\n"
       << "xdotool mousemove --sync " << int(click.x) << " " << int(click.y) << " click 1\n"
       << "wait $game\n";
    // The whole shell script runs under xvfb-run, not just the game, so that xdotool talks to the
    // same X server as the window.
    std::vector<std::string> argv = xvfb();
    argv.insert(argv.end(), {"sh", "-c", sh.str(), PAWVILLA_DESKTOP_BINARY});
    ProcessResult r = runProcess(argv, "", freshRun(dir));
    // The game's output went to the log, so the story has to be read from there: r.out does not
    // hold it.
    const std::string out = readFile(log);
    ASSERT_EQ(r.exitCode, 0) << out << r.err;
    // There is no "tap" line as in the scripted test, because this click arrives as a mouse event
    // and not as a step of a script.
    EXPECT_EQ(story(out), (std::vector<std::string>{"scene LevelLoaderScene", "scene ConsentScene",
                                                    "scene TwoStoriedHouseScene"}))
        << out;
    EXPECT_EQ(storedInt(dir.file("save.db"), Keys::termsOfUseAccepted), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("state/pawvilla/window.json")));
    // The old file has to be gone as well: the place is moved, not copied.
    EXPECT_FALSE(std::filesystem::exists(dir.file("pawvilla/window.json")));
}

// A session played in the window with real X input (a click, the wheel, a key) and recorded
// replays headless to the very save the window left.
TEST_F(UnderXvfb, ARecordedWindowSessionReplaysHeadlessToTheSameSave) {
    if (onPath("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
    const Vec2 click = acceptButtonInWindow();
    ASSERT_GE(click.x, 0) << "no accept button on the consent screen";
    std::filesystem::create_directories(dir.file("state/pawvilla"));
    // Written straight to the state folder this time, since moving the old file is the previous
    // test's subject. Position and size still have to match what acceptButtonInWindow() assumes.
    writeFile(dir.file("state/pawvilla/window.json"), R"({"x": 0, "y": 0, "width": 540, "height": 960})");
    const std::string log = dir.file("out.txt");
    const std::string recording = dir.file("session.rec");
    std::ostringstream sh;
    // Works like the script of the click test, with more input after it. The 1.5 seconds let the
    // level open before the pointer goes to its middle. Button 5 is a wheel step down in X, so the
    // wheel turns twice before Escape is pressed. All of this has to fit before --after ends the
    // run.
    sh << "\"$0\" --save '" << dir.file("save.db") << "' --record '" << recording << "' --screenshot '"
       << dir.file("level.png") << "' --after 9 > '" << log << "' & game=$!\n"
       << "for i in $(seq 100); do grep -q '^scene ConsentScene' '" << log << "' && break; sleep 0.1; done\n"
       << "sleep 0.5\n"
       << "xdotool mousemove --sync " << int(click.x) << " " << int(click.y) << " click 1\n"
       << "sleep 1.5\n"
       << "xdotool mousemove --sync 270 400 click 5 click 5 key Escape\n"
       << "wait $game\n";
    std::vector<std::string> argv = xvfb();
    argv.insert(argv.end(), {"sh", "-c", sh.str(), PAWVILLA_DESKTOP_BINARY});
    ProcessResult r = runProcess(argv, "", freshRun(dir));
    ASSERT_EQ(r.exitCode, 0) << readFile(log) << r.err;
    // Without this check the test could pass on a session in which the click missed and nothing
    // worth comparing was saved.
    ASSERT_EQ(storedInt(dir.file("save.db"), Keys::termsOfUseAccepted), 1) << "the click was played";

    // The save is compared through its dump, as text, and not as a database file, whose bytes may
    // differ for equal contents.
    ProcessResult dump =
        runProcess({PAWVILLA_CLI_BINARY, "prefs", "dump", "--save", dir.file("save.db")}, "", freshRun(dir));
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    // The replay is given the recording but not the window's save, so equal dumps mean the
    // recording alone was enough to arrive at the same values.
    ProcessResult replayed = runProcess(
        {PAWVILLA_CLI_BINARY, "replay", recording, "--dump", dir.file("replayed.json")}, "", freshRun(dir));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
    EXPECT_EQ(readFile(dir.file("replayed.json")), dump.out);
}

// With --keep-recordings every session is recorded into the state folder, the one before kept
// beside it, so a fault noticed afterwards can still be reported.
TEST(DesktopProgram, KeptRecordingsHoldTheLastTwoSessions) {
    TempDir dir;
    // Two sessions are needed: only the second one finds an earlier recording to set aside as
    // last-session.1.rec. Both have to use the same folder.
    for (int run = 0; run < 2; ++run) {
        ProcessResult r = runProcess({PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", dir.file("save.db"),
                                      "--keep-recordings", "--run-for", "1"},
                                     "", freshRun(dir));
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    const std::string last = dir.file("state/pawvilla/last-session.rec");
    EXPECT_TRUE(std::filesystem::exists(dir.file("state/pawvilla/last-session.1.rec")));
    // Replaying the newer file shows that the recording is complete and readable, which its mere
    // existence would not.
    ProcessResult replayed = runProcess({PAWVILLA_CLI_BINARY, "replay", last}, "", freshRun(dir));
    EXPECT_EQ(replayed.exitCode, 0) << replayed.out << replayed.err;
}

}  // namespace
}  // namespace pawvilla
