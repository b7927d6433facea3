#pragma once
// Small widgets of the list screens: a balance that follows the wallet, the page counter, and
// the look of the drop-down lists.
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Dropdown;
class PageSnapper;
class Node;
class PaginatorLayout;
class Text;

// "3 / 12" under a paged list (a goods list's pages, or a bare pager's). What only makes sense
// with several pages (the counter's panel, the arrows) shows only then.
class PageCounter : public Component {
public:
    Ref<PaginatorLayout> pages;
    Ref<PageSnapper> snapper;
    Ref<Text> text;
    std::vector<Ref<Node>> shownWithPages;
    void lateUpdate(float dt) override;

private:
    int lastCount_ = -1;
};

// A page arrow: moves the list (or the bare pager) by `step` pages.
class PageArrow : public Component {
public:
    Ref<PaginatorLayout> pages;
    Ref<PageSnapper> snapper;
    int step = 1;
    void awake() override;
    void onDestroy() override { click_ = {}; }

private:
    Subscription click_;
};

// The list's description line. Goods descriptions are localisation keys: whatever key is
// written into the line is shown in the player's language (a plain text stays as it is).
class DescriptionLine : public Component {
public:
    Ref<Text> text;
    void lateUpdate(float dt) override;

private:
    std::string shown_;
};

// Dresses the option list a drop-down opens in the interface's pictures and lettering.
class DropdownSkin : public Component {
public:
    std::string listPicture = "Images/Service/panel";
    std::string itemPicture = "Images/Service/dropdown_item";
    int fontSize = 40;
    void lateUpdate(float dt) override;

private:
    Ref<Node> styled_;
};

}  // namespace pawvilla
