// The real `pawvilla` offscreen on a furnished house with a cat visiting: photo mode from a
// script, the viewfinder on the cat, a real picture of the room in the photos folder under the
// cat's id; then, in a second run, the photo in the album, deleted from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/data/CatVisit.h"
#include "game/data/Keys.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "render/FrameCapture.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> photosIn(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".png") out.push_back(e.path());
    return out;
}

TEST(DesktopPhotos, APhotoOfAVisitingCatLandsInTheAlbumAndIsDeletedThere) {
    TempDir dir;
    const std::string save = dir.file("save.db");
    {
        auto opened = SqliteKeyValueStore::open(save);
        ASSERT_TRUE(opened.store);
        KeyValueStore& s = *opened.store;
        s.setInt(Keys::termsOfUseAccepted, 1);
        // This player is past the tutorial.
        s.setInt(Keys::tutorialFinished, 1);
        s.setString(Keys::placedItems("TwoStoriedHouseScene"),
                    R"({"locations":[{"item_id":"S_Basket1","space_id":"TSH_g0_s1"}]})");
        s.setString(Keys::placedBowls("TwoStoriedHouseScene"),
                    R"({"locations":[{"item_id":"Bowl2","space_id":"TSH_g0_food"}]})");
        s.setFloat(Keys::availableFood("TSH_g0_food"), 100);
        ASSERT_TRUE(s.commit());
    }
    // Cats take every chance to come, so one sits in the basket within seconds.
    writeFile(dir.file("settings.json"), R"({"VisitThreshold": "-1000"})");
    const std::vector<std::pair<std::string, std::string>> env = {{"XDG_DATA_HOME", dir.path()},
                                                                  {"XDG_STATE_HOME", dir.file("state")},
                                                                  {"SDL_AUDIODRIVER", "dummy"},
                                                                  {"HOME", dir.path()}};
    writeFile(dir.file("photo.txt"),
              "7 tap ScreenshotButton\n8 drag Viewfinder to CatImage\n9 tap Viewfinder\n11 quit\n");
    ProcessResult shot = runProcess({PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", save, "--settings",
                                     dir.file("settings.json"), "--script", dir.file("photo.txt")},
                                    "", env);
    ASSERT_EQ(shot.exitCode, 0) << shot.out << shot.err;

    const fs::path folder = fs::path(dir.path()) / "pawvilla" / "Screenshots";
    const auto photos = photosIn(folder);
    ASSERT_EQ(photos.size(), 1u) << shot.out << shot.err;
    // The cat on the basket is in the name.
    std::set<std::string> visiting;
    {
        auto opened = SqliteKeyValueStore::open(save, SaveOpenOptions{true, 2000});
        ASSERT_TRUE(opened.store);
        for (const CatVisit& v :
             CatVisitContainer::fromJson(opened.store->getString(Keys::catVisitList)).visits)
            visiting.insert(std::to_string(v.cat_id) + "_");
    }
    const std::string name = photos[0].filename().string();
    ASSERT_FALSE(visiting.empty()) << "no cat was visiting";
    EXPECT_TRUE(visiting.count(name.substr(0, name.find('_') + 1))) << name;
    EXPECT_NE(name.find("_S_Basket1_Pawvilla_"), std::string::npos) << name;
    // A real picture of the room: the size of the frame, and many colours.
    RgbaImage img = readPng(photos[0]);
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(img.width, img.height);
    std::set<uint32_t> colours;
    for (int y = 0; y < img.height; y += 5)
        for (int x = 0; x < img.width; x += 5) colours.insert(img.at(x, y) >> 8);
    EXPECT_GT(colours.size(), 40u);

    // The album shows it; deleted there, it is gone.
    writeFile(dir.file("album.txt"), "4 tap AlbumButton\n6 tap AlbumPhoto\n7 tap DeleteButton\n9 quit\n");
    ProcessResult album = runProcess(
        {PAWVILLA_DESKTOP_BINARY, "--offscreen", "--save", save, "--script", dir.file("album.txt")}, "", env);
    ASSERT_EQ(album.exitCode, 0) << album.out << album.err;
    EXPECT_NE(album.out.find("tap AlbumPhoto: delivered"), std::string::npos) << album.out;
    EXPECT_TRUE(photosIn(folder).empty());
}

}  // namespace
}  // namespace pawvilla
