#pragma once
// A text drawn in its node's rectangle. Layout (wrapping, best fit) is done by the host that
// draws it; the engine only keeps what was asked for.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace pawvilla {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class FontStyle { Normal, Bold };

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }

    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle s) { fontStyle_ = s; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setAlignment(HAlign h, VAlign v) {
        hAlign_ = h;
        vAlign_ = v;
    }

    bool wrap() const { return wrap_; }
    void setWrap(bool w) { wrap_ = w; }
    // Shrink the font (down to minFontSize) until the text fits the rectangle.
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool b) { bestFit_ = b; }
    int minFontSize() const { return minFontSize_; }
    void setMinFontSize(int s) { minFontSize_ = s; }

    // Texts do not take taps unless asked to.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool r) { raycastTarget_ = r; }

    void loadFields(FieldReader& f) override;

private:
    std::string text_;
    int fontSize_ = 32;
    FontStyle fontStyle_ = FontStyle::Normal;
    Color color_ = Color::black();
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Middle;
    bool wrap_ = true;
    bool bestFit_ = false;
    int minFontSize_ = 10;
    bool raycastTarget_ = false;
};

}  // namespace pawvilla
