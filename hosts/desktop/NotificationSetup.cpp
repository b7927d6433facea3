/*
 * Picks the notification service for a run and, for an ordinary run, puts together what that
 * service needs. makeDesktopNotifications first captures the notification the run was opened from,
 * so that both outcomes can report it. Automated runs then get a service built on
 * NullNotifications; the others get DesktopNotifications, set up with the helper found by
 * findNotifyProgram and the command line built by reopenCommand. Nothing is kept between calls:
 * the results come from the options, the environment and the file system.
 */
#include "hosts/desktop/NotificationSetup.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "base/Log.h"
#include "hosts/desktop/AssetFolder.h"
#include "platform/null/NullServices.h"
#include "platform/real/DesktopNotifications.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// Plans nothing, but still hands over the notification the run was started from.
class AutomatedRunNotifications : public NullNotifications {
public:
    explicit AutomatedRunNotifications(std::optional<OpenedNotification> opened)
        : opened_(std::move(opened)) {}
    // Hands out a copy and keeps its own, so a second call gets the same answer.
    std::optional<OpenedNotification> openedFrom() const override { return opened_; }

private:
    std::optional<OpenedNotification> opened_;
};

bool executable(const fs::path& p) {
    return !p.empty() && access(p.c_str(), X_OK) == 0;
}

}  // namespace

std::string findNotifyProgram() {
    const fs::path self = programFile();
    // With the game at /b/desktop/game this tries /b/desktop/pawvilla-notify, then
    // /b/notify/pawvilla-notify. Both come before the PATH, so a helper built with this game wins
    // over an installed one.
    for (const fs::path& candidate : {self.parent_path() / "pawvilla-notify",
                                      self.parent_path().parent_path() / "notify" / "pawvilla-notify"})
        if (executable(candidate)) return candidate.string();
    if (const char* path = std::getenv("PATH")) {
        std::string dirs = path;
        size_t start = 0;
        while (start < dirs.size()) {
            const size_t end = dirs.find(':', start);
            // On the last entry end is npos, and the huge count makes substr take the rest:
            // "/usr/bin:/bin" gives "/usr/bin" from 0 to 8, then "/bin" from 9.
            const fs::path candidate = fs::path(dirs.substr(start, end - start)) / "pawvilla-notify";
            if (executable(candidate)) return candidate.string();
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return "";
}

std::vector<std::string> reopenCommand(const DesktopOptions& options, const std::string& program) {
    // The service manager starts the game from its own folder, not from where this run began:
    // every file named on this run's command line goes over as a full path.
    std::vector<std::string> command = {program};
    if (!options.savePath.empty())
        command.insert(command.end(), {"--save", fs::absolute(options.savePath).string()});
    if (!options.settings.empty()) {
        std::string lower = options.settings.substr(0, 8);
        // std::tolower needs a value that fits an unsigned char; a negative char from a non-ASCII
        // path would be undefined behaviour.
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        std::string settings = options.settings;
        if (lower.rfind("http://", 0) != 0 && lower != "https://") {
            const bool fileUrl = settings.rfind("file://", 0) == 0;
            settings = fs::absolute(fileUrl ? settings.substr(7) : settings).string();
        }
        command.insert(command.end(), {"--settings", settings});
    }
    if (!options.assets.empty())
        command.insert(command.end(), {"--assets", fs::absolute(options.assets).string()});
    return command;
}

std::shared_ptr<LocalNotifications> makeDesktopNotifications(const DesktopOptions& options,
                                                             const DesktopEnvironment& env,
                                                             std::shared_ptr<Clock> clock) {
    // A run driven by a script or for a screenshot is a test or a tool: it must not leave timers
    // in the player's session that call them back later.
    std::optional<OpenedNotification> opened;
    if (options.notificationId)
        opened = OpenedNotification{*options.notificationId, options.notificationData};
    if (!options.script.empty() || !options.screenshot.empty() || options.runFor > 0 || options.offscreen ||
        !options.replay.empty()) {
        log::info("push: an automated run plans no desktop notifications");
        return std::make_shared<AutomatedRunNotifications>(opened);
    }
    DesktopNotificationsConfig c;
    c.folder = env.stateFolder + "/notifications";
    c.notifyProgram = findNotifyProgram();
    if (c.notifyProgram.empty()) {
        log::warning(
            "push: pawvilla-notify was not found beside the game or on the PATH; notifications are "
            "planned but none can be shown (install the game with cmake --install)");
        c.notifyProgram = "pawvilla-notify";
    }
    c.gameCommand = reopenCommand(options, programFile().string());
    const fs::path icon = env.assets / "desktop" / "pawvilla-256.png";
    // Without the picture file, a bare name goes in place of the path.
    c.icon = fs::exists(icon) ? icon.string() : "pawvilla";
    c.opened = opened;
    c.clock = std::move(clock);
    return std::make_shared<DesktopNotifications>(std::move(c));
}

}  // namespace pawvilla
