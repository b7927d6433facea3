#pragma once
// The command line of `pawvilla`.
#include <optional>
#include <string>

namespace pawvilla {

struct DesktopOptions {
    std::string savePath;    // empty: the save in the data folder
    std::string settings;    // remote settings source: URL, JSON file, or empty for defaults
    std::string cloud;       // the cloud service; empty: this machine's, unless automated; "off": none
    std::string assets;      // empty: found next to the program or in the source tree
    std::string screenshot;  // save the frame here after `after` seconds, then quit
    double after = 3.0;
    double runFor = 0;          // quit after this many seconds of game time (0: never)
    std::string script;         // timed steps ("<seconds> tap <node>", ...)
    std::string scene;          // opened once start-up is done, with the level behind it
    bool mute = false;          // silent from the start, whatever the settings say
    bool offscreen = false;     // no window: draw into memory with the software renderer
    bool software = false;      // the software renderer in the window too
    bool skipTutorial = false;  // the save goes on past the tutorial
    bool noAds = false;         // no advertisements at all (the house clips stay off)
    int width = 0;              // offscreen picture size (0: the logical size)
    int height = 0;
    // The notification the player opened the game from (pawvilla-notify passes both).
    std::optional<int> notificationId;
    std::string notificationData;
    std::string record;           // write the session here for `pawvilla-cli replay`
    std::string replay;           // show a recorded session instead of playing
    bool keepRecordings = false;  // record every session into the state folder (the last two kept)
    double speed = 1.0;           // replay speed
};

// Parses argv. Returns an exit code when the program should stop at once (--help, bad options),
// with the message already printed.
std::optional<int> parseDesktopOptions(int argc, char** argv, DesktopOptions& out);

}  // namespace pawvilla
