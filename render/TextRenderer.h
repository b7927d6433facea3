#pragma once
// Texts turned into textures: laid out to fit their box (wrapped, and shrunk when they still do
// not fit), set in white so the draw colour can tint them, and kept while they are drawn.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pawvilla {

class Fonts;

struct TextRequest {
    std::string text;
    std::string language;  // "EN", "RU", "JP"
    int pixelSize = 32;
    int minPixelSize = 10;
    bool bold = false;
    bool wrap = true;
    HAlign hAlign = HAlign::Center;
    int boxWidth = 0;   // pixels
    int boxHeight = 0;  // pixels

    auto key() const {
        return std::tie(text, language, pixelSize, minPixelSize, bold, wrap, hAlign, boxWidth, boxHeight);
    }
    bool operator<(const TextRequest& o) const { return key() < o.key(); }
};

struct TextBlock {
    SDL_Texture* texture = nullptr;  // null for empty text or when no font could be opened
    int width = 0;
    int height = 0;
    int pixelSize = 0;  // the size the text was set in
    bool fits = true;   // false: it overflows its box even at its smallest size
    // How far (pixels, down) the middle of the capital letters lies below the middle of the
    // block: centred texts are moved up by this much so they look centred, whatever room the
    // font keeps above its letters.
    int opticalOffset = 0;
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, Fonts& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    TextBlock render(const TextRequest& request);
    // Called once per frame: texts not drawn for a few seconds are released.
    void endFrame();
    void clear();
    size_t cachedCount() const { return cache_.size(); }

private:
    struct Entry {
        TextBlock block;
        uint64_t lastUsed = 0;
    };
    TextBlock make(const TextRequest& r);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::map<TextRequest, Entry> cache_;
    uint64_t frame_ = 0;
};

}  // namespace pawvilla
