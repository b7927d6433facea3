#pragma once
// The capture port on an SDL renderer: the host hands it a way to draw the current frame, and
// a capture draws it (without presenting) and reads the requested pixels back.
#include <functional>

#include "platform/Capture.h"
#include "render/Letterbox.h"

struct SDL_Renderer;

namespace pawvilla {

class FrameCapture : public Capture {
public:
    // `drawFrame` draws the frame as it is now into `renderer`'s target and returns the
    // letterbox it drew with.
    FrameCapture(SDL_Renderer* renderer, std::function<Letterbox()> drawFrame);

    RgbaImage capture(const CaptureRect& rect) override;
    bool savePng(const RgbaImage& image, const std::filesystem::path& file) override;

    // The whole screen (the letterboxed picture, at its pixel size).
    RgbaImage captureScreen();

private:
    SDL_Renderer* renderer_;
    std::function<Letterbox()> drawFrame_;
};

// Reads a pixel rectangle of the renderer's current target (rows from the top, opaque).
RgbaImage readPixels(SDL_Renderer* renderer, int x, int y, int w, int h);
// Writes an image as PNG, through a temporary file so a failed write leaves no half file.
bool writePng(const RgbaImage& image, const std::filesystem::path& file);
// Reads a PNG (or any picture SDL_image knows) into RGBA; empty on failure.
RgbaImage readPng(const std::filesystem::path& file);

}  // namespace pawvilla
