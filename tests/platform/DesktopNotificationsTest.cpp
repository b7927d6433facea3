// The desktop's notifications against a fake of the service manager's command line: what would
// be planned, stopped and asked, and the showing while the game runs where no manager runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/real/DesktopNotifications.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

using Argv = std::vector<std::string>;

// Answers like systemctl and systemd-run would, and keeps what it was asked.
class FakeServiceManager : public CommandRunner {
public:
    // False makes the first question fail with exit code 1, as on a desktop without a user
    // manager.
    bool running = true;
    // Each command that was run and waited for, in order, including those that failed. Tests clear
    // it to look at one step alone.
    std::vector<Argv> ran;
    // Programs started without waiting for them, kept apart from the commands above. Here the
    // notifier turns up when the game shows a notification itself.
    std::vector<Argv> started;
    // Full unit names with ".timer" at the end. The set outlives a single DesktopNotifications, as
    // real timers outlive the game.
    std::set<std::string> activeTimers;
    // Anything but 0 refuses new timers: the call is recorded, but no timer becomes active.
    int systemdRunExit = 0;

    CommandResult run(const Argv& argv) override {
        ran.push_back(argv);
        if (argv == Argv{"systemctl", "--user", "is-system-running"})
            return running ? CommandResult{0, "running\n"} : CommandResult{1, "offline\n"};
        // systemctl answers 3 for a unit that is not active.
        if (argv.size() == 4 && argv[0] == "systemctl" && argv[2] == "is-active")
            return activeTimers.count(argv[3]) ? CommandResult{0, "active\n"}
                                               : CommandResult{3, "inactive\n"};
        if (argv.size() == 4 && argv[0] == "systemctl" && argv[2] == "stop") {
            activeTimers.erase(argv[3]);
            return {0, ""};
        }
        if (!argv.empty() && argv[0] == "systemd-run") {
            // The prefix "--unit=" is seven characters long, so "--unit=pawvilla-notification-1"
            // becomes "pawvilla-notification-1.timer", the name by which stop and is-active ask
            // for it.
            for (const auto& a : argv)
                if (a.rfind("--unit=", 0) == 0 && systemdRunExit == 0)
                    activeTimers.insert(a.substr(7) + ".timer");
            return {systemdRunExit, ""};
        }
        // 127 is the shell's code for a command that was not found, so an unexpected call fails
        // instead of passing unseen.
        return {127, ""};
    }
    bool start(const Argv& argv) override {
        started.push_back(argv);
        return true;
    }
    std::vector<Argv> ranStarting(const std::string& program) const {
        std::vector<Argv> out;
        for (const auto& a : ran)
            if (!a.empty() && a[0] == program) out.push_back(a);
        return out;
    }
};

// A local time in March 2026, on the 10th unless a day is given.
DateTime at(int h, int m = 0, int d = 10) {
    return DateTime::fromYmd(2026, 3, d, h, m, 0, DateTimeKind::Local);
}

class DesktopNotificationsTest : public ::testing::Test {
protected:
    DesktopNotificationsTest() { clock->setNow(at(10)); }

    // Each call stands for one start of the game: a new object on the same folder, manager and
    // clock, so what it knows of earlier runs comes from the files and the timers.
    std::unique_ptr<DesktopNotifications> make() {
        DesktopNotificationsConfig c;
        c.folder = (std::filesystem::path(dir.path()) / "notifications").string();
        c.notifyProgram = "/usr/bin/pawvilla-notify";
        c.gameCommand = {"/usr/bin/pawvilla", "--save", "/home/p/save.db"};
        c.icon = "/usr/share/icons/pawvilla.svg";
        c.runner = manager;
        c.clock = clock;
        return std::make_unique<DesktopNotifications>(c);
    }
    static LocalNotification note(const DateTime& t,
                                  const std::string& intent = R"({"sceneName":"currentLevel"})") {
        LocalNotification n;
        n.title = "Pawvilla";
        n.text = "The bowls are empty!";
        n.fireTime = t;
        n.intentData = intent;
        return n;
    }
    // Reads the file back from disk, as another program would. A missing file reads as empty text,
    // on which the parser throws and the test fails.
    nlohmann::json payload(const DesktopNotifications& d, int32_t id) {
        std::ifstream in(d.payloadPath(id));
        std::stringstream s;
        s << in.rdbuf();
        return nlohmann::json::parse(s.str());
    }

    TempDir dir;
    std::shared_ptr<FakeServiceManager> manager = std::make_shared<FakeServiceManager>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
};

TEST_F(DesktopNotificationsTest, ATimerOfTheUserServiceManagerShowsItLater) {
    auto d = make();
    // Data with quotes and shell characters travels in the file only, never on a command line.
    const std::string intent = R"js({"sceneName":"x'; rm -rf ~ #","objectToClick":"$(id)"})js";
    const int32_t id = d->schedule(note(at(12, 30), intent));
    EXPECT_EQ(id, 1);
    const auto runs = manager->ranStarting("systemd-run");
    ASSERT_EQ(runs.size(), 1u);
    // The whole command is compared, argument by argument. The time stays one argument despite its
    // space, since no shell splits the line.
    EXPECT_EQ(runs[0], (Argv{"systemd-run", "--user", "--quiet", "--collect",
                             "--unit=pawvilla-notification-1", "--description=Pawvilla notification 1",
                             "--on-calendar=2026-03-10 12:30:00", "--timer-property=AccuracySec=1s", "--",
                             "/usr/bin/pawvilla-notify", "--payload", d->payloadPath(1)}));
    for (const auto& argv : manager->ran)
        for (const auto& a : argv) EXPECT_EQ(a.find("rm -rf"), std::string::npos);
    const auto p = payload(*d, 1);
    EXPECT_EQ(p["text"], "The bowls are empty!");
    EXPECT_EQ(p["intentData"], intent);
    EXPECT_EQ(p["open"], (nlohmann::json{"/usr/bin/pawvilla", "--save", "/home/p/save.db"}));
    EXPECT_EQ(d->status(1), NotificationStatus::Scheduled);

    // Planned again under its id: the old timer is stopped first.
    manager->ran.clear();
    d->scheduleWithId(1, note(at(14)));
    ASSERT_GE(manager->ran.size(), 2u);
    EXPECT_EQ(manager->ran[0], (Argv{"systemctl", "--user", "stop", "pawvilla-notification-1.timer"}));
    // Index 6 is the calendar argument in the command checked in full above.
    EXPECT_EQ(manager->ranStarting("systemd-run").at(0).at(6), "--on-calendar=2026-03-10 14:00:00");

    d->cancel(1);
    EXPECT_EQ(manager->ran.back(), (Argv{"systemctl", "--user", "stop", "pawvilla-notification-1.timer"}));
    EXPECT_FALSE(std::filesystem::exists(d->payloadPath(1)));
    EXPECT_EQ(d->status(1), NotificationStatus::Unknown);
    // Whether the manager runs was asked once, at the first use, and not again.
    EXPECT_EQ(std::count(manager->ran.begin(), manager->ran.end(),
                         Argv{"systemctl", "--user", "is-system-running"}),
              0);
}

// systemctl complains on the game's output about a timer that is not there.
TEST_F(DesktopNotificationsTest, OnlyATimerThatMayBeSetIsStopped) {
    auto d = make();
    // Collects the stopped units from the whole record each time it is called, so the results
    // below add up over the test.
    auto stops = [&] {
        std::vector<std::string> units;
        for (const auto& a : manager->ran)
            if (a.size() == 4 && a[2] == "stop") units.push_back(a[3]);
        return units;
    };
    const int32_t id = d->schedule(note(at(12)));
    EXPECT_TRUE(stops().empty()) << "a new id has no timer yet";
    d->cancel(id);
    d->cancel(id);
    d->scheduleWithId(id, note(at(13)));
    // One stop for three calls: the first cancel stops the timer, and after that neither the
    // second cancel nor planning the id again has one to stop.
    EXPECT_EQ(stops(), std::vector<std::string>{"pawvilla-notification-1.timer"});
    // A notification of an earlier run may still have its timer.
    d->cancel(40);
    // This object never planned 40, so it cannot rule out a timer and has to stop it.
    EXPECT_EQ(stops().back(), "pawvilla-notification-40.timer");
    EXPECT_EQ(manager->activeTimers, std::set<std::string>{"pawvilla-notification-1.timer"});
}

TEST_F(DesktopNotificationsTest, IdsAreNeverGivenTwice) {
    auto d = make();
    const int32_t a = d->schedule(note(at(12)));
    d->cancel(a);
    const int32_t b = d->schedule(note(at(13)));
    auto again = make();  // the next start of the game
    const int32_t c = again->schedule(note(at(14)));
    // A set drops equal ids, so three remain only if neither the cancel nor the new start gave an
    // id back.
    EXPECT_EQ(std::set<int32_t>({a, b, c}).size(), 3u);
}

TEST_F(DesktopNotificationsTest, TheManagerIsAskedOnceAboutATimerOfAnEarlierRun) {
    // The object is gone at the end of this line; its payload file and its timer stay.
    make()->schedule(note(at(12)));
    auto d = make();  // the next start of the game
    manager->ran.clear();
    // The first call asks the manager and the next two use the remembered answer. The object's own
    // notification needs no question at all.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->status(1), NotificationStatus::Scheduled);
    const int32_t own = d->schedule(note(at(13)));
    EXPECT_EQ(d->status(own), NotificationStatus::Scheduled);
    int asked = 0;
    for (const auto& a : manager->ran) asked += a.size() > 2 && a[2] == "is-active";
    EXPECT_EQ(asked, 1);
    // A timer stopped behind the game's back (by hand) is seen by the next run.
    manager->activeTimers.clear();
    // A new object is needed here, because the old one would still answer from memory. The time,
    // twelve o'clock, is not reached yet, so a missing timer means Unknown and not Delivered.
    EXPECT_EQ(make()->status(1), NotificationStatus::Unknown);
}

TEST_F(DesktopNotificationsTest, FilesOfNotificationsLongPastAreCleared) {
    auto d = make();
    const int32_t old = d->schedule(note(at(12)));
    const int32_t recent = d->schedule(note(at(12, 0, 14)));
    clock->setNow(at(13, 0, 18));  // a week and a day after the first
    // Starting the game is enough to clear old files. The first notification is now eight days
    // past and goes; the second is four days past and stays.
    make();
    EXPECT_FALSE(std::filesystem::exists(d->payloadPath(old)));
    EXPECT_TRUE(std::filesystem::exists(d->payloadPath(recent)));
}

TEST_F(DesktopNotificationsTest, AFiredTimerCountsAsDelivered) {
    auto d = make();
    d->schedule(note(at(12)));
    manager->activeTimers.clear();  // it elapsed
    clock->setNow(at(12, 1));
    // No timer and a time that has passed together mean it was shown.
    EXPECT_EQ(d->status(1), NotificationStatus::Delivered);
}

TEST_F(DesktopNotificationsTest, ATimerTheManagerRefusesIsLoggedAndKept) {
    manager->systemdRunExit = 1;
    auto d = make();
    LogCapture log;
    d->schedule(note(at(12)));
    EXPECT_TRUE(log.contains("did not take the notification 1"));
    // The refusal costs the timer but not the payload, which stays on disk under its id.
    EXPECT_TRUE(std::filesystem::exists(d->payloadPath(1)));
}

TEST_F(DesktopNotificationsTest, WithoutAServiceManagerTheRunningGameShowsWhatComesDue) {
    // Set before any object is made, as the manager is asked only once.
    manager->running = false;
    // Came due while the game was closed: not shown now.
    {
        auto before = make();
        // The clock goes back to eight so that nine still lies ahead when it is planned. The block
        // then ends that run, and the next one starts at ten.
        clock->setNow(at(8));
        before->schedule(note(at(9)));
    }
    clock->setNow(at(10));
    LogCapture log;
    auto d = make();
    const int32_t id = d->schedule(note(at(10, 5)));
    EXPECT_TRUE(manager->ranStarting("systemd-run").empty());
    // The capture began after the first run ended, so this one line belongs to the second.
    EXPECT_EQ(log.count("no user service manager runs here"), 1);
    EXPECT_EQ(d->status(id), NotificationStatus::Scheduled);

    d->update(at(10, 1));
    EXPECT_TRUE(manager->started.empty());
    clock->setNow(at(10, 6));
    d->update(at(10, 6));
    // Exactly one: the notification for nine o'clock would have made it two.
    ASSERT_EQ(manager->started.size(), 1u);
    EXPECT_EQ(manager->started[0], (Argv{"/usr/bin/pawvilla-notify", "--payload", d->payloadPath(id)}));
    EXPECT_EQ(d->status(id), NotificationStatus::Delivered);
    d->update(at(10, 8));
    EXPECT_EQ(manager->started.size(), 1u) << "shown once";
    EXPECT_EQ(log.count("no user service manager runs here"), 1);
}

}  // namespace
}  // namespace pawvilla
