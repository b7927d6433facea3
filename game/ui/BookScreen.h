#pragma once
// The screens that are a book of pages turned sideways (the album, the cats' gallery): the
// picture behind, the title ribbon, the way back, the open book whose pages a drag turns, and the
// two arrows below it that turn them too.
#include <string>
#include <vector>

#include "base/Event.h"

namespace pawvilla {

class Button;
class Node;
class PageSnapper;
class Text;

namespace BookScreen {

struct Book {
    Text& title;
    Node& book;     // the open book; the screen may lay more on it
    Node& content;  // the pages' content: the screen fills it with its pages
    PageSnapper& snapper;
};

// Everything down to the book, in drawing order; the arrows come later, over what lies between.
Book build(Node& root, const std::string& titleKey);

struct Arrows {
    Button& previous;
    Button& next;
};

Arrows arrows(Node& root);
// The arrows turn the book's pages with the click sound, while the subscriptions are kept.
std::vector<Subscription> turnPages(const Arrows& arrows, PageSnapper& snapper);

}  // namespace BookScreen
}  // namespace pawvilla
