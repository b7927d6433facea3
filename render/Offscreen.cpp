/*
 * Pairs a memory surface with a software renderer that draws into it; when either cannot be made
 * the error is logged and renderer_ stays null, which is what ok() tests.
 */
#include "render/Offscreen.h"

#include <SDL.h>

#include "base/Log.h"

namespace pawvilla {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        log::error(std::string("offscreen surface cannot be made: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) log::error(std::string("software renderer cannot be made: ") + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace pawvilla
