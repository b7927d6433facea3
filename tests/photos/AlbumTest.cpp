// The album on real files: pages of twelve, newest first, the neighbours loaded and the rest
// pooled, one cat's photos, what the folder holds besides photos, and deletions in the album
// and behind its back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "game/album/Album.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "tests/photos/PhotoFixture.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

namespace fs = std::filesystem;

// These tests write real files into the photos folder first and open the album afterwards, so the
// album finds them as it loads. The order of the photos rests on the files' modification times,
// which the helpers set themselves.
class AlbumTest : public PhotoTest {
protected:
    // A real, small PNG photo; later `age` values are older.
    fs::path photo(const std::string& name, int age = 0) {
        fs::create_directories(photosFolder());
        const fs::path file = photosFolder() / name;
        RgbaImage img;
        img.width = img.height = 4;
        // Four by four pixels at four bytes each make the 64 bytes, all set to the same value.
        img.pixels.assign(64, 180);
        const auto bytes = encodeTestPng(img);
        // The stream is a temporary, closed at the end of this statement. It has to be closed
        // before the time is set below, since a late flush would make the file new again.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // The age counts in minutes, far more than the writing takes, so two photos with different
        // ages cannot swap places.
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(age));
        return file;
    }
    // Some photos, numbered; photo 0 is the newest.
    void photos(int n) {
        for (int i = 0; i < n; ++i) {
            char name[64];
            // Cat ids go round 1, 2, 3 and the date is the same in each name, so the date cannot
            // decide the order. The number at the end keeps the names apart and tells a test which
            // photo it sees: i = 4 gives "2_S_Basket1_..._0004.png".
            std::snprintf(name, sizeof name, "%d_S_Basket1_Pawvilla_2027-01-01-10-00-00_%04d.png", 1 + i % 3,
                          i);
            photo(name, i);
        }
    }
    // Opens the album of one cat, or with -1 the whole album. The result is null if no album came
    // up, so callers assert on it before use.
    Album* openAlbum(int catId = -1) {
        // The choice is a static that has to be set before the scene is shown.
        Album::catId() = catId;
        GameState::showScene(SceneNames::album, true, false);
        for (int i = 0; i < 200 && engine->currentSceneName() != SceneNames::album; ++i) frames(1);
        Album* album = engine->findObjectOfType<Album>();
        settle();
        return album;
    }
    // Eighty frames of a thirtieth of a second are about 2.7 seconds of game time for loading and
    // page turns.
    void settle() {
        for (int i = 0; i < 80; ++i) frames(1);
    }
    static std::vector<std::string> names(Album& album, int page) {
        std::vector<std::string> out;
        for (AlbumPhoto* p : album.photosOn(page)) out.push_back(p->filePath.filename().string());
        return out;
    }
};

TEST_F(AlbumTest, PagesHoldTwelveNewestFirstAndOnlyTheNeighboursAreLoaded) {
    openHouse();
    photos(25);
    Album* album = openAlbum();
    ASSERT_NE(album, nullptr);
    // 25 photos fill two pages of twelve and leave one for the third.
    EXPECT_EQ(album->pagesCount(), 3);
    ASSERT_EQ(album->files().size(), 25u);
    EXPECT_NE(album->files().front().filename().string().find("_0000.png"), std::string::npos)
        << "newest first";
    EXPECT_NE(album->files().back().filename().string().find("_0024.png"), std::string::npos);
    EXPECT_EQ(album->photosOn(0).size(), 12u);
    EXPECT_EQ(album->photosOn(1).size(), 12u) << "the next page is ready before the player gets there";
    EXPECT_TRUE(album->photosOn(2).empty());
    EXPECT_FALSE(active("NoPhotoMessage"));
    int opened = 0;
    // The parameter is looked for before it is read, because at() throws on a missing key.
    for (const auto& e : tp.analytics->events())
        if (e.name == "c_opened_scene" && e.params.count("scene_name") &&
            e.params.at("scene_name") == "PhotoAlbum")
            ++opened;
    EXPECT_EQ(opened, 1);

    // On the last page: the first goes back to the pool, the last holds one photo.
    album->scrollSnap->goToPage(2, false);
    settle();
    EXPECT_EQ(album->currentPage(), 2);
    EXPECT_TRUE(album->photosOn(0).empty());
    EXPECT_EQ(album->photosOn(2).size(), 1u);
    EXPECT_EQ(album->pooled(), 11u) << "twelve views left page 0 and one of them came back for page 2";
    EXPECT_EQ(names(*album, 2).front(), album->files().back().filename().string());
}

TEST_F(AlbumTest, OneCatsAlbumAndTheFilesThatAreNoPhotos) {
    openHouse();
    // The id 17 ends in a 7 but is another cat, so ids must be compared whole.
    photo("17_Pawvilla_0001.png", 1);
    photo("7_17_S_Basket1_Pawvilla_0002.png", 2);
    photo("7_Pawvilla_0003.PNG", 3);
    photo("share.png", 0);
    photo("7_Pawvilla_0004.jpg", 0);
    { std::ofstream(photosFolder() / "7_Pawvilla_0005.png") << "not a picture at all"; }
    {
        // A photo cut short half way.
        const fs::path whole = photo("7_Pawvilla_0006.png", 0);
        // The reader is closed by its block before the same file is truncated. Losing 20 bytes
        // takes the closing chunk and a little before it but leaves the PNG signature, so the file
        // still looks like a photo until it is decoded.
        std::string bytes;
        {
            std::ifstream in(whole, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream(whole, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 20);
    }
    // Set up before the album opens, as the complaints about broken files come while it loads.
    LogCapture logs;
    Album* album = openAlbum(7);
    ASSERT_NE(album, nullptr);
    // Two minutes old comes before three. The upper-case extension counts, and a photo of two cats
    // belongs to the album of each.
    EXPECT_EQ(names(*album, 0),
              (std::vector<std::string>{"7_17_S_Basket1_Pawvilla_0002.png", "7_Pawvilla_0003.PNG"}));
    EXPECT_TRUE(logs.contains("7_Pawvilla_0005.png"));
    EXPECT_TRUE(logs.contains("7_Pawvilla_0006.png"));
    ASSERT_EQ(album->photosOn(0).size(), 2u);
    EXPECT_EQ(album->photosOn(0)[0]->cats, (std::vector<int32_t>{7, 17}));
    EXPECT_EQ(album->photosOn(0)[0]->items, std::vector<std::string>{"S_Basket1"});

    // Back out and in again: the whole album, and no photo of a cat never photographed.
    GameState::returnToPreviousScene();
    settle();
    EXPECT_EQ(Album::catId(), -1) << "only a profile opens one cat's album";
    album = openAlbum(12);
    ASSERT_NE(album, nullptr);
    EXPECT_TRUE(album->files().empty());
    EXPECT_EQ(album->pagesCount(), 0);
    EXPECT_TRUE(active("NoPhotoMessage"));
}

TEST_F(AlbumTest, DeletingTheOnlyPhotoOfTheLastPageShowsThePageBefore) {
    openHouse();
    photos(13);
    Album* album = openAlbum();
    ASSERT_NE(album, nullptr);
    album->scrollSnap->goToPage(1, false);
    settle();
    ASSERT_EQ(album->photosOn(1).size(), 1u);
    // A copy of the path, since the view it comes from leaves the page with the photo.
    const fs::path last = album->photosOn(1)[0]->filePath;

    ASSERT_EQ(engine->tapNode("page1/AlbumPhoto"), Engine::TapResult::Delivered);
    frames(2);
    ASSERT_EQ(engine->tapNode("DeleteButton"), Engine::TapResult::Delivered);
    settle();
    EXPECT_FALSE(fs::exists(last));
    EXPECT_EQ(album->pagesCount(), 1);
    EXPECT_EQ(album->currentPage(), 0);
    EXPECT_EQ(album->photosOn(0).size(), 12u);
}

TEST_F(AlbumTest, APhotoDeletedBehindTheAlbumsBackGoesAtTheNextPageLoad) {
    openHouse();
    photos(14);
    Album* album = openAlbum();
    ASSERT_NE(album, nullptr);
    const fs::path gone = album->photosOn(0)[3]->filePath;
    fs::remove(gone);
    // Turning the page loads the pages around it again.
    album->scrollSnap->goToPage(1, false);
    settle();
    album->scrollSnap->goToPage(0, false);
    settle();
    for (AlbumPhoto* p : album->photosOn(0)) EXPECT_NE(p->filePath, gone);
    // The gap stays open: page 0 shows eleven and does not pull up the first photo of page 1.
    EXPECT_EQ(album->photosOn(0).size(), 11u);
}

}  // namespace
}  // namespace pawvilla
