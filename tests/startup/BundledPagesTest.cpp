// The terms, the privacy page and the store link open the game's own pages unless a setting
// names a web address; nothing else a setting names is ever opened.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/menus/BundledPages.h"
#include "platform/Platform.h"
#include "platform/remote/MemoryRemoteSettings.h"
#include "tests/startup/StartupFixture.h"

namespace pawvilla {
namespace {

TEST_F(StartupTest, PagesAreTheGamesOwnUnlessASettingNamesAWebAddress) {
    startGame();
    frames(2);
    struct Case {
        const char* served;
        const char* page;
        const char* language;
        const char* expectedEnd;  // of the link opened; null: the served address itself
    } cases[] = {
        {"", "terms", "EN", "/Pages/terms_EN.html"},
        {"", "privacy", "RU", "/Pages/privacy_RU.html"},
        {"", "about", "JP", "/Pages/about_JP.html"},
        {"https://pawvilla.example/terms", "terms", "EN", nullptr},
        {"file:///etc/passwd", "terms", "EN", "/Pages/terms_EN.html"},
        {"javascript:alert(1)", "privacy", "EN", "/Pages/privacy_EN.html"},
        {"", "terms", "XX", "/Pages/terms_EN.html"},  // a language without its own page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.served) + " " + c.page + " " + c.language);
        // The language is set before pageLink() is asked, since the page's file name ends in it;
        // "XX" has no page and must give the EN one.
        platform().localization->setLanguage(c.language);
        const std::string link = pageLink(c.served, c.page);
        if (!c.expectedEnd) {
            EXPECT_EQ(link, c.served);
            continue;
        }
        // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
        // test.
        ASSERT_EQ(link.rfind("file:///", 0), 0u) << link;
        const std::string end = c.expectedEnd;
        // This must be an ASSERT: the sizes are unsigned, and with a link shorter than the tail
        // the subtraction below would wrap and substr would throw.
        ASSERT_GE(link.size(), end.size());
        EXPECT_EQ(link.substr(link.size() - end.size()), end);
        EXPECT_TRUE(std::filesystem::exists(std::string(PAWVILLA_ASSETS_DIR) + end));
    }
}

TEST_F(StartupTest, TheStoreLinkIsTheAboutPageUnlessTheShareSettingIsAWebAddress) {
    auto remote = std::make_shared<MemoryRemoteSettings>();
    tp.remoteSettings = remote;
    tp.install();
    platform().audio = audio;
    startGame();
    frames(2);
    platform().localization->setLanguage("RU");
    const std::string about = "/Pages/about_RU.html";
    for (const char* served : {"", "file:///home/someone/.bashrc", "market://details?id=pawvilla"}) {
        SCOPED_TRACE(served);
        // The test keeps its own pointer to the settings, so it can change the served value while
        // the game runs; storeLink() has to pick up the value of the moment.
        remote->activateValues({{"ShareTextiOS", served}});
        const std::string link = storeLink();
        ASSERT_EQ(link.rfind("file:///", 0), 0u) << link;
        ASSERT_GT(link.size(), about.size());
        EXPECT_EQ(link.substr(link.size() - about.size()), about);
    }
    remote->activateValues({{"ShareTextiOS", "https://pawvilla.example/store"}});
    EXPECT_EQ(storeLink(), "https://pawvilla.example/store");
}

}  // namespace
}  // namespace pawvilla
