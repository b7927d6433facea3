#pragma once
// What one frame shows, flattened from the node tree in drawing order: coloured boxes, pictures
// and texts, each with the transform that puts its node's rectangle on the window's pixels and
// the clip rectangle of the scroll views it sits in. Building it touches no renderer, so the
// host can compare two frames cheaply and skip drawing when nothing changed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "render/Letterbox.h"

namespace pawvilla {

class Node;

struct PixelClip {
    bool on = false;
    int x = 0, y = 0, w = 0, h = 0;  // window pixels, from the top-left
    bool operator==(const PixelClip&) const = default;
};

struct DrawItem {
    enum class Kind { Box, Picture, Text };
    Kind kind = Kind::Box;
    Transform2D toPixels;  // node's own space -> window pixels
    Rect local;            // the part of the node's rectangle that is drawn (own space)
    // Picture area drawn, 0..1 of the picture with v from the top.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color color;       // tint and opacity (canvas groups folded in)
    SpriteRef sprite;  // Picture
    // Text
    std::string text;
    int fontSize = 0;
    int minFontSize = 0;
    bool bold = false;
    bool wrap = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    PixelClip clip;
    const Node* node = nullptr;  // for reports only; never followed after the frame
};

struct DrawList {
    std::vector<DrawItem> items;
    // Changes whenever anything drawn changes (position, colour, picture, text, clip).
    uint64_t signature() const;
};

// Changes whenever anything that decides the item's pixels changes.
uint64_t drawItemHash(const DrawItem& item);

// Every visible item of the trees, in drawing order: each node before its children, earlier
// siblings first; inactive or removed subtrees and fully transparent ones are left out.
DrawList buildDrawList(const std::vector<Node*>& roots, const Letterbox& box);

}  // namespace pawvilla
