/*
 * Fills a text's settings from the fields of its component in a template. The present value of
 * each setting goes in as the fallback, so an absent key leaves it as it was. The style and the
 * two alignments are matched as exact words, case included, and an unknown word is reported
 * through the reader while the old setting stays.
 */
#include "engine/Text.h"

#include "engine/Templates.h"

namespace pawvilla {

void Text::loadFields(FieldReader& f) {
    text_ = f.string("text", text_);
    fontSize_ = f.integer("fontSize", fontSize_);
    color_ = f.color("color", color_);
    // Asked first because string() is called here without the present value: an absent key would
    // otherwise reach the comparison and be reported as an unknown word.
    if (f.has("fontStyle")) {
        std::string s = f.string("fontStyle");
        if (s == "Normal")
            fontStyle_ = FontStyle::Normal;
        else if (s == "Bold")
            fontStyle_ = FontStyle::Bold;
        else
            f.error("field \"fontStyle\": expected \"Normal\" or \"Bold\", got \"" + s + "\"");
    }
    if (f.has("alignH")) {
        std::string a = f.string("alignH");
        if (a == "Left")
            hAlign_ = HAlign::Left;
        else if (a == "Center")
            hAlign_ = HAlign::Center;
        else if (a == "Right")
            hAlign_ = HAlign::Right;
        else
            f.error("field \"alignH\": expected Left, Center or Right, got \"" + a + "\"");
    }
    if (f.has("alignV")) {
        std::string a = f.string("alignV");
        if (a == "Top")
            vAlign_ = VAlign::Top;
        else if (a == "Middle")
            vAlign_ = VAlign::Middle;
        else if (a == "Bottom")
            vAlign_ = VAlign::Bottom;
        else
            f.error("field \"alignV\": expected Top, Middle or Bottom, got \"" + a + "\"");
    }
    wrap_ = f.boolean("wrap", wrap_);
    bestFit_ = f.boolean("bestFit", bestFit_);
    minFontSize_ = f.integer("minFontSize", minFontSize_);
    raycastTarget_ = f.boolean("raycastTarget", raycastTarget_);
}

}  // namespace pawvilla
