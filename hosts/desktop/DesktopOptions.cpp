/*
 * Declares the command line with CLI11 and parses it into a DesktopOptions. Each option is bound
 * to a field by reference, so parsing writes straight into the caller's struct and a field whose
 * option is absent keeps the default it had. Validators check single values, and the exclusions at
 * the end check combinations. Help, version and errors all leave the parser as exceptions, which
 * become the exit code.
 */
#include "hosts/desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <string>

#include "game/scenes/RunScript.h"

namespace pawvilla {
namespace {

// "must be 0 or more" rather than the range of a double spelled out.
const CLI::Validator kZeroOrMore(
    [](std::string& text) -> std::string {
        // An empty string tells CLI11 that the value is accepted; other text is the error shown.
        // "abc" makes stod throw and gives the first message, as does a number too large for a
        // double; "-1" parses but fails the comparison and gives the second.
        try {
            if (std::stod(text) >= 0) return {};
        } catch (const std::exception&) {
            return "must be a number of seconds";
        }
        return "must be 0 or more";
    },
    "NUMBER >= 0");

}  // namespace

std::optional<int> parseDesktopOptions(int argc, char** argv, DesktopOptions& o) {
    CLI::App app{"Pawvilla: a cosy game about a house that cats visit.", "pawvilla"};
    app.set_version_flag("--version", std::string("pawvilla ") + PAWVILLA_VERSION_STRING);
    app.add_option("--save", o.savePath, "Save file to play on (default: save.db in the data folder)");
    app.add_option("--settings", o.settings, "Remote settings: an http(s) address or a JSON file");
    app.add_option(
        "--cloud", o.cloud,
        "Cloud service for sign-in and cloud saves: https://HOST[:PORT], http://127.0.0.1:PORT or off "
        "(default: http://127.0.0.1:8787, none for automated runs)");
    app.add_option("--assets", o.assets, "Game assets folder (default: found next to the program)");
    app.add_option("--screenshot", o.screenshot, "Save the screen as PNG after --after seconds, then quit");
    app.add_option("--after", o.after, "Seconds of game time before the screenshot (default 3)")
        ->check(kZeroOrMore);
    // 0 passes the check and means the same as leaving the option out: no time limit.
    app.add_option("--run-for", o.runFor, "Quit after this many seconds of game time")->check(kZeroOrMore);
    // The same steps as pawvilla-cli run; advance needs its stepped clock and is skipped here.
    app.add_option("--script", o.script,
                   std::string(scriptStepsHelp()) + " (advance is skipped: the window plays in real time)");
    app.add_flag("--mute", o.mute, "Start silent: no music and no sounds in this run (the settings stay)");
    app.add_option("--scene", o.scene,
                   "Open this scene once start-up is done, as if you went there from the level "
                   "(e.g. FishPuzzleScene, TangramScene)");
    app.add_flag("--offscreen", o.offscreen,
                 "No window: draw in memory with the software renderer (for --screenshot)");
    app.add_flag("--skip-tutorial", o.skipTutorial,
                 "Start past the tutorial: the save is marked as one whose tutorial is finished");
    app.add_flag("--software", o.software, "Use the software renderer in the window too");
    app.add_flag("--no-ads", o.noAds, "No advertisements: no house clips, no video offers");
    // The range holds only for a value that is given, both ends included: 16 is accepted and 15
    // refused. The default 0, which stands for the logical size, is not checked.
    app.add_option("--width", o.width, "Offscreen picture width in pixels (default 540)")
        ->check(CLI::Range(16, 8192));
    app.add_option("--height", o.height, "Offscreen picture height in pixels (default 960)")
        ->check(CLI::Range(16, 8192));
    app.add_option("--notification", o.notificationId, "Open the game from this notification (its id)");
    app.add_option("--notification-data", o.notificationData,
                   "What the notification asks the game to show (JSON, from pawvilla-notify)");
    app.add_option(
        "--record", o.record,
        "Record the session to this file (attach it to a bug report; `pawvilla-cli replay` plays it)");
    auto* replay =
        app.add_option("--replay", o.replay,
                       "Show a recorded session in the window instead of playing (your save is not touched)");
    app.add_option("--speed", o.speed, "Replay speed: 2 shows a recorded session twice as fast (default 1)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--keep-recordings", o.keepRecordings,
                 "Record every session to last-session.rec in the state folder (the one before is kept as "
                 "last-session.1.rec), so a fault can be reported after it happened");
    // CLI11 looks these names up at once, so the three options must be declared before this line.
    // An exclusion works in both directions: --replay together with --record is an error whichever
    // comes first.
    replay->excludes("--record")->excludes("--script")->excludes("--keep-recordings");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Prints the message and returns the code. For --help and --version that code is 0, so the
        // caller must test whether the optional holds a value, not whether the value is nonzero.
        return app.exit(e);
    }
    return std::nullopt;
}

}  // namespace pawvilla
