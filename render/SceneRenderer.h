#pragma once
// Draws the engine's node tree with an SDL renderer: the window (or an offscreen surface) is
// cleared to the bar colour, then every item of the frame's draw list is drawn inside the
// letterboxed picture, pictures and texts at the pixel size they take on screen.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "render/DrawList.h"
#include "render/Letterbox.h"
#include "render/PictureCache.h"
#include "render/TextRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pawvilla {

class Fonts;
class Node;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, Fonts& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    // Recomputed from the renderer's output size (the drawable, in real pixels).
    Letterbox updateLetterbox(Vec2 logicalSize);
    const Letterbox& letterbox() const { return box_; }

    // The active language picks the fonts ("EN", "RU", "JP").
    void setLanguage(std::string language) { language_ = std::move(language); }

    DrawList build(const std::vector<Node*>& roots) const { return buildDrawList(roots, box_); }
    // Clears and draws one frame (not presented).
    void paint(const DrawList& list);
    // Releases textures that have not been used for a while.
    void endFrame();

    PictureCache& pictures() { return pictures_; }
    TextRenderer& texts() { return texts_; }
    // Texts reported for not fitting their box, by node path.
    const std::set<std::string>& overflowingTexts() const { return overflowReported_; }

private:
    void applyClip(const PixelClip& clip);
    enum class Snap { Edges, Size };
    void drawQuad(SDL_Texture* texture, int texW, int texH, const DrawItem& d, const Rect& local, float u0,
                  float v0, float u1, float v1, Snap snap);
    void drawText(const DrawItem& d);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextRenderer texts_;
    Letterbox box_;
    std::string language_ = "EN";
    PixelClip currentClip_;
    bool clipSet_ = false;
    std::set<std::string> overflowReported_;
};

}  // namespace pawvilla
