#pragma once
// Dialogs in scripted runs, for the hosts' `--script` files:
//
//   <seconds> dialog message <key>   queue a message with the localised text of <key>
//   <seconds> dialog confirm <key>   queue a yes/no question with the localised text of <key>
//
// The dialogs go through the host's queue like any feature's, so they appear one at a time
// while the player is free. The run reports what happens as lines:
//
//   dialog shown message <key>         a queued message is on screen
//   dialog shown confirm <key>         a question is on screen (tap "YesButton" or "NoButton")
//   dialog closed message <key>        the message went away
//   dialog answer <key> yes|no         the question was answered (no: closed without a choice)
//
// A host hands the words after "dialog" to parseDialogStep when it reads the script, calls
// performDialogStep when the step is due, and keeps the subscription of reportDialogs for the
// run.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"

namespace pawvilla {

struct DialogStep {
    enum class Kind { Message, Confirm };
    Kind kind = Kind::Message;
    std::string key;  // localisation key of the text
};

using DialogLineSink = std::function<void(const std::string& line)>;

// "message General_16" or "confirm Dialogs_QuitQuestion"; none (with `error` set) otherwise.
std::optional<DialogStep> parseDialogStep(std::string_view words, std::string* error = nullptr);

// Queues the step's dialog at the dialog host. False (with `error` set) when there is no host.
bool performDialogStep(const DialogStep& step, std::string* error = nullptr);

// Reports the script's dialogs (shown, closed, answered) to `say` while the subscription lives.
[[nodiscard]] Subscription reportDialogs(DialogLineSink say);

}  // namespace pawvilla
