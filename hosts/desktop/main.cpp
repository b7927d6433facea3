#include <SDL.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("pawvilla: no display available (%s); try `pawvilla-cli run` instead.\n", SDL_GetError());
        return 1;
    }
    SDL_Quit();
    return 0;
}
