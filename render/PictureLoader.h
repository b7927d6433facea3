#pragma once
// Decoding picture files with SDL_image. SVG pictures are vector art: they are rasterised at the
// size they are asked for, so they stay sharp however large the window is.
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace pawvilla {

class PictureDiskCache;

bool isSvgFile(const std::filesystem::path& file);

// An RGBA32 surface of the file (caller frees it), or null with `error` filled. For SVG files a
// `longestSide` above 0 rasterises the picture so that its longer side has that many pixels;
// raster files are always decoded at their own size. With a `diskCache`, an SVG drawn at a size
// is read back from it when drawn there before, and kept in it when drawn now. Safe to call from
// several threads at once.
SDL_Surface* loadPictureSurface(const std::filesystem::path& file, int longestSide,
                                std::string* error = nullptr, PictureDiskCache* diskCache = nullptr);

}  // namespace pawvilla
