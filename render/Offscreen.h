#pragma once
// A drawing target with no window: SDL's software renderer on a memory surface. Frames drawn
// here are the same on every machine with the same fonts, so tests can compare them.
#include "platform/Capture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace pawvilla {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace pawvilla
