// The real `pawvilla` window on a virtual X server (Xvfb) under a real window manager (openbox),
// which frames the window with a border and a title bar: the window comes back where it was,
// maximised when it was, and on a HiDPI desktop at its scale. Skipped where the X tools are not
// installed (scripts/install-deps.sh installs them).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "hosts/desktop/DisplayScale.h"
#include "render/FrameCapture.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream ss(path ? path : "");
    std::string dir;
    while (std::getline(ss, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
    return "";
}

// Where the window's picture is on the screen, as X sees it, and whether it is maximised.
struct Seen {
    int x = -1, y = -1, width = -1, height = -1;
    bool maximised = false;
    bool operator==(const Seen& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height && maximised == o.maximised;
    }
};
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << s.width << "x" << s.height << "+" << s.x << "+" << s.y << (s.maximised ? " maximised" : "");
}

// The "seen X Y W H maximised|normal" lines the session printed, in order.
std::vector<Seen> seen(const std::string& out) {
    std::vector<Seen> all;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string word, state;
        Seen s;
        if (l >> word >> s.x >> s.y >> s.width >> s.height >> state && word == "seen") {
            s.maximised = state == "maximised";
            all.push_back(s);
        }
    }
    return all;
}

// How many starts ended well (closed through the window manager, exit code 0).
int endedWell(const std::string& out) {
    int n = 0;
    for (size_t at = out.find("game ended 0\n"); at != std::string::npos;
         at = out.find("game ended 0\n", at + 1))
        ++n;
    return n;
}

// Openbox with the player's usual window commands on keys, so the test can ask for them.
constexpr const char* kOpenboxConfig = R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <keyboard>
    <keybind key="W-F4"><action name="Close"/></keybind>
    <keybind key="W-F5"><action name="Unmaximize"/></keybind>
    <keybind key="W-F6"><action name="Maximize"/></keybind>
  </keyboard>
</openbox_config>
)";

class UnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"xvfb-run", "openbox", "xdotool", "xwininfo", "xprop"})
            if (onPath(tool).empty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
        writeFile(dir.file("openbox.xml"), kOpenboxConfig);
    }

    // Runs `body` in a shell on a new X server with openbox running. The shell has `start NAME
    // [OPTIONS]` (the game on the test's save, until its consent screen is up), `look` (prints a
    // "seen" line), `keys KEYS...` (pressed on the focused window) and `close` (through the window
    // manager, as the player closes it; waits for the game to end).
    ProcessResult session(const std::string& body, const std::string& screen = "1280x1024",
                          const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        std::ostringstream sh;
        sh << "game_bin=\"$0\"\n"
           // Openbox is given three tries (on a busy machine it was once turned away by a new
           // X server); the game starts only once it manages windows.
           << "wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }\n"
           << "for try in 1 2 3; do openbox --config-file '" << dir.file("openbox.xml") << "' 2>>'"
           << dir.file("openbox.txt") << "' & wm=$!\n"
           << "  for i in $(seq 100); do wm_up && break; kill -0 $wm 2>/dev/null || break; sleep 0.1; done\n"
           << "  wm_up && break; sleep 1; done\n"
           << "wm_up || { echo 'openbox did not start:'; cat '" << dir.file("openbox.txt") << "'; exit 3; }\n"
           << "start() { log='" << dir.path() << "/'$1.txt; shift\n"
           << "  \"$game_bin\" --save '" << dir.file("save.db")
           << "' --run-for 40 \"$@\" > $log 2>&1 & game=$!\n"
           << "  for i in $(seq 600); do grep -q '^scene ConsentScene' $log && break; sleep 0.1; done\n"
           << "  win=$(xdotool search --onlyvisible --name '^Pawvilla$' | tail -1); sleep 0.7; }\n"
           << "look() { xwininfo -id $win | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} "
              "/Width:/{w=$2} /Height:/{h=$2} END{printf \"seen %s %s %s %s \", x, y, w, h}'\n"
           << "  if xprop -id $win _NET_WM_STATE | grep -q MAXIMIZED_HORZ; then echo maximised; else echo "
              "normal; "
              "fi; }\n"
           // The window manager's keys act on the active window: the game's, asked for first.
           << "keys() { timeout 5 xdotool windowactivate --sync $win; xdotool key \"$@\"; sleep 0.7; }\n"
           << "close() { keys super+F4; wait $game; echo \"game ended $?\"; }\n"
           << body << "\nkill $wm\n";
        std::vector<std::string> argv = {onPath("xvfb-run"),
                                         "-a",
                                         "-n",
                                         std::to_string(100 + getpid() % 800),
                                         "-s",
                                         "-screen 0 " + screen + "x24",
                                         "sh",
                                         "-c",
                                         sh.str(),
                                         PAWVILLA_DESKTOP_BINARY};
        // A fresh run at the usual scale unless `extra` says otherwise.
        std::vector<std::pair<std::string, std::string>> env = {{"XDG_DATA_HOME", dir.path()},
                                                                {"XDG_STATE_HOME", dir.file("state")},
                                                                {"XDG_CONFIG_HOME", dir.file("config")},
                                                                {"HOME", dir.path()},
                                                                {"SDL_AUDIODRIVER", "dummy"},
                                                                {"GDK_SCALE", ""}};
        env.insert(env.end(), extra.begin(), extra.end());
        return runProcess(argv, "", env);
    }
    std::string logOf(const std::string& name) { return readFile(dir.file(name + ".txt")); }

    TempDir dir;
};

TEST_F(UnderWindowManager, TheWindowComesBackWhereItWasLeft) {
    // The first start opens in the middle of the screen; the player moves and resizes the
    // window, then closes it; the next two starts show it exactly there.
    ProcessResult r = session(
        "start first; look; xdotool windowmove $win 200 150 windowsize $win 600 900; sleep 0.7; look; close\n"
        "start second; look; close\n"
        "start third; look; close\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::vector<Seen> s = seen(r.out);
    ASSERT_EQ(s.size(), 4u) << r.out << logOf("first") << logOf("second");
    EXPECT_FALSE(s[0] == s[1]) << "the window did not move: " << s[0];
    EXPECT_EQ(s[1].width, 600);
    EXPECT_EQ(s[1].height, 900);
    EXPECT_EQ(s[2], s[1]) << "the second start";
    EXPECT_EQ(s[3], s[1]) << "the third start";
    EXPECT_EQ(endedWell(r.out), 3) << r.out;
}

TEST_F(UnderWindowManager, AMaximisedWindowReopensMaximisedAndKeepsItsNormalPlace) {
    // Maximised by the player on the first start; the next opens maximised, and un-maximised it
    // goes back to where the window was before.
    ProcessResult r = session(
        "start first; look; keys super+F6; look; close\n"
        "start second; look; keys super+F5; look; close\n"
        "start third; look; close\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::vector<Seen> s = seen(r.out);
    ASSERT_EQ(s.size(), 5u) << r.out << logOf("first") << logOf("second");
    EXPECT_FALSE(s[0].maximised);
    EXPECT_TRUE(s[1].maximised) << "the window manager did not maximise the window";
    EXPECT_TRUE(s[2].maximised) << "the second start";
    EXPECT_EQ(s[2].width, s[1].width);
    EXPECT_EQ(s[3], s[0]) << "un-maximised, the window goes back to its normal place and size";
    EXPECT_EQ(s[4], s[0]) << "the third start, after un-maximising";
    EXPECT_EQ(endedWell(r.out), 3) << r.out;
}

// GDK_SCALE or the X resources' Xft.dpi say the desktop is at twice the usual density: the
// window takes twice the pixels and the picture is drawn at that full size.
TEST_F(UnderWindowManager, AHiDpiDesktopGetsAWindowAtItsScale) {
    struct Case {
        const char* name;
        const char* gdkScale;
        const char* xResources;
    };
    for (const Case& c : {Case{"GDK_SCALE", "2", ""}, Case{"Xft.dpi", "", "Xft.dpi: 192"}}) {
        SCOPED_TRACE(c.name);
        if (*c.xResources && onPath("xrdb").empty()) GTEST_SKIP() << "xrdb is not installed";
        const std::string shot = dir.file(std::string("scale2-") + c.name + ".png");
        std::ostringstream body;
        if (*c.xResources)
            body << "for try in 1 2 3; do echo '" << c.xResources
                 << "' | xrdb -merge && break; sleep 1; done\n";
        body << "start first --screenshot '" << shot << "' --after 8; look; wait $game\n";
        ProcessResult r = session(body.str(), "2400x2400", {{"GDK_SCALE", c.gdkScale}});
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::vector<Seen> s = seen(r.out);
        ASSERT_EQ(s.size(), 1u) << r.out << logOf("first");
        EXPECT_EQ(s[0].width, 1080);
        EXPECT_EQ(s[0].height, 1920);
        const RgbaImage picture = readPng(shot);
        EXPECT_EQ(picture.width, 1080) << logOf("first");
        EXPECT_EQ(picture.height, 1920);
    }
}

// The scale read from the environment and the X resources.
TEST(DesktopScale, FromGdkScaleElseXftDpi) {
    struct Case {
        const char* gdkScale;  // null: unset
        const char* xResources;
        float expected;
    };
    const Case cases[] = {
        {nullptr, "", 1.0f},
        {"2", "", 2.0f},
        {"2", "Xft.dpi:\t96\n", 2.0f},  // the session's explicit scale first
        {nullptr, "Xft.dpi:\t192\n", 2.0f},
        {nullptr, "Xcursor.size:\t24\nXft.dpi:\t144\nXft.antialias:\t1\n", 1.5f},
        {nullptr, "  Xft.dpi :  120  \n", 1.25f},
        {nullptr, "Xft.dpi:\t96\nXft.dpi:\t192\n", 2.0f},  // the last one merged counts
        {nullptr, "Xft.dpi:\t72\n", 1.0f},                 // never smaller than the usual size
        {nullptr, "Xft.dpi:\t960\n", kMaxDisplayScale},
        {nullptr, "Xft.dpi:\tlarge\n", 1.0f},
        {nullptr, "Xft.dpiscale: 3\n*dpi: 192\n", 1.0f},  // other resources
        {"", "Xft.dpi:\t192\n", 2.0f},                    // set but empty: as unset
        {"0", "", 1.0f},
        {"2x", "Xft.dpi:\t144\n", 1.5f},
        {"1.5", "", 1.5f},
        {"-2", "", 1.0f},
        {"nan", "", 1.0f},
        {"12", "", kMaxDisplayScale},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(desktopScale(c.gdkScale, c.xResources), c.expected)
            << "GDK_SCALE=" << (c.gdkScale ? c.gdkScale : "(unset)") << " resources \"" << c.xResources
            << "\"";
}

}  // namespace
}  // namespace pawvilla
