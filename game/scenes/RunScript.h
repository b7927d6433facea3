#pragma once
// Scripts that drive a run of the game without a player: one step per line,
//
//   <seconds> tap <node name>     tap the first active node with that name
//   <seconds> hold <node name>    press it and keep the finger down for a long press
//   <seconds> drag <node> <x> <y> press it and slide the finger to a point of the 1080 x 1920
//                                 screen (x from the left, y from the bottom) over a few frames
//   <seconds> drag <node> to <node> the same, to the centre of the second node
//   <seconds> drag <node> around <node> <degrees>  press it and move the finger round the centre
//                                 of the second node by <degrees> (positive anticlockwise)
//   <seconds> pause               the game goes to the background
//   <seconds> resume              the game comes back
//   <seconds> back                the device back key
//   <seconds> quit                the game closes (the run ends)
//   <seconds> advance <duration>  time passes while the game is away (90s, 15m, 10h, 2d)
//   <seconds> clock <+|-duration> the device's clock is moved (+3h, -2d, +90m); no time passes
//   <seconds> reboot              the device restarts while the game is away: its uptime starts
//                                 again from zero
//   <seconds> dialog message <key> queue a message dialog with the text of <key>
//   <seconds> dialog confirm <key> queue a yes/no dialog with the text of <key>
//   <seconds> type <node> <text>  focus the text field <node> and type <text> (the rest of the line)
//
// <seconds> is run time since the start; steps come in time order. Blank lines and lines
// starting with '#' are skipped. Hosts parse once, then ask for the steps that are due.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "engine/Math.h"
#include "game/ui/dialogs/DialogScript.h"

namespace pawvilla {

enum class ScriptAction { Tap, Hold, Drag, Pause, Resume, Back, Quit, Advance, Dialog, Clock, Reboot, Type };

struct ScriptStep {
    double at = 0;  // seconds of run time
    ScriptAction action = ScriptAction::Tap;
    std::string node;      // Tap, Hold, Drag, Type (a tap at a point: the point as written)
    std::string text;      // Type
    bool atPoint = false;  // Tap: at `toPoint`, whatever is there
    // Drag: where the finger goes, a screen point or the centre of the node `toNode`.
    Vec2 toPoint;
    std::string toNode;
    // Drag around `toNode`: how far the finger goes round (none: a straight drag).
    std::optional<float> turnDegrees;
    TimeSpan span;      // Advance; Clock (negative: set back)
    DialogStep dialog;  // Dialog
    int line = 0;       // 1-based line of the script
};

struct RunScript {
    std::vector<ScriptStep> steps;
    // "line 3: ..." when the script could not be read; no steps then.
    std::optional<std::string> error;
};

// "90s", "15m", "10h", "2d", "1.5h"; a bare number counts as seconds. None for anything else,
// including negative durations.
std::optional<TimeSpan> parseDuration(std::string_view text);

// "+3h", "-2d", "+90m": a duration with its sign (none counts as +).
std::optional<TimeSpan> parseSignedDuration(std::string_view text);

RunScript parseRunScript(const std::string& text);

// Hands out the steps of a script as run time passes.
class ScriptCursor {
public:
    explicit ScriptCursor(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}
    // The next step due at `elapsedSeconds` (each step once, in order), or null.
    const ScriptStep* nextDue(double elapsedSeconds);
    bool finished() const { return next_ >= steps_.size(); }

private:
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
};

const char* scriptActionName(ScriptAction action);

// Every step in one line, for the hosts' --help.
const char* scriptStepsHelp();

}  // namespace pawvilla
