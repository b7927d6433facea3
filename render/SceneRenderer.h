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
#include "render/Repaint.h"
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
    // Draws the frame into a picture kept from the last one, again only where the two differ,
    // and copies it to the output (not presented). A seated cat changing its pose costs its own
    // box, not the room. Without a kept picture yet (the first frame, a new size, another
    // language) or where the renderer cannot keep one, the whole frame is drawn.
    void paintChanges(const DrawList& list);
    // The next paintChanges draws the whole frame (the kept picture was lost with the device).
    void forgetKeptPicture() { keptValid_ = false; }
    // How the frames painted through paintChanges were drawn, for the log and the benchmarks.
    struct RepaintCounts {
        int64_t whole = 0;    // frames drawn whole
        int64_t partial = 0;  // frames drawn in parts
        int64_t pixels = 0;   // pixels of the parts
    };
    const RepaintCounts& repaintCounts() const { return counts_; }
    // The pixel box an item may touch, clip and screen applied, and what decides its pixels.
    ShownItem shownItem(const DrawItem& d);
    // Releases textures that have not been used for a while.
    void endFrame();

    PictureCache& pictures() { return pictures_; }
    TextRenderer& texts() { return texts_; }
    // Texts reported for not fitting their box, by node path.
    const std::set<std::string>& overflowingTexts() const { return overflowReported_; }

private:
    void applyClip(const PixelClip& clip);
    void drawItem(const DrawItem& d);
    // Whether a kept picture of the output's size is ready (made when missing).
    bool keepPicture();
    PixelBox screenBox() const;
    enum class Snap { Edges, Size };
    void drawQuad(SDL_Texture* texture, int texW, int texH, const DrawItem& d, const Rect& local, float u0,
                  float v0, float u1, float v1, Snap snap);
    void drawText(const DrawItem& d);
    // The text's block and where it sits in the node's space; false when nothing is drawn.
    bool placeText(const DrawItem& d, TextBlock& block, Rect& where);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextRenderer texts_;
    Letterbox box_;
    std::string language_ = "EN";
    PixelClip currentClip_;
    bool clipSet_ = false;
    // Drawing is cut to this box too while a part of the kept picture is repainted.
    PixelBox area_;
    bool areaSet_ = false;
    // The kept picture and what it shows.
    SDL_Texture* kept_ = nullptr;
    int keptWidth_ = 0, keptHeight_ = 0;
    bool keptValid_ = false;
    bool keepFailed_ = false;
    std::string keptLanguage_;
    std::vector<ShownItem> shown_;
    RepaintCounts counts_;
    std::set<std::string> overflowReported_;
};

}  // namespace pawvilla
