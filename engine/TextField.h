#pragma once
// A one-line text entry: a tap focuses it, the host hands it what the player types (whole
// UTF-8 text, as the platform's input method commits it) and the text being composed (the
// reading of a Japanese word before it is chosen, shown in place until committed). It draws
// through a Text component on its own node: the text, the placeholder while empty, dots in
// password mode, and a caret while focused (the Text may also sit on a node below, inset in a box).
//
// One field has the focus at a time; hosts ask `TextField::focused()` each frame to switch the
// platform's text input (and its candidate window) on and off.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace pawvilla {

class Text;

class TextField : public Component, public TapHandler {
public:
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setPlaceholder(std::string placeholder);
    void setPassword(bool password);
    // At most this many characters (code points); 0: no limit.
    void setMaxLength(size_t characters) { maxLength_ = characters; }

    // What the player committed: appended at the end (the caret stays there).
    void insert(const std::string& utf8);
    // The text being composed, shown after the text until it is committed or cleared.
    void setComposition(const std::string& utf8);
    const std::string& composition() const { return composition_; }
    // Removes the last character (or, while composing, leaves that to the input method).
    void backspace();
    // Enter: the field lets go of the focus and tells `onSubmit`.
    void submit();

    void focus();
    void blur();
    bool isFocused() const { return focused_ == this; }
    static TextField* focused() { return focused_; }

    // Called after every change of the text.
    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit;

    void onTap(const PointerEventData& e) override;
    void start() override;
    void onDestroy() override;

private:
    void refresh();

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    bool password_ = false;
    size_t maxLength_ = 0;
    inline static TextField* focused_ = nullptr;
};

// Counts code points of UTF-8 text; the start of the last one (for backspace).
size_t utf8Length(const std::string& s);
size_t utf8LastStart(const std::string& s);

}  // namespace pawvilla
