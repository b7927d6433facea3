/*
 * Keeps a list of option texts and a chosen index, and builds the open list out of ordinary nodes
 * and buttons each time it is shown. A tap goes through onTap() to show() or hide(); a tap on a
 * row goes through choose(), which closes the list and then sets the value. The setters clamp the
 * index and refresh the caption.
 */
#include "engine/Dropdown.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Text.h"

namespace pawvilla {

namespace {
// With three options 7 becomes 2 and -1 becomes 0. No options give 0, since std::clamp needs a
// lower bound that is not above the upper one.
int clampIndex(int v, size_t count) {
    return count == 0 ? 0 : std::clamp(v, 0, int(count) - 1);
}
}  // namespace

// Raises no event, even when a shorter list moves the value.
void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = clampIndex(value_, options_.size());
    refreshCaption();
}

void Dropdown::addOption(std::string option) {
    options_.push_back(std::move(option));
    refreshCaption();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshCaption();
}

void Dropdown::setValue(int v) {
    v = clampIndex(v, options_.size());
    // Compared after clamping: with three options and the last one chosen, setValue(9) raises
    // nothing. The caption is refreshed first, so handlers find it up to date.
    bool changed = v != value_;
    value_ = v;
    refreshCaption();
    if (changed) onValueChanged(value_);
}

void Dropdown::setValueWithoutNotify(int v) {
    value_ = clampIndex(v, options_.size());
    refreshCaption();
}

std::string Dropdown::selectedText() const {
    return options_.empty() ? std::string() : options_[size_t(value_)];
}

int Dropdown::indexOf(const std::string& option) const {
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i] == option) return int(i);
    return -1;
}

void Dropdown::setCaptionText(Text* t) {
    caption_ = t;
    refreshCaption();
}

void Dropdown::refreshCaption() {
    if (Text* t = caption_.get()) t->setText(selectedText());
}

// A destroyed list node lives on until the end of the frame, so the mark has to be checked as
// well.
bool Dropdown::isExpanded() const {
    Node* l = list_.get();
    return l && !l->isDestroying();
}

void Dropdown::show() {
    if (isExpanded() || !isLive() || options_.empty()) return;
    // One list open at a time: opening this one folds any other.
    if (Engine* e = Engine::instance())
        for (Dropdown* other : e->findObjectsOfType<Dropdown>())
            if (other != this && other->isExpanded()) other->hide();
    Node& list = node().createChild("Dropdown List");
    // Anchored to the bottom edge with its pivot at the top, the list hangs below the drop-down at
    // the same width. Three rows of 80 make it 240 high, and row 2 starts at -160.
    list.setAnchors({0, 0}, {1, 0});
    list.setPivot({0.5f, 1});
    list.setPosition({0, 0});
    list.setSizeDelta({0, itemHeight_ * float(options_.size())});
    list.addComponent<Image>();  // keeps taps on the list from reaching what is behind it
    for (size_t i = 0; i < options_.size(); ++i) {
        Node& item = list.createChild("Item " + std::to_string(i));
        item.setAnchors({0, 1}, {1, 1});
        item.setPivot({0.5f, 1});
        item.setPosition({0, -itemHeight_ * float(i)});
        item.setSizeDelta({0, itemHeight_});
        item.addComponent<Image>();
        auto& button = item.addComponent<Button>();
        int index = int(i);
        itemSubs_.push_back(button.onClick.subscribe([this, index] { choose(index); }));
        Node& label = item.createChild("Label");
        label.setAnchors({0, 0}, {1, 1});
        label.setSizeDelta({0, 0});
        label.addComponent<Text>(options_[i]);
    }
    list_ = &list;
}

void Dropdown::hide() {
    itemSubs_.clear();
    if (Node* l = list_.get()) l->destroy();
    list_.reset();
}

// The index is passed by value because hide() drops the row subscriptions, including the one being
// handled.
void Dropdown::choose(int index) {
    hide();
    setValue(index);
}

void Dropdown::onTap(const PointerEventData&) {
    if (!interactable_ || !isLive() || !CanvasGroup::allowsInteraction(node())) return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::onDestroy() {
    itemSubs_.clear();
}

void Dropdown::loadFields(FieldReader& f) {
    if (f.has("options")) options_ = f.strings("options");
    // Read after the options, which set the range it is clamped to.
    value_ = clampIndex(f.integer("value", value_), options_.size());
    if (f.has("captionText")) caption_ = f.component<Text>("captionText");
    interactable_ = f.boolean("interactable", interactable_);
    itemHeight_ = f.number("itemHeight", itemHeight_);
    refreshCaption();
}

}  // namespace pawvilla
