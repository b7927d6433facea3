// pawvilla-cli check and --version, driven as a designer would run them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// Starts the built command line program as a child process and judges it by its exit code and its
// two output streams. Problems found by the check are expected on standard output, one per line,
// while the closing summary and the reasons for a refusal are expected on the error stream. Failed
// expectations print the captured output, as the child's own messages are the only clue to what
// went wrong.
const std::string kCli = PAWVILLA_BINARY_DIR "/hosts/cli/pawvilla-cli";
const std::string kBroken = PAWVILLA_SOURCE_DIR "/tests/data/brokencontent";

// A final newline adds no empty entry, so "a\nb\n" gives two lines and empty text gives none; the
// problem count below relies on this.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(CliProgram, VersionIsPrinted) {
    ProcessResult r = runProcess({kCli, "--version"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, std::string("pawvilla-cli ") + PAWVILLA_VERSION_STRING + "\n");
}

TEST(CheckCommand, TheShippedAssetsHaveNoProblem) {
    ProcessResult r = runProcess({kCli, "check", "--assets", PAWVILLA_ASSETS_DIR});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // Standard output must be wholly empty, so even a single reported problem fails here.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no problems"), std::string::npos) << r.err;
}

TEST(CheckCommand, ListsEveryProblemOfABrokenFolderWithItsFileAndLine) {
    ProcessResult r = runProcess({kCli, "check", "--assets", kBroken});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    const std::vector<std::string> found = lines(r.out);
    // Each expected problem: the start of its line (file and line) and what it says.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/Templates/Items/A_Box.json:10: ", "unknown field \"colour\""},
        {"/Templates/Items/B_Box.json:7: ", "duplicate id \"A_Box\""},
        {"/Templates/Items/B_Box.json:11: ", "picture not found: Images/Items/NoSuchPicture"},
        {"/Images/Items/Cut.svg:2: ", "not a whole SVG document"},
        {"/Templates/Dialogs/Note.json:7: ", "unknown field \"tint\""},
        {"/Localization/JP.json: ", "key \"Hello\" is missing"},
        {"/Localization/RU.json:4: ", "key \"Hello\" is given twice"},
        {"/cats.xml: ", "the cat roster was not found"},
        {"/Templates/Bowls: ", "the food kind \"Bowl1\" is missing"},
    };
    for (const auto& [where, what] : expected) {
        const bool listed = std::any_of(found.begin(), found.end(), [&](const std::string& line) {
            return line.rfind(kBroken + where, 0) == 0 && line.find(what) != std::string::npos;
        });
        EXPECT_TRUE(listed) << where << what << "\nnot in:\n" << r.out;
    }
    // The number is taken from the lines really printed, so the summary has to agree with the
    // listing itself.
    EXPECT_NE(r.err.find(std::to_string(found.size()) + " problems in " + kBroken), std::string::npos)
        << r.err;
    // The good picture and the key every table has are not complained about.
    EXPECT_EQ(r.out.find("Box.svg:"), std::string::npos);
    EXPECT_EQ(r.out.find("\"A_Box\" is missing"), std::string::npos);
}

TEST(CheckCommand, AFolderThatIsNotThereIsRefusedWithItsName) {
    TempDir dir;
    // The temporary folder exists but "nowhere" inside it is never created.
    ProcessResult r = runProcess({kCli, "check", "--assets", dir.file("nowhere")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(dir.file("nowhere")), std::string::npos) << r.err;
}

TEST(CheckCommand, AHeadlessRunOnAssetsItCannotUseEndsWithWhatIsMissing) {
    TempDir dir;
    // Unlike the case above, this folder exists and merely holds nothing, so the run gets as far
    // as looking for its content.
    fs::create_directories(dir.file("empty"));
    // Save, data and home paths all point into the temporary folder, which keeps the run away from
    // the user's own files.
    ProcessResult r = runProcess({kCli, "run", "--assets", dir.file("empty"), "--save", dir.file("save.db"),
                                  "--start", "2026-12-22T10:00:00", "--for", "20s"},
                                 "", {{"XDG_DATA_HOME", dir.file("xdg")}, {"HOME", dir.file("home")}});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("the cat roster was not found"), std::string::npos) << r.err;
    // Both gaps must be named in one run, so the missing roster may not hide the missing item
    // list.
    EXPECT_NE(r.err.find("the item list is missing"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("scene ConsentScene"), std::string::npos) << "the start went no further";
}

}  // namespace
}  // namespace pawvilla
