/*
 * Keeps the typed text apart from the text still being composed and redraws both through refresh()
 * after each change. The focus is one static pointer shared by the fields, so moving it redraws
 * the field that lost it as well.
 */
#include "engine/TextField.h"

#include "engine/Node.h"
#include "engine/Text.h"

namespace pawvilla {

// Counts the bytes that are not continuation bytes (10xxxxxx): C3 A9 is two bytes but one
// character.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

size_t utf8LastStart(const std::string& s) {
    if (s.empty()) return 0;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

// The shared pointer must not outlive the field, so both this and onDestroy() clear it.
TextField::~TextField() {
    if (focused_ == this) focused_ = nullptr;
}

void TextField::start() {
    refresh();
}

void TextField::onDestroy() {
    if (focused_ == this) focused_ = nullptr;
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void TextField::setPassword(bool password) {
    password_ = password;
    refresh();
}

void TextField::insert(const std::string& utf8) {
    composition_.clear();
    // Line breaks and other control characters have no place in a one-line field.
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: E3 shifted right by 4 is E, so 3 bytes. A stray
        // continuation byte counts as 1.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + len > utf8.size()) break;  // a cut-off sequence
        if (c < 0x20 || c == 0x7F) {
            i += 1;
            continue;
        }
        // Checked before each character, so with a limit of 5 and "abcd" held, inserting "xyz"
        // adds only "x".
        if (maxLength_ && utf8Length(text_) >= maxLength_) break;
        text_ += utf8.substr(i, len);
        i += len;
    }
    refresh();
    if (onChange) onChange(text_);
}

void TextField::setComposition(const std::string& utf8) {
    composition_ = utf8;
    refresh();
}

void TextField::backspace() {
    if (!composition_.empty() || text_.empty()) return;
    text_.erase(utf8LastStart(text_));
    refresh();
    if (onChange) onChange(text_);
}

void TextField::submit() {
    // Blurring first drops any uncommitted composition, and the handler finds the field already
    // unfocused.
    blur();
    if (onSubmit) onSubmit(text_);
}

void TextField::focus() {
    TextField* before = focused_;
    focused_ = this;
    // The focus has moved by now, so the old field redraws without its caret.
    if (before && before != this) before->refresh();
    refresh();
}

void TextField::blur() {
    if (focused_ != this) return;
    focused_ = nullptr;
    composition_.clear();
    refresh();
}

void TextField::onTap(const PointerEventData&) {
    focus();
}

void TextField::refresh() {
    Text* shown = node().getComponent<Text>();
    if (!shown) shown = node().getComponentInChildren<Text>(true);
    if (!shown) return;
    std::string out;
    if (password_)
        for (size_t i = utf8Length(text_); i > 0; --i) out += "\u2022";
    else
        out = text_;
    out += composition_;
    // Tested before the caret is added, which would make the string non-empty.
    if (out.empty() && !isFocused()) out = placeholder_;
    if (isFocused()) out += "|";
    shown->setText(out);
}

}  // namespace pawvilla
