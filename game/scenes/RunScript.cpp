#include "game/scenes/RunScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace pawvilla {
namespace {

// Returns a view into the same characters, so the text behind it must outlive the result. Removing
// "\r" lets scripts with Windows line ends parse too.
std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

// Splits off the first blank-separated word.
std::string_view takeWord(std::string_view& rest) {
    rest = trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // What is left keeps its inner blanks: "12 tap Play Button" gives "12", then "tap", and leaves
    // "Play Button" as one node name.
    rest = end == std::string_view::npos ? std::string_view{} : trim(rest.substr(end));
    return word;
}

// The whole text must be a number: "5x" stops at the x and gives nothing. from_chars also reads
// "inf" and "nan", which the finite check turns away.
std::optional<double> parseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A stream prints 12.5 as "12.5", where std::to_string would give "12.500000".
std::string formatSeconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

// "<node> <x> <y>", "<node> to <node>" or "<node> around <node> <degrees>".
bool parseDrag(std::string_view rest, ScriptStep& step) {
    rest = trim(rest);
    if (size_t around = rest.find(" around "); around != std::string_view::npos) {
        std::string_view from = trim(rest.substr(0, around));
        std::string_view tail = trim(rest.substr(around + 8));
        size_t blank = tail.find_last_of(" \t");
        if (from.empty() || blank == std::string_view::npos) return false;
        auto degrees = parseNumber(trim(tail.substr(blank)));
        std::string_view pivot = trim(tail.substr(0, blank));
        if (!degrees || pivot.empty()) return false;
        step.node = std::string(from);
        step.toNode = std::string(pivot);
        step.turnDegrees = float(*degrees);
        return true;
    }
    if (size_t to = rest.rfind(" to "); to != std::string_view::npos) {
        std::string_view from = trim(rest.substr(0, to));
        std::string_view target = trim(rest.substr(to + 4));
        if (from.empty() || target.empty()) return false;
        step.node = std::string(from);
        step.toNode = std::string(target);
        return true;
    }
    size_t lastBlank = rest.find_last_of(" \t");
    if (lastBlank == std::string_view::npos) return false;
    std::string_view head = trim(rest.substr(0, lastBlank));
    size_t middleBlank = head.find_last_of(" \t");
    if (middleBlank == std::string_view::npos) return false;
    auto x = parseNumber(trim(head.substr(middleBlank)));
    auto y = parseNumber(trim(rest.substr(lastBlank)));
    std::string_view node = trim(head.substr(0, middleBlank));
    if (!x || !y || node.empty()) return false;
    step.node = std::string(node);
    step.toPoint = {float(*x), float(*y)};
    return true;
}

}  // namespace

std::optional<TimeSpan> parseDuration(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    double unitSeconds = 1;
    switch (text.back()) {
        case 's':
            unitSeconds = 1;
            break;
        case 'm':
            unitSeconds = 60;
            break;
        case 'h':
            unitSeconds = 3600;
            break;
        case 'd':
            unitSeconds = 86400;
            break;
        default:
            // Zero marks a text without a unit letter, so the next step keeps its last character
            // as part of the number.
            unitSeconds = 0;
            break;
    }
    // For "1.5h" the number is "1.5" and the unit 3600, which makes 5400 seconds. A blank before
    // the unit is refused, as "15 m" leaves "15 " and that does not parse.
    std::string_view number = unitSeconds == 0 ? text : text.substr(0, text.size() - 1);
    if (unitSeconds == 0) unitSeconds = 1;
    auto value = parseNumber(number);
    if (!value || *value < 0) return std::nullopt;
    double ticks = *value * unitSeconds * double(TimeSpan::TicksPerSecond);
    // Checked while still a double, because rounding a value too large for the integer type has no
    // defined result.
    if (ticks > double(DateTime::MaxTicks)) return std::nullopt;
    return TimeSpan{int64_t(std::llround(ticks))};
}

std::optional<TimeSpan> parseSignedDuration(std::string_view text) {
    text = trim(text);
    bool back = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        back = text.front() == '-';
        text.remove_prefix(1);
    }
    // "+-3h" or "+ 3h" are mistakes, not durations.
    if (text.empty() || text.front() == '+' || text.front() == '-' || text.front() == ' ')
        return std::nullopt;
    auto span = parseDuration(text);
    if (!span) return std::nullopt;
    return back ? -*span : *span;
}

RunScript parseRunScript(const std::string& text) {
    RunScript script;
    std::istringstream in(text);
    std::string rawLine;
    int lineNo = 0;
    double lastAt = 0;
    bool paused = false;
    auto fail = [&](const std::string& message) {
        script.steps.clear();
        script.error = "line " + std::to_string(lineNo) + ": " + message;
        return script;
    };

    while (std::getline(in, rawLine)) {
        ++lineNo;
        std::string_view rest = trim(rawLine);
        if (rest.empty() || rest.front() == '#') continue;

        std::string_view timeWord = takeWord(rest);
        auto at = parseNumber(timeWord);
        if (!at || *at < 0)
            return fail("\"" + std::string(timeWord) +
                        "\" is not a time in seconds (a line reads \"<seconds> <step>\")");
        if (*at < lastAt)
            return fail("steps must come in time order (" + formatSeconds(*at) + " s comes after " +
                        formatSeconds(lastAt) + " s)");
        lastAt = *at;

        ScriptStep step;
        step.at = *at;
        step.line = lineNo;
        std::string_view verb = takeWord(rest);
        auto noArguments = [&]() -> bool { return rest.empty(); };
        if (verb == "tap") {
            if (rest.empty()) return fail("tap needs a node name or a point \"<x> <y>\"");
            step.action = ScriptAction::Tap;
            step.node = std::string(rest);
            // "tap 540 900": a point of the screen, as a finger would (aiming the viewfinder).
            std::string_view words = rest;
            auto x = parseNumber(takeWord(words));
            auto y = parseNumber(takeWord(words));
            if (x && y && trim(words).empty()) {
                step.atPoint = true;
                step.toPoint = {float(*x), float(*y)};
            }
        } else if (verb == "hold") {
            if (rest.empty()) return fail("hold needs a node name");
            step.action = ScriptAction::Hold;
            step.node = std::string(rest);
        } else if (verb == "drag") {
            if (!parseDrag(rest, step))
                return fail(
                    "drag needs a node and where to: \"drag <node> <x> <y>\", \"drag <node> to <node>\" or "
                    "\"drag <node> around <node> <degrees>\"");
            step.action = ScriptAction::Drag;
        } else if (verb == "pause") {
            if (!noArguments()) return fail("pause takes nothing after it");
            step.action = ScriptAction::Pause;
            paused = true;
        } else if (verb == "resume") {
            if (!noArguments()) return fail("resume takes nothing after it");
            step.action = ScriptAction::Resume;
            paused = false;
        } else if (verb == "back") {
            if (!noArguments()) return fail("back takes nothing after it");
            step.action = ScriptAction::Back;
        } else if (verb == "quit") {
            if (!noArguments()) return fail("quit takes nothing after it");
            step.action = ScriptAction::Quit;
        } else if (verb == "advance") {
            auto span = parseDuration(rest);
            if (rest.empty() || !span) return fail("advance needs one duration such as 90s, 15m, 10h or 2d");
            if (!paused) return fail("advance is for time away from the game: put a pause step before it");
            step.action = ScriptAction::Advance;
            step.span = *span;
        } else if (verb == "clock") {
            auto span = parseSignedDuration(rest);
            if (rest.empty() || !span)
                return fail("clock needs one signed duration such as +3h, -2d or +90m");
            step.action = ScriptAction::Clock;
            step.span = *span;
        } else if (verb == "reboot") {
            if (!noArguments()) return fail("reboot takes nothing after it");
            if (!paused)
                return fail("reboot restarts the device while the game is away: put a pause step before it");
            step.action = ScriptAction::Reboot;
        } else if (verb == "type") {
            step.node = std::string(takeWord(rest));
            if (step.node.empty() || rest.empty())
                return fail("type needs a text field and the text: \"type <node> <text>\"");
            step.action = ScriptAction::Type;
            step.text = std::string(rest);
        } else if (verb == "dialog") {
            std::string why;
            auto dialog = parseDialogStep(rest, &why);
            // The reason already names the step ("dialog: ...", "dialog confirm ...").
            if (!dialog) return fail(why);
            step.action = ScriptAction::Dialog;
            step.dialog = *dialog;
        } else if (verb.empty()) {
            return fail("a step is missing after the time");
        } else {
            return fail(
                "unknown step \"" + std::string(verb) +
                "\" (steps are tap, hold, drag, type, pause, resume, back, quit, advance, clock, reboot "
                "and dialog)");
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

// Gives one step per call, so call it until it returns null. With steps at 2, 2 and 5 and 3
// seconds elapsed, two calls return a step and the third returns null. The pointer leads into the
// cursor's own list.
const ScriptStep* ScriptCursor::nextDue(double elapsedSeconds) {
    if (next_ >= steps_.size() || steps_[next_].at > elapsedSeconds) return nullptr;
    return &steps_[next_++];
}

const char* scriptActionName(ScriptAction action) {
    switch (action) {
        case ScriptAction::Tap:
            return "tap";
        case ScriptAction::Hold:
            return "hold";
        case ScriptAction::Drag:
            return "drag";
        case ScriptAction::Pause:
            return "pause";
        case ScriptAction::Resume:
            return "resume";
        case ScriptAction::Back:
            return "back";
        case ScriptAction::Quit:
            return "quit";
        case ScriptAction::Advance:
            return "advance";
        case ScriptAction::Dialog:
            return "dialog";
        case ScriptAction::Clock:
            return "clock";
        case ScriptAction::Type:
            return "type";
        case ScriptAction::Reboot:
            return "reboot";
    }
    return "?";
}

const char* scriptStepsHelp() {
    return "Timed steps, one a line as '<seconds> <step>': tap <node>, tap <x> <y> (a point of the 1080 x "
           "1920 "
           "screen), hold <node> (a long press), drag <node> <x> <y>, drag <node> to <node>, drag <node> "
           "around <node> <degrees>, type <node> <text>, pause, resume, back, quit, advance <duration> (time "
           "away while paused: 90s, 15m, 10h, 2d), clock <signed duration> (+3h), reboot (while paused), "
           "dialog message <key>, dialog confirm <key>";
}

}  // namespace pawvilla
