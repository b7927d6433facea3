/*
 * Covers the path of settings from their source to the reader: a JSON document is turned into text
 * values, a source fetches and activates them, and a factory picks the source type from a piece of
 * text. Fetched values stay hidden until activate(), and a failed fetch leaves the active ones
 * alone. The URL splitting used for HTTP addresses is tested here too, without any network
 * traffic.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/remote/FileRemoteSettings.h"
#include "platform/remote/HttpRemoteSettings.h"
#include "platform/remote/NoRemoteSettings.h"
#include "platform/remote/RemoteSettingsSource.h"
#include "platform/remote/SettingsDocument.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

TEST(SettingsDocument, ConvertsStringsNumbersAndBooleansToText) {
    // Scalars become text, while the object, the array and the null are skipped by name without
    // failing the document. Big is 2^64 - 1 and must keep every digit, and 45.0 loses its fraction
    // to become 45.
    const auto doc =
        readSettingsDocument(R"({"VisitThreshold": "45", "MaxVisitors": 12, "DelayDeviation": 0.25,
        "Big": 18446744073709551615, "Negative": -3, "Whole": 45.0, "Tiny": 1e-7,
        "EnableOneBowlMode": true, "RewardedWheel": false,
        "Nested": {"a": 1}, "List": [1], "Nothing": null, "Unknown key": "kept"})");
    ASSERT_TRUE(doc.ok) << doc.error;
    const std::map<std::string, std::string> expected{
        {"VisitThreshold", "45"},   {"MaxVisitors", "12"},
        {"DelayDeviation", "0.25"}, {"Big", "18446744073709551615"},
        {"Negative", "-3"},         {"Whole", "45"},
        {"Tiny", "1e-07"},          {"EnableOneBowlMode", "true"},
        {"RewardedWheel", "false"}, {"Unknown key", "kept"},
    };
    EXPECT_EQ(doc.values, expected);
    // The names come in alphabetical order, not in the order of the document, where Nested
    // precedes List.
    EXPECT_EQ(doc.skipped, (std::vector<std::string>{"List", "Nested", "Nothing"}));
}

TEST(SettingsDocument, SurvivesDeepNestingAndHugeNumbers) {
    // 100,000 nested brackets would exhaust the stack of a parser that recursed once per level.
    const std::string deep =
        "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"b\": 1e999}";
    // A number beyond the double range makes the whole document unreadable.
    EXPECT_FALSE(readSettingsDocument(deep).ok);
    // The number is 2^64, one more than an unsigned 64-bit integer can hold, yet small enough for
    // a double. It must still come out as plain digits, not in exponent form.
    const std::string nested =
        "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"b\": 18446744073709551616}";
    const auto doc = readSettingsDocument(nested);
    ASSERT_TRUE(doc.ok) << doc.error;
    EXPECT_EQ(doc.skipped, std::vector<std::string>{"a"});
    EXPECT_EQ(doc.values.at("b"), "18446744073709551616");
}

TEST(SettingsDocument, RefusesWhatIsNotAJsonObject) {
    for (const char* text : {"", "not json", "{\"a\": ", "[1, 2]", "\"text\"", "42", "null",
                             "{\"a\": 1} trailing", "{\"a\": \"\xff\"}"}) {
        // The inputs include cut-off JSON, valid JSON that is no object, text after the closing
        // brace, and a byte that is not valid UTF-8. Each must give a reason and no values.
        const auto doc = readSettingsDocument(text);
        EXPECT_FALSE(doc.ok) << text;
        EXPECT_FALSE(doc.error.empty()) << text;
        EXPECT_TRUE(doc.values.empty()) << text;
    }
}

// A file that exists from construction to destruction. The process id keeps parallel runs apart
// and the counter keeps files within one run apart, so several objects can live side by side.
class TempFile {
public:
    explicit TempFile(const std::string& content) {
        path_ = fs::temp_directory_path() / ("pawvilla-settings-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter()++) + ".json");
        write(content);
    }
    ~TempFile() {
        // With an error_code the removal reports failure instead of throwing from the destructor.
        std::error_code ec;
        fs::remove(path_, ec);
    }
    void write(const std::string& content) const { std::ofstream(path_, std::ios::binary) << content; }
    std::string path() const { return path_.string(); }

private:
    // The static lives inside a function, so all objects share one count without a separate
    // definition outside the class.
    static int& counter() {
        static int n = 0;
        return n;
    }
    fs::path path_;
};

// The callback refers to locals of this function, so it suits only sources that report before
// fetch() returns. A source that reported later would write to variables that no longer exist.
// Pending comes back if there was no report.
FetchStatus fetchAndWait(RemoteSettings& settings) {
    std::optional<FetchStatus> reported;
    int calls = 0;
    settings.fetch([&](FetchStatus s) {
        reported = s;
        ++calls;
    });
    EXPECT_EQ(calls, 1);  // a file source reports before fetch returns
    return reported.value_or(FetchStatus::Pending);
}

TEST(FileRemoteSettings, ValuesAppearOnlyOnceActivated) {
    TempFile file(R"({"VisitThreshold": 45, "FirstLevelID": "AtticScene"})");
    FileRemoteSettings settings(file.path());
    settings.setDefaults({{"VisitThreshold", "50"}, {"MaxVisitors", "8"}});
    EXPECT_EQ(settings.lastFetchStatus(), FetchStatus::NoFetchYet);
    EXPECT_EQ(fetchAndWait(settings), FetchStatus::Success);
    EXPECT_EQ(settings.getString("VisitThreshold"), "50");  // fetched but not yet active
    EXPECT_TRUE(settings.activate());
    EXPECT_EQ(settings.getString("VisitThreshold"), "45");
    EXPECT_EQ(settings.getString("MaxVisitors"), "8");
    EXPECT_EQ(settings.getString("FirstLevelID"), "AtticScene");
    EXPECT_EQ(settings.getString("Absent"), std::nullopt);
    EXPECT_FALSE(settings.activate());  // nothing new since
}

TEST(FileRemoteSettings, MissingOrBrokenFilesFailAndKeepWhatWasActive) {
    LogCapture log;
    TempFile file(R"({"VisitThreshold": 45})");
    FileRemoteSettings settings(file.path());
    settings.setDefaults({{"VisitThreshold", "50"}});
    ASSERT_EQ(fetchAndWait(settings), FetchStatus::Success);
    settings.activate();

    // The texts are a cut-off object, a JSON array and no JSON at all. After each one the active
    // 45 must remain, rather than fall back to the default 50.
    for (const char* broken : {"{\"VisitThreshold\": 40", "[]", "garbage"}) {
        file.write(broken);
        EXPECT_EQ(fetchAndWait(settings), FetchStatus::Failure) << broken;
        EXPECT_EQ(settings.lastFetchStatus(), FetchStatus::Failure);
        EXPECT_FALSE(settings.activate()) << broken;
        EXPECT_EQ(settings.getString("VisitThreshold"), "45") << broken;
    }
    // One refusal for each of the three broken texts.
    EXPECT_GE(log.count("was refused"), 3);

    FileRemoteSettings missing(file.path() + ".absent");
    EXPECT_EQ(fetchAndWait(missing), FetchStatus::Failure);
    // A directory exists but has no content to read as a file, so it must fail just like a missing
    // path.
    FileRemoteSettings directory(fs::temp_directory_path().string());
    EXPECT_EQ(fetchAndWait(directory), FetchStatus::Failure);
    EXPECT_TRUE(log.contains("could not be read"));
}

TEST(NoRemoteSettings, ServesOnlyDefaultsAndReportsOnce) {
    NoRemoteSettings settings;
    settings.setDefaults({{"MaxVisitors", "8"}});
    // With no source behind it the fetch still reports, as a failure, so a caller waiting for the
    // callback is not left hanging.
    EXPECT_EQ(fetchAndWait(settings), FetchStatus::Failure);
    EXPECT_FALSE(settings.activate());
    EXPECT_EQ(settings.getString("MaxVisitors"), "8");
}

TEST(RemoteSettingsSource, PicksTheServiceFromTheSourceText) {
    // The cast result is only compared with null, within the statement that keeps the temporary
    // service alive.
    EXPECT_NE(dynamic_cast<NoRemoteSettings*>(createRemoteSettings("").get()), nullptr);
    for (const char* url : {"http://127.0.0.1:1/settings.json", "https://settings.pawvilla.example",
                            "HTTPS://x/y", "http://"}) {
        EXPECT_NE(dynamic_cast<HttpRemoteSettings*>(createRemoteSettings(url).get()), nullptr) << url;
    }
    auto file = std::dynamic_pointer_cast<FileRemoteSettings>(createRemoteSettings("designer/settings.json"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->path(), "designer/settings.json");
    file = std::dynamic_pointer_cast<FileRemoteSettings>(createRemoteSettings("file:///tmp/settings.json"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->path(), "/tmp/settings.json");
}

TEST(HttpUrl, SplitsIntoHostAndPath) {
    struct Case {
        const char* url;
        bool ok;
        const char* host;
        const char* path;
    } cases[] = {
        {"http://127.0.0.1:8765/settings.json", true, "http://127.0.0.1:8765", "/settings.json"},
        {"HTTPS://Example.org", true, "https://Example.org", "/"},
        {"https://example.org?v=2#top", true, "https://example.org", "/?v=2"},
        {"http://h/a/b?c=d", true, "http://h", "/a/b?c=d"},
        {"http://", false, "", ""},
        {"http://user:pw@h/", false, "", ""},
        {"ftp://h/", false, "", ""},
        {"settings.json", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string host, path;
        ASSERT_EQ(splitHttpUrl(c.url, host, path), c.ok) << c.url;
        // For a refused URL only the result counts; the two output strings are not compared.
        if (!c.ok) continue;
        EXPECT_EQ(host, c.host) << c.url;
        EXPECT_EQ(path, c.path) << c.url;
    }
}

}  // namespace
}  // namespace pawvilla
