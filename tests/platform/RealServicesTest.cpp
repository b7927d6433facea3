/*
 * Exercises the Linux platform services against real folders, environment variables, clocks and
 * child processes. Each test points the code at a temporary folder or sets variables through
 * guards tied to a scope, then checks return values together with the files left behind. Several
 * tests end an inner scope before building a second object on the same folder, so what the second
 * one knows can only have come from disk. The last two tests assemble the services through
 * makeDesktopPlatform, once with a usable data folder and once without.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/real/DataFolder.h"
#include "platform/real/DesktopAppInfo.h"
#include "platform/real/DesktopPlatform.h"
#include "platform/real/FileAnalytics.h"
#include "platform/real/JsonLocalization.h"
#include "platform/real/SystemClock.h"
#include "platform/real/XdgLinkOpener.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZoneGuard.h"

namespace pawvilla {
namespace {

// Treats a newline as the end of a line rather than a separator: "a\nb\n" gives two entries and
// empty text gives none. The analytics tests rely on this to count events by counting lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(DataFolder, FollowsXdgDataHomeAndFallsBackToHome) {
    EnvGuard home("HOME", "/home/player");
    {
        // The trailing slash is deliberate: the expected path has a single slash before the game's
        // folder.
        EnvGuard xdg("XDG_DATA_HOME", "/data/xdg/");
        EXPECT_EQ(dataFolderPath(), "/data/xdg/pawvilla");
        EXPECT_EQ(defaultSavePath(), "/data/xdg/pawvilla/save.db");
    }
    // Unset, empty and relative values must all lead to the HOME fallback. The cast gives the null
    // entry the same type as the strings, without which the list's element type could not be
    // deduced.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        EnvGuard xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(dataFolderPath(), "/home/player/.local/share/pawvilla") << (ignored ? ignored : "unset");
    }
}

TEST(DataFolder, KeepsWindowAndLogsInXdgStateHome) {
    EnvGuard home("HOME", "/home/player");
    {
        EnvGuard xdg("XDG_STATE_HOME", "/state/xdg/");
        EXPECT_EQ(stateFolderPath(), "/state/xdg/pawvilla");
    }
    // The same three values are ignored here, but the fallback is .local/state, not the
    // .local/share used for data.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        EnvGuard xdg("XDG_STATE_HOME", ignored);
        EXPECT_EQ(stateFolderPath(), "/home/player/.local/state/pawvilla") << (ignored ? ignored : "unset");
    }
}

TEST(DataFolder, MovesOldStateFilesOnceAndNeverOverAnything) {
    TempDir dir;
    const std::string data = dir.file("data"), state = dir.file("state/pawvilla");
    ASSERT_EQ(ensureFolder(data), std::nullopt);
    writeFile(data + "/window.json", "old window");
    writeFile(data + "/analytics.jsonl", "old log\n");
    writeFile(data + "/save.db", "the save");
    // The test creates only the data folder, so the move itself has to make the state folder and
    // its parent.
    moveStateOutOfDataFolder(data, state);
    EXPECT_EQ(readFile(state + "/window.json"), "old window");
    EXPECT_EQ(readFile(state + "/analytics.jsonl"), "old log\n");
    EXPECT_FALSE(fileExists(data + "/window.json"));
    EXPECT_FALSE(fileExists(data + "/analytics.jsonl"));
    EXPECT_EQ(readFile(data + "/save.db"), "the save");  // the save stays with the data
    EXPECT_FALSE(fileExists(state + "/save.db"));

    // A file left in the old place later (an older version run again) never replaces the new one.
    writeFile(data + "/window.json", "older window");
    // With a file in both places the move does nothing to either: the state copy stays in use and
    // the leftover stays where it is, so neither text is lost.
    moveStateOutOfDataFolder(data, state);
    EXPECT_EQ(readFile(state + "/window.json"), "old window");
    EXPECT_EQ(readFile(data + "/window.json"), "older window");
}

TEST(DataFolder, IsCreatedOrExplainsWhyNot) {
    TempDir dir;
    // An empty optional means success. The missing parents a and a/b have to be made along the
    // way.
    EXPECT_EQ(ensureFolder(dir.file("a/b/pawvilla")), std::nullopt);
    EXPECT_TRUE(fileExists(dir.file("a/b/pawvilla")));
    EXPECT_EQ(ensureFolder(dir.file("a/b/pawvilla")), std::nullopt);  // already there

    writeFile(dir.file("file"), "x");
    // A plain file stands where a parent folder is needed, so creation fails whatever the user's
    // rights, even for root. The message must name the full folder asked for.
    auto error = ensureFolder(dir.file("file/pawvilla"));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(dir.file("file/pawvilla")), std::string::npos);
}

TEST(SystemClock, GivesLocalTimeAndBootTime) {
    // Tokyo is nine hours ahead of UTC all year, with no daylight saving, so the hour check below
    // can use a constant.
    ZoneGuard zone("Asia/Tokyo");
    SystemClock clock;
    const DateTime now = clock.now();
    EXPECT_EQ(now.kind(), DateTimeKind::Local);
    EXPECT_NEAR(double(now.toUnixSeconds()), double(std::time(nullptr)), 2.0);
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The remainder carries the hour past midnight: 20 in UTC gives (20 + 9) % 24 = 5 in Tokyo.
    EXPECT_EQ(now.hour(), (utc.tm_hour + 9) % 24);

    double bootSeconds = 0;
    // The first number in /proc/uptime is the seconds since boot. The two readings are taken one
    // after the other, hence the tolerance of a few seconds.
    std::ifstream("/proc/uptime") >> bootSeconds;
    const int64_t a = clock.uptimeMillis();
    EXPECT_NEAR(double(a) / 1000.0, bootSeconds, 5.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // sleep_for waits at least the time given, so the difference may be larger on a busy machine
    // but not smaller. Only a lower bound is checked.
    EXPECT_GE(clock.uptimeMillis() - a, 20);
}

TEST(DesktopAppInfo, CountsStartsInItsOwnFile) {
    TempDir dir;
    {
        // Building the object does not count a start; recordStart does. That is why the second
        // object below shows 1 before its own call and 2 after it.
        DesktopAppInfo info(dir.path(), "1.6.0");
        EXPECT_EQ(info.sessionCount(), 0);
        info.recordStart();
        EXPECT_EQ(info.sessionCount(), 1);
        EXPECT_EQ(info.version(), "1.6.0");
        EXPECT_EQ(info.platformName(), "Linux");
    }
    DesktopAppInfo next(dir.path(), "1.6.0");
    EXPECT_EQ(next.sessionCount(), 1);
    next.recordStart();
    EXPECT_EQ(next.sessionCount(), 2);
    EXPECT_EQ(readFile(next.countFile()), "2\n");
    EXPECT_EQ(next.countFile(), dir.file("launches"));

    writeFile(next.countFile(), "garbage");
    // Capturing begins before the object is built, so the warning is seen whether the constructor
    // or recordStart logs it. An unreadable count is taken as 0, so this start becomes the first.
    LogCapture log;
    DesktopAppInfo broken(dir.path(), "1.6.0");
    broken.recordStart();
    EXPECT_EQ(broken.sessionCount(), 1);
    EXPECT_TRUE(log.contains("cannot be read"));
}

TEST(DesktopAppInfo, TakesTheLanguageFromTheLocale) {
    // The language is the part before the first separator, so "pt_BR.utf8@euro" gives "pt" and
    // "zh-Hans" gives "zh". Names that carry no language fall back to "en": C, POSIX, the empty
    // string, and "12_34", whose first part is not letters.
    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"ja_JP.UTF-8", "ja"},     {"en_US", "en"},
        {"de", "de"},          {"pt_BR.utf8@euro", "pt"}, {"C", "en"},
        {"C.UTF-8", "en"},     {"POSIX", "en"},           {"", "en"},
        {"zh-Hans", "zh"},     {"12_34", "en"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageFromLocale(locale), language) << locale;

    // The order of preference is LC_ALL, then LC_MESSAGES, then LANG. With LC_ALL unset, the
    // Japanese messages locale wins over the Russian LANG.
    EnvGuard all("LC_ALL", nullptr), messages("LC_MESSAGES", "ja_JP.UTF-8"), lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(systemLanguageFromEnvironment(), "ja");
    {
        EnvGuard overriding("LC_ALL", "de_DE.UTF-8");
        EXPECT_EQ(systemLanguageFromEnvironment(), "de");
    }
    // An empty variable counts as unset, so the search moves on to LANG. LC_ALL has to be unset
    // again by now, or "de" would still win.
    EnvGuard noMessages("LC_MESSAGES", "");
    EXPECT_EQ(systemLanguageFromEnvironment(), "ru");
}

TEST(FileAnalytics, AppendsOneJsonLinePerEventWhileCollecting) {
    TempDir dir;
    // The test keeps a share in the clock, so advancing it later changes the time the logger
    // writes.
    auto clock = std::make_shared<FakeClock>(DateTime::fromYmd(2026, 12, 23, 10, 30, 0));
    {
        FileAnalytics analytics(dir.path(), clock);
        analytics.logEvent("c_bought_level", {{"type", "Base"}, {"level", "AtticScene"}});
        analytics.setCollectionEnabled(false);
        // Events logged while collection is off are discarded, not held back: turning it on again
        // must not bring this one into the file.
        analytics.logEvent("dropped");
        analytics.setCollectionEnabled(true);
        clock->advanceSeconds(5);
        // The name needs its quotes escaped, and the value is not valid UTF-8, on which nlohmann's
        // default dump throws. The line must still be written and must parse.
        analytics.logEvent("odd bytes \"quoted\"", {{"p", std::string("\xff\xfe")}});
    }
    // A second logger on the same folder has to append to the file, not start it afresh; the count
    // of three lines below depends on it.
    FileAnalytics again(dir.path(), clock);
    again.logEvent("later");

    const auto lines = linesOf(readFile(dir.file("analytics.jsonl")));
    ASSERT_EQ(lines.size(), 3u);
    const auto first = nlohmann::json::parse(lines[0]);
    // Comparing parsed values ignores the order of keys, so the order is checked separately on the
    // raw text.
    EXPECT_EQ(first, nlohmann::json::parse(R"({"time": "2026-12-23T10:30:00", "event": "c_bought_level",
                                               "params": {"type": "Base", "level": "AtticScene"}})"));
    EXPECT_EQ(lines[0].find("{\"time\""), 0u);  // the time leads each line
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "odd bytes \"quoted\"");
    EXPECT_EQ(second["time"], "2026-12-23T10:30:05");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "later");
}

TEST(FileAnalytics, RotatesTheLogAtItsCapKeepingOnePreviousFile) {
    TempDir dir;
    auto clock = std::make_shared<FakeClock>(DateTime::fromYmd(2026, 12, 23, 10, 30, 0));
    // Each line is 56 bytes with its end; a cap of 120 holds two.
    const std::string line = R"({"time":"2026-12-23T10:30:00","event":"e0","params":{}})";
    // Guards the arithmetic of this test: if the line format changes, this fails first instead of
    // the rotation checks. All event names used here have two characters, so every line has this
    // size.
    ASSERT_EQ(line.size() + 1, 56u);
    {
        FileAnalytics analytics(dir.path(), clock, 120);
        // e0 and e1 take 112 bytes; e2 would make 168, over 120, so the log is moved aside first.
        // e2 and e3 fill the new file, and e4 moves them aside in turn, replacing the file that
        // held e0 and e1.
        for (int i = 0; i < 5; ++i) analytics.logEvent("e" + std::to_string(i));
    }
    auto eventsIn = [&](const std::string& file) {
        std::vector<std::string> names;
        for (const auto& l : linesOf(readFile(dir.file(file))))
            names.push_back(nlohmann::json::parse(l)["event"]);
        return names;
    };
    EXPECT_EQ(eventsIn("analytics.jsonl"), std::vector<std::string>({"e4"}));
    EXPECT_EQ(eventsIn("analytics.1.jsonl"), std::vector<std::string>({"e2", "e3"}));

    // A log already over its cap at start (a bigger cap before) is moved aside at the first event.
    writeFile(dir.file("analytics.jsonl"), std::string(500, 'x') + "\n");
    FileAnalytics again(dir.path(), clock, 120);
    again.logEvent("e5");
    EXPECT_EQ(eventsIn("analytics.jsonl"), std::vector<std::string>({"e5"}));
    // The old content is not JSON, so its size is compared: 500 characters and a newline, moved
    // whole. It replaces the previous file with e2 and e3.
    EXPECT_EQ(readFile(dir.file("analytics.1.jsonl")).size(), 501u);
}

TEST(JsonLocalization, ReadsEveryTableAndShowsMissingKeysOnce) {
    TempDir dir;
    // The number under "count" is not a text. It is reported, while the other entries of the same
    // table remain usable.
    writeFile(dir.file("EN.json"), R"({"General_2": "Buy", "CatNames_1": "Whiskers", "count": 3})");
    writeFile(dir.file("RU.json"), R"({"General_2": "Купить"})");
    // This table breaks off in the middle. It is reported and left out, yet load still succeeds
    // because other tables could be read.
    writeFile(dir.file("JP.json"), R"({"General_2": )");
    writeFile(dir.file("notes.txt"), "not a table");
    LogCapture log;
    JsonLocalization loc;
    ASSERT_TRUE(loc.load(dir.path()));
    EXPECT_TRUE(log.contains("JP.json"));
    EXPECT_TRUE(log.contains("\"count\""));
    EXPECT_FALSE(loc.hasLanguage("JP"));

    EXPECT_EQ(loc.language(), "EN");
    EXPECT_EQ(loc.text("General_2"), "Buy");
    loc.setLanguage("RU");
    EXPECT_EQ(loc.text("General_2"), "Купить");
    // EN has this key, but a missing text is not borrowed from another language: find gives
    // nothing and text gives the key itself. The repeated call shows that the log mentions it
    // once, not at each use.
    EXPECT_EQ(loc.find("CatNames_1"), std::nullopt);
    EXPECT_EQ(loc.text("CatNames_1"), "CatNames_1");
    EXPECT_EQ(loc.text("CatNames_1"), "CatNames_1");
    EXPECT_EQ(log.count("missing text: CatNames_1"), 1);

    TempDir empty;
    EXPECT_FALSE(JsonLocalization().load(empty.path()));
    EXPECT_FALSE(JsonLocalization().load(empty.file("absent")));
}

TEST(XdgLinkOpener, AcceptsOnlyWebAndMailLinks) {
    // The scheme is matched without regard to case and a web link needs something after the
    // slashes. Spaces and line breaks are refused, as is "--help", which the opening program would
    // read as an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://pawvilla.example/privacy", true},
        {"HTTP://pawvilla.example", true},
        {"mailto:cats@pawvilla.example", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://a.example/x y", false},
        {"https://a.example/\nsecond", false},
        {"", false},
        {"ftp://files.example", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(XdgLinkOpener::isAllowedLink(url), allowed) << url;

    // The game's own pages, and only those, open as files.
    const std::string pages = "/opt/pawvilla games/assets/Pages";
    // File links are considered only when the pages folder is given. The file must lie directly in
    // it and end in .html, and the space in the folder's name must be written as %20.
    const std::pair<const char*, bool> files[] = {
        {"file:///opt/pawvilla%20games/assets/Pages/terms_EN.html", true},
        {"file:///opt/pawvilla%20games/assets/Pages/../../../etc/passwd", false},
        {"file:///opt/pawvilla%20games/assets/Pages/sub/terms_EN.html", false},
        {"file:///opt/pawvilla%20games/assets/Pages/terms_EN.sh", false},
        {"file:///opt/pawvilla games/assets/Pages/terms_EN.html", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [url, allowed] : files)
        EXPECT_EQ(XdgLinkOpener::isAllowedLink(url, pages), allowed) << url;
    // Links built by fileUrlOf have to be in the very form the check accepts, including the
    // encoded space.
    EXPECT_EQ(fileUrlOf(pages + "/terms_EN.html"), files[0].first);
}

TEST(XdgLinkOpener, HandsTheLinkOverAsOneArgumentWithoutAShell) {
    TempDir dir;
    const std::string out = dir.file("args.txt");
    const std::string script = dir.file("fake-open");
    // The script writes each argument in brackets on its own line, so a link split into two
    // arguments would show as two lines.
    writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" + out + "'; done\n");
    chmod(script.c_str(), 0755);

    XdgLinkOpener opener(script);
    LogCapture log;
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    // The link is full of shell syntax but holds no space, which the link check would refuse;
    // ${IFS} stands in for one. If a shell expanded the link, the file "pwned" would appear.
    const std::string url =
        "https://pawvilla.example/?a=1&b=$(touch${IFS}" + dir.file("pwned") + ");c='x'|`id`";
    ASSERT_TRUE(opener.open(url));
    // The script runs in its own process and may write after open has returned, so this polls for
    // up to 500 times 10 ms, or 5 seconds.
    for (int i = 0; i < 500 && readFile(out).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Leaves time for any further argument to be written, so that the exact comparison would
    // notice it. That comparison also shows that the refused file link never reached the script.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(readFile(out), "[" + url + "]\n");
    EXPECT_FALSE(fileExists(dir.file("pwned")));

    EXPECT_FALSE(XdgLinkOpener(dir.file("no-such-program")).open("https://pawvilla.example"));
}

TEST(DesktopPlatform, PutsTheServicesTogetherInTheDataFolder) {
    TempDir dir;
    EnvGuard xdg("XDG_DATA_HOME", dir.file("xdg").c_str());
    EnvGuard xdgState("XDG_STATE_HOME", dir.file("state").c_str());
    {
        DesktopPlatformOptions options;
        options.version = "1.6.0";
        auto desktop = makeDesktopPlatform(options);
        EXPECT_TRUE(desktop.saveOnDisk);
        EXPECT_EQ(desktop.saveStatus.code, SaveStatus::Created);
        EXPECT_TRUE(desktop.notice.empty());
        // makeDesktopPlatform records the start itself, so the first run already counts 1 and the
        // second, below, counts 2.
        EXPECT_EQ(desktop.platform.appInfo->sessionCount(), 1);
        EXPECT_EQ(desktop.platform.appInfo->version(), "1.6.0");
        desktop.platform.store->setInt("money", 10);
        ASSERT_TRUE(desktop.platform.store->commit());
        desktop.platform.analytics->logEvent("start");
    }
    EXPECT_TRUE(fileExists(dir.file("xdg/pawvilla/save.db")));
    EXPECT_TRUE(fileExists(dir.file("state/pawvilla/analytics.jsonl")));

    auto again = makeDesktopPlatform();
    EXPECT_EQ(again.saveStatus.code, SaveStatus::Opened);
    EXPECT_EQ(again.platform.store->getInt("money"), 10);
    EXPECT_EQ(again.platform.appInfo->sessionCount(), 2);
}

TEST(DesktopPlatform, PlaysOnInMemoryWhenTheDataFolderCannotBeMade) {
    TempDir dir;
    writeFile(dir.file("plain-file"), "x");
    LogCapture log;
    DesktopPlatformOptions options;
    // The parent is a plain file, so the folder cannot be made and the platform has to fall back
    // to a store in memory.
    options.dataFolder = dir.file("plain-file/pawvilla");
    auto desktop = makeDesktopPlatform(options);
    EXPECT_FALSE(desktop.saveOnDisk);
    EXPECT_FALSE(desktop.notice.empty());
    ASSERT_TRUE(desktop.platform.store);
    desktop.platform.store->setInt("money", 1);
    // The memory store accepts commits, so the game's code needs no special case; saveOnDisk and
    // the notice are what tell the player's side that nothing is kept.
    EXPECT_TRUE(desktop.platform.store->commit());
    desktop.platform.analytics->logEvent("start");  // reported, not thrown
    EXPECT_EQ(desktop.platform.appInfo->sessionCount(), 1);
}

}  // namespace
}  // namespace pawvilla
