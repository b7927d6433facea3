// Sharing a photo on a Linux desktop: the copy goes into the pictures folder under "Pawvilla",
// with a name of its own, and is shown with the desktop's viewer.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/real/DesktopShare.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/FakeLinkOpener.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// Answers `xdg-user-dir PICTURES` as told.
class PicturesDir : public CommandRunner {
public:
    // Handed back by run for whatever command is asked, so a test changes the reported folder
    // between shares by assigning it.
    CommandResult answer;
    std::vector<std::vector<std::string>> asked;
    CommandResult run(const std::vector<std::string>& argv) override {
        asked.push_back(argv);
        return answer;
    }
    // Refuses to start programs, so a share that succeeds here cannot have relied on this runner
    // to launch a viewer; the copy is seen arriving at the link opener instead.
    bool start(const std::vector<std::string>&) override { return false; }
};

TEST(DesktopShare, CopiesIntoThePicturesFolderAndShowsTheCopy) {
    TempDir home;
    EnvGuard env("HOME", home.path().c_str());
    writeFile(home.file("share.png"), "first");
    auto links = std::make_shared<FakeLinkOpener>();
    auto runner = std::make_shared<PicturesDir>();
    // The command's answer ends in a newline, which must not end up in the folder name. An answer
    // equal to the home folder counts as no answer, like exit code -1, and both fall back to
    // Pictures.
    struct Case {
        const char* what;
        CommandResult answer;
        std::string folder;
    } cases[] = {
        {"configured", {0, home.file("Bilder") + "\n"}, home.file("Bilder/Pawvilla")},
        {"unconfigured: the home folder itself", {0, home.path() + "\n"}, home.file("Pictures/Pawvilla")},
        {"no xdg-user-dir", {-1, ""}, home.file("Pictures/Pawvilla")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runner->answer = c.answer;
        // The time is fixed, so the third case shares into the folder where the second already
        // left a copy with the same stamp. That is why the checks follow lastCopy() and not a
        // spelled-out name.
        DesktopShare share(links, runner, [] { return std::string("2027-01-02-10-00-00"); });
        EXPECT_EQ(share.targetFolder(), fs::path(c.folder));
        ASSERT_TRUE(share.shareFile(home.file("share.png"), "Pawvilla.", "Pawvilla.", ""));
        EXPECT_EQ(share.lastCopy().parent_path(), fs::path(c.folder));
        EXPECT_EQ(readFile(share.lastCopy().string()), "first");
        ASSERT_FALSE(links->openedFiles.empty());
        EXPECT_EQ(links->openedFiles.back(), share.lastCopy());
    }
    EXPECT_EQ(runner->asked.front(), (std::vector<std::string>{"xdg-user-dir", "PICTURES"}));

    // A second share in the same second keeps the first copy.
    runner->answer = {0, home.file("Bilder") + "\n"};
    // Same folder and stamp as the "configured" case, whose copy is still there; the new one has
    // to take another name.
    DesktopShare share(links, runner, [] { return std::string("2027-01-02-10-00-00"); });
    writeFile(home.file("share.png"), "second");
    ASSERT_TRUE(share.shareFile(home.file("share.png"), "", "", ""));
    EXPECT_EQ(readFile(home.file("Bilder/Pawvilla/Pawvilla_2027-01-02-10-00-00.png")), "first");
    EXPECT_EQ(readFile(share.lastCopy().string()), "second");
    EXPECT_NE(share.lastCopy().filename(), "Pawvilla_2027-01-02-10-00-00.png");
}

}  // namespace
}  // namespace pawvilla
