// `pawvilla-cli notifications list|plan` end to end: the built program on a real save file,
// which neither command changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/DateTime.h"
#include "game/data/GameState.h"
#include "game/data/notifications/UNotification.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";

DateTime at(const char* iso) {
    return *DateTime::parseIso(iso, DateTimeKind::Local);
}

class NotificationsCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kCli)) << kCli << " was not built";
        UNotification visitor;
        visitor.id = 12;
        visitor.type = NotificationType::Visitor;
        visitor.text = "Notifications_2";
        visitor.priority = 10;
        visitor.reschedulable = false;
        visitor.flexible = true;
        visitor.setScheduledTime(at("2026-12-22T18:30"));
        const std::string doc = SavedNotificationsContainer{{visitor}}.toJson();
        ASSERT_EQ(cli({"prefs", "set", "saved_notifications", "--string", doc}).exitCode, 0);
        before = cli({"prefs", "dump"}).out;
    }
    ProcessResult cli(std::vector<std::string> args) {
        args.insert(args.begin(), kCli);
        args.push_back("--save");
        args.push_back(save);
        return runProcess(args);
    }

    TempDir dir;
    std::string save = dir.file("save.db");
    std::string before;
};

TEST_F(NotificationsCli, ListPrintsThePlanInTheChosenLanguage) {
    const ProcessResult en = cli({"notifications", "list", "--language", "EN"});
    ASSERT_EQ(en.exitCode, 0) << en.err;
    EXPECT_EQ(en.out,
              "Visitor  2026-12-22 18:30  priority 10  flexible  id 12  \"A visitor is waiting with a gift "
              "for you!\"\n");
    const ProcessResult ru = cli({"notifications", "list", "--language", "RU"});
    EXPECT_NE(ru.out.find("Вас ждёт гость с подарком!"), std::string::npos) << ru.out;
    EXPECT_EQ(cli({"prefs", "dump"}).out, before);
}

TEST_F(NotificationsCli, PlanShowsWhatAReturnWouldPlanWithoutChangingTheSave) {
    // Back at 10:00: the refill reminder comes 1.2 x 300 minutes later, the visitor stays.
    const ProcessResult r = cli({"notifications", "plan", "--at", "2026-12-22T10:00", "--language", "EN"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Visitor  2026-12-22 18:30  priority 10"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("RefillBowls  2026-12-22 16:00  priority 1  reschedulable"), std::string::npos)
        << r.out;
    // Back after the visitor came: it is marked delivered and the reminder moves to the morning.
    const ProcessResult late = cli({"notifications", "plan", "--at", "2026-12-22T19:00", "--language", "EN"});
    EXPECT_NE(late.out.find("Visitor  2026-12-22 18:30  priority 10  flexible,delivered"), std::string::npos)
        << late.out;
    EXPECT_NE(late.out.find("RefillBowls  2026-12-23 09:00"), std::string::npos) << late.out;
    EXPECT_EQ(cli({"prefs", "dump"}).out, before);
}

TEST_F(NotificationsCli, ItemsThatCatsCanPlayOnPlanTheVisitor) {
    // A new player sets the cushion and then the box in the room. A placement looks at the room as
    // it was before it, so the box finds the cushion there: the game's own wiring tells that the
    // cushion offers more than idling, and the visitor is planned for the first gift's time.
    TempDir fresh;
    const std::string newSave = fresh.file("save.db");
    const std::string script = fresh.file("buy.txt");
    writeFile(script,
              "1 tap AcceptButton\n3 tap ShopButton\n5 tap ShopItemS_RoundCushion2\n6 tap YesButton\n"
              "7 tap YesButton\n9 tap Ring_TSH_g0_s1\n13 tap ShopItemS_CardboardBox1\n14 tap YesButton\n"
              "15 tap YesButton\n17 tap Ring_TSH_g0_s2\n18 quit\n");
    const ProcessResult bought =
        runProcess({kCli, "run", "--save", newSave, "--start", "2026-12-22T10:00:00", "--skip-tutorial",
                    "--script", script},
                   "", {{"XDG_DATA_HOME", fresh.file("xdg")}, {"HOME", fresh.path()}});
    ASSERT_EQ(bought.exitCode, 0) << bought.err;
    const ProcessResult list =
        runProcess({kCli, "notifications", "list", "--language", "EN", "--save", newSave});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("Visitor  2026-12-22 16:00  priority 10  flexible"), std::string::npos)
        << list.out;
}

TEST_F(NotificationsCli, ABadTimeIsRefused) {
    const ProcessResult r = cli({"notifications", "plan", "--at", "tomorrow"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("is not a time"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace pawvilla
