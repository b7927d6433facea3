/*
 * Polls from lateUpdate and a click handler keep the list screens' small parts in step with the
 * nodes they point at. Counter and arrows act on the PaginatorLayout when there is one and fall
 * back to the PageSnapper. The lateUpdate methods remember what they last applied, so that they
 * act on changes and leave other code's edits alone in between.
 */
#include "game/shop/ShopWidgets.h"

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/data/GameState.h"
#include "game/shop/PaginatorLayout.h"
#include "game/shop/ShopText.h"
#include "game/ui/SceneButtons.h"

namespace pawvilla {

void PageCounter::lateUpdate(float) {
    int count = 0;
    int current = 0;
    if (PaginatorLayout* p = pages.get()) {
        count = p->pageCount();
        current = p->currentPage();
    } else if (PageSnapper* s = snapper.get()) {
        count = s->pageCount();
        current = s->currentPage();
    }
    // Only when the number of pages changes, so that whoever hides the arrows for a while (the
    // tutorial) keeps them hidden.
    if (count != lastCount_) {
        // Starting from -1 makes the first update set the visibility even for an empty list; zero
        // or one page hides the nodes.
        lastCount_ = count;
        for (auto& n : shownWithPages)
            if (Node* shown = n.get()) shown->setActive(count > 1);
    }
    if (Text* t = text.get(); t && count > 1)
        t->setText(std::to_string(current + 1) + " / " + std::to_string(count));
}

void DescriptionLine::lateUpdate(float) {
    Text* t = text.get();
    // The line's own output is remembered, so a translated text is not looked up again as if it
    // were a key.
    if (!t || t->text() == shown_) return;
    shown_ = shopTextOr(t->text(), t->text());
    t->setText(shown_);
}

void PageArrow::awake() {
    Button* b = node().getComponent<Button>();
    if (!b) return;
    // The handler captures this, so the subscription is held in click_ and dropped in onDestroy.
    click_ = b->onClick.subscribe([this] {
        playClick();
        if (PaginatorLayout* p = pages.get())
            p->showPage(p->currentPage() + step);
        else if (PageSnapper* s = snapper.get())
            s->goToPage(s->targetPage() + step);
    });
}

void DropdownSkin::lateUpdate(float) {
    Node* list = node().findChild("Dropdown List");
    // A list is dressed once; reopening makes a different node, which is dressed anew.
    if (!list || list->isDestroying() || styled_.get() == list) return;
    styled_ = list;
    Engine* e = Engine::instance();
    if (!e) return;
    if (Image* back = list->getComponent<Image>()) back->setSprite(e->resources().findSprite(listPicture));
    for (auto& child : list->children()) {
        if (Image* item = child->getComponent<Image>())
            item->setSprite(e->resources().findSprite(itemPicture));
        if (Node* label = child->findChild("Label"))
            if (Text* t = label->getComponent<Text>()) {
                t->setFontSize(fontSize);
                t->setFontStyle(FontStyle::Bold);
                t->setColor({0.36f, 0.24f, 0.18f, 1});
            }
    }
}

}  // namespace pawvilla
