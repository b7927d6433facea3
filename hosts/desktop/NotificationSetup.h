#pragma once
// The desktop's notifications for this run of the game: timers of the user's service manager
// that start pawvilla-notify, which opens this same game (on the same save) when the player
// picks "Open". Automated runs (a script, a screenshot, a timed run) get none.
#include <memory>
#include <string>
#include <vector>

#include "hosts/desktop/DesktopHost.h"
#include "platform/Clock.h"
#include "platform/LocalNotifications.h"

namespace pawvilla {

std::shared_ptr<LocalNotifications> makeDesktopNotifications(const DesktopOptions& options,
                                                             const DesktopEnvironment& env,
                                                             std::shared_ptr<Clock> clock);

// How "Open" starts this game again: the program, on the same save, tuning and assets, each
// named by a full path (a web address of the tuning stays as it is).
std::vector<std::string> reopenCommand(const DesktopOptions& options, const std::string& program);

// pawvilla-notify beside the game, in the build tree, or on the PATH; empty when none is found.
std::string findNotifyProgram();

}  // namespace pawvilla
