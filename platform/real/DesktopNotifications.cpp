#include "platform/real/DesktopNotifications.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Log.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "2026-12-22 10:00:00", the service manager's calendar form, in local time.
std::string calendarText(const DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(),
                  t.minute(), t.second());
    return text;
}

// The service manager expands "%" and "$" in a unit's command line: a path with them would
// start something else, so such a path is not handed over.
bool safeForUnit(const std::string& path) {
    return !path.empty() && path.find_first_of("%$\\") == std::string::npos;
}

// How long the file of a notification whose time has passed is kept.
constexpr double keepDays = 7;

}  // namespace

struct DesktopNotifications::Payload {
    std::string title;
    std::string text;
    std::string icon;
    DateTime fireTime;
    std::string intentData;
    std::vector<std::string> open;  // the game's command line, before the notification's own part
    bool shown = false;
};

DesktopNotifications::DesktopNotifications(DesktopNotificationsConfig config) : config_(std::move(config)) {
    if (!config_.runner) config_.runner = std::make_shared<ProcessRunner>();
    startedAt_ = config_.clock->now();
    std::error_code ec;
    fs::create_directories(config_.folder, ec);
    if (ec) log::warning("push: cannot make the notification folder " + config_.folder + ": " + ec.message());
    // The files of notifications long past are of no more use (a kind planned again gets a new
    // id; the old one's file would stay for ever).
    for (int32_t id : storedIds()) {
        const auto p = readPayload(id);
        if (!p || p->fireTime.addDays(keepDays) < startedAt_) fs::remove(payloadPath(id), ec);
    }
}

std::string DesktopNotifications::unitName(int32_t id) {
    return "pawvilla-notification-" + std::to_string(id);
}

std::string DesktopNotifications::payloadPath(int32_t id) const {
    return (fs::path(config_.folder) / (std::to_string(id) + ".json")).string();
}

bool DesktopNotifications::timersAvailable() const {
    if (timers_) return *timers_;
    const CommandResult r = config_.runner->run({"systemctl", "--user", "is-system-running"});
    const std::string state = trimmed(r.output);
    timers_ = state == "running" || state == "degraded" || state == "starting" || state == "initializing";
    if (*timers_ && !safeForUnit(config_.notifyProgram + payloadPath(0))) {
        log::warning(
            "push: the paths of pawvilla-notify or of the notification folder hold characters a timer "
            "would change (%, $ or \\); notifications are shown only while the game runs");
        timers_ = false;
    } else if (!*timers_) {
        log::info("push: no user service manager runs here (systemctl --user: " +
                  (state.empty() ? std::string("no answer") : state) +
                  "); notifications are kept and shown only while the game runs");
    }
    return *timers_;
}

void DesktopNotifications::requestPermission(std::function<void(bool)> done) {
    // A desktop asks nothing: the player silences notifications in the desktop's settings.
    if (done) done(true);
}

void DesktopNotifications::registerChannel(const NotificationChannel&) {}

std::vector<int32_t> DesktopNotifications::storedIds() const {
    std::vector<int32_t> ids;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(config_.folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        char* end = nullptr;
        const long id = std::strtol(stem.c_str(), &end, 10);
        if (end && *end == 0 && id > 0 && id <= INT32_MAX) ids.push_back(int32_t(id));
    }
    return ids;
}

int32_t DesktopNotifications::nextId() {
    // Ids are never given twice: a stored record of a delivered notification must not come to
    // mean a new one.
    const fs::path counter = fs::path(config_.folder) / "next_id";
    int64_t next = 1;
    if (std::ifstream in(counter); in) in >> next;
    for (int32_t id : storedIds())
        if (id >= next) next = int64_t(id) + 1;
    if (next <= 0 || next >= INT32_MAX) next = 1;
    std::ofstream(counter, std::ios::trunc) << next + 1 << "\n";
    return int32_t(next);
}

std::optional<DesktopNotifications::Payload> DesktopNotifications::readPayload(int32_t id) const {
    std::ifstream in(payloadPath(id));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    const Json j = Json::parse(text.str(), nullptr, false);
    if (!j.is_object()) return std::nullopt;
    Payload p;
    p.title = j.value("title", "");
    p.text = j.value("text", "");
    p.icon = j.value("icon", "");
    p.intentData = j.value("intentData", "");
    p.fireTime = DateTime::fromBinary(j.value("fireTime", int64_t(0)));
    p.shown = j.value("shown", false);
    if (auto it = j.find("open"); it != j.end() && it->is_array())
        for (const auto& a : *it)
            if (a.is_string()) p.open.push_back(a.get<std::string>());
    return p;
}

bool DesktopNotifications::writePayload(int32_t id, const Payload& p) const {
    Json j = {{"id", id},
              {"title", p.title},
              {"text", p.text},
              {"icon", p.icon},
              {"fireTime", p.fireTime.toBinary()},
              {"fireTimeText", p.fireTime.toIsoString()},
              {"intentData", p.intentData},
              {"open", p.open},
              {"shown", p.shown}};
    const std::string path = payloadPath(id);
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << j.dump(2) << "\n";
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}

std::vector<std::string> DesktopNotifications::showCommand(int32_t id) const {
    return {config_.notifyProgram, "--payload", payloadPath(id)};
}

int32_t DesktopNotifications::schedule(const LocalNotification& n) {
    const int32_t id = nextId();
    // A new id has no timer to stop.
    timerSet_[id] = false;
    scheduleWithId(id, n);
    return id;
}

void DesktopNotifications::scheduleWithId(int32_t id, const LocalNotification& n) {
    stopTimer(id);
    Payload p;
    p.title = n.title;
    p.text = n.text;
    p.icon = config_.icon;
    p.fireTime = n.fireTime;
    p.intentData = n.intentData;
    p.open = config_.gameCommand;
    if (!writePayload(id, p)) {
        log::error("push: cannot write the notification file " + payloadPath(id) +
                   "; that notification will not be shown (is the disk full?)");
        return;
    }
    if (!timersAvailable()) return;

    std::vector<std::string> command = {"systemd-run",
                                        "--user",
                                        "--quiet",
                                        "--collect",
                                        "--unit=" + unitName(id),
                                        "--description=Pawvilla notification " + std::to_string(id),
                                        "--on-calendar=" + calendarText(n.fireTime),
                                        "--timer-property=AccuracySec=1s",
                                        "--"};
    for (auto& a : showCommand(id)) command.push_back(a);
    const CommandResult r = config_.runner->run(command);
    timerSet_[id] = r.exitCode == 0;
    if (r.exitCode != 0)
        log::error("push: the service manager did not take the notification " + std::to_string(id) + " for " +
                   n.fireTime.toIsoString() + " (systemd-run ended with " + std::to_string(r.exitCode) +
                   "); it is kept and shown if it comes due while the game runs");
}

void DesktopNotifications::stopTimer(int32_t id) {
    // Stopping a timer that is not there makes systemctl complain on the game's output, and
    // every return cancels and plans the refill reminder: only a timer that may be set is stopped.
    const auto known = timerSet_.find(id);
    if (timersAvailable() && (known == timerSet_.end() || known->second))
        config_.runner->run({"systemctl", "--user", "stop", unitName(id) + ".timer"});
    timerSet_[id] = false;
}

void DesktopNotifications::cancel(int32_t id) {
    stopTimer(id);
    std::error_code ec;
    fs::remove(payloadPath(id), ec);
}

NotificationStatus DesktopNotifications::status(int32_t id) const {
    const auto p = readPayload(id);
    if (!p) return NotificationStatus::Unknown;
    if (timersAvailable()) {
        // A timer whose time has passed has fired.
        if (p->fireTime <= config_.clock->now()) return NotificationStatus::Delivered;
        auto known = timerSet_.find(id);
        if (known == timerSet_.end()) {
            const CommandResult r =
                config_.runner->run({"systemctl", "--user", "is-active", unitName(id) + ".timer"});
            known = timerSet_.emplace(id, trimmed(r.output) == "active").first;
        }
        return known->second ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
    }
    if (p->shown || p->fireTime <= config_.clock->now()) return NotificationStatus::Delivered;
    return NotificationStatus::Scheduled;
}

void DesktopNotifications::update(const DateTime& now) {
    // Once a second is soon enough for a notification.
    if (!lastScan_.isMin() && now >= lastScan_ && (now - lastScan_).totalSeconds() < 1.0) return;
    lastScan_ = now;
    if (timersAvailable()) return;
    for (int32_t id : storedIds()) {
        auto p = readPayload(id);
        if (!p || p->shown || p->fireTime > now) continue;
        p->shown = true;
        writePayload(id, *p);
        // What came due while the game was closed is old news now that the player is here.
        if (p->fireTime < startedAt_) continue;
        if (!config_.runner->start(showCommand(id)))
            log::error("push: cannot start " + config_.notifyProgram + " to show a notification");
    }
}

}  // namespace pawvilla
