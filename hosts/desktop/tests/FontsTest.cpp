/*
 * Checks that the font store opens each face once and resizes that one object for every size asked
 * for. The first part counts open fonts while sizes change; the second compares pixels with a font
 * opened separately through SDL_ttf. Since a face's object is shared, its size is whatever was
 * asked for last, so callers must ask again before drawing.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "render/Fonts.h"

namespace pawvilla {
namespace {

// The pixels of a line set in `font` (RGBA32), for comparing two fonts' drawing.
std::vector<uint8_t> drawn(TTF_Font* font, const char* text) {
    std::vector<uint8_t> out;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!s) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return out;
    out.push_back(uint8_t(rgba->w));
    out.push_back(uint8_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad rows, so each one is found through pitch and only its width times 4 bytes
        // are copied. Padding would make equal pictures differ.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
        out.insert(out.end(), row, row + size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

TEST(Fonts, OneFontObjectPerFaceWhateverTheSizes) {
    Fonts fonts;
    ASSERT_FALSE(fonts.empty()) << "fonts-noto-cjk or fonts-dejavu-core must be installed";
    // Keyed by file and index, because one font file can hold several faces; a face listed as both
    // regular and bold counts once.
    std::set<std::pair<std::string, long>> faces;
    for (bool bold : {false, true})
        for (const FontFace& f : fonts.faces("EN", bold)) faces.insert({f.file, f.index});
    const size_t opened = fonts.openFontCount();
    EXPECT_LE(opened, faces.size());

    for (bool bold : {false, true}) {
        for (const FontFace& face : fonts.faces("JP", bold)) {
            SCOPED_TRACE(face.file);
            TTF_Font* first = fonts.font(face, 12);
            ASSERT_NE(first, nullptr);
            std::set<int> heights;
            for (int px : {12, 24, 36, 48}) {
                TTF_Font* f = fonts.font(face, px);
                EXPECT_EQ(f, first) << "size " << px << " opened the face again";
                heights.insert(TTF_FontHeight(f));
            }
            EXPECT_EQ(heights.size(), 4u) << "each size is really set";
        }
    }
    // Holds only if Japanese uses the same set of faces as English, in whatever order.
    EXPECT_EQ(fonts.openFontCount(), faces.size());

    // A face moved from size to size draws exactly as one opened at that size.
    const FontFace& face = fonts.faces("RU", false).front();
    // Sets a different size first, so anything left over from 48 would show in the drawing at 24.
    fonts.font(face, 48);
    TTF_Font* shared = fonts.font(face, 24);
    TTF_Font* fresh = TTF_OpenFontIndex(face.file.c_str(), 24, face.index);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(drawn(shared, "Welcome, котик!"), drawn(fresh, "Welcome, котик!"));
    TTF_CloseFont(fresh);
}

}  // namespace
}  // namespace pawvilla
