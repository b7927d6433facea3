// The photo file names: what the camera writes and what the album and the hints read back.
#include <gtest/gtest.h>

#include "game/photos/PhotoNames.h"

namespace pawvilla {
namespace {

using Ids = std::vector<int32_t>;
using Items = std::vector<std::string>;

TEST(PhotoNames, NamesStartWithTheCatsAndItemsOfTheFrame) {
    const DateTime t = DateTime::fromYmd(2027, 1, 2, 9, 5, 7);
    // The defaults write product name, date and counter. Camera name and resolution are off, which
    // is why the 620 by 620 below leaves no trace in the name.
    const CaptureSettings usual;
    const std::string base = PhotoNames::baseName(usual, t, 620, 620, 3);
    EXPECT_EQ(base, "Pawvilla_2027-01-02-09-05-07_0003");
    // Cats, items and base are joined with "_", and empty lists leave no stray separator behind.
    EXPECT_EQ(PhotoNames::fileName({3, 17}, {"S_CatHeadBed1"}, base),
              "3_17_S_CatHeadBed1_Pawvilla_2027-01-02-09-05-07_0003.png");
    EXPECT_EQ(PhotoNames::fileName({}, {}, base), "Pawvilla_2027-01-02-09-05-07_0003.png");

    CaptureSettings all = usual;
    all.useCameraName = true;
    all.useResolution = true;
    EXPECT_EQ(PhotoNames::baseName(all, t, 640, 480, 12), "Pawvilla_Camera_2027-01-02-09-05-07_640x480_0012");
    CaptureSettings none;
    none.useProductName = none.useDate = none.useCounter = false;
    // With all parts switched off the date comes back, since a file needs some name.
    EXPECT_EQ(PhotoNames::baseName(none, t, 1, 1, 1), "2027-01-02-09-05-07") << "never an empty name";
    // The shared picture has a fixed name whatever the date, size and counter, so each share
    // writes over the last.
    EXPECT_EQ(PhotoNames::fileName({}, {}, PhotoNames::baseName(CaptureSettings::forShare(), t, 9, 9, 9)),
              "share.png");
}

TEST(PhotoNames, CatsAndItemsAreReadBackFromTheName) {
    struct Case {
        const char* file;
        Ids cats;
        Items items;
    } cases[] = {
        {"3_17_S_CatHeadBed1_Pawvilla_2027-01-02-09-05-07_0003.png", {3, 17}, {"S_CatHeadBed1"}},
        {"/home/p/.local/share/pawvilla/Screenshots/7_L_Rug2_S_Sofa_Pawvilla_0001.png",
         {7},
         {"L_Rug2", "S_Sofa"}},
        {"Pawvilla_2027-01-02-09-05-07_0003.png", {}, {}},
        {"S_Basket1_Pawvilla_0001.PNG", {}, {"S_Basket1"}},
        // No product name: the items cannot be told from the rest.
        {"12_S_Basket1_2027-01-02.png", {12}, {}},
        // The date's digits are no cat ids: they end in "-", not "_".
        {"2027-01-02-09-05-07.png", {}, {}},
        {"share.png", {}, {}},
        {"holiday photo.png", {}, {}},
    };
    // Both readers get the same name. An item id has an underscore of its own, so "L_Rug2_S_Sofa"
    // must come back as two ids and not four pieces. Folders in front of the name play no part.
    for (const Case& c : cases) {
        EXPECT_EQ(PhotoNames::getCatIds(c.file), c.cats) << c.file;
        EXPECT_EQ(PhotoNames::getItemIds(c.file), c.items) << c.file;
    }
}

TEST(PhotoNames, TheAlbumTakesPngPhotosButNeverTheSharedPicture) {
    EXPECT_TRUE(PhotoNames::isAlbumPhoto("/a/3_Pawvilla_0001.png"));
    EXPECT_TRUE(PhotoNames::isAlbumPhoto("/a/3_Pawvilla_0001.PNG"));
    EXPECT_FALSE(PhotoNames::isAlbumPhoto("/a/share.png"));
    EXPECT_FALSE(PhotoNames::isAlbumPhoto("/a/3_Pawvilla_0001.jpg"));
    EXPECT_FALSE(PhotoNames::isAlbumPhoto("/a/notes.txt"));
    // Only the last extension counts, so a file still being written under ".part" stays out.
    EXPECT_FALSE(PhotoNames::isAlbumPhoto("/a/3_Pawvilla_0001.png.part"));
}

}  // namespace
}  // namespace pawvilla
