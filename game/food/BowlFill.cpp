/*
 * Picks the picture that shows how much food a bowl has left and keeps it current.
 * updateBowlSprite reads the food at the bowl's place and has bowlPictureIndex choose the picture.
 * BowlFillView runs this through refresh when it wakes and starts, on a food change at its own
 * place, and when update finds that the place has changed.
 */
#include "game/food/BowlFill.h"

#include <algorithm>
#include <cmath>

#include "engine/Image.h"
#include "engine/Node.h"
#include "game/data/CloudSettings.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"

namespace pawvilla {

int bowlPictureIndex(float food, float bowlSize, int pictures) {
    if (pictures <= 1 || bowlSize <= 0) return 0;
    // Five pictures and a size of 100 give a step of 25: food 1 shows picture 1, food 50 picture 2
    // and food 51 picture 3. The clamp holds food outside the range at the first or last picture.
    const float step = bowlSize / float(pictures - 1);
    const int index = int(std::ceil(food / step));
    return std::clamp(index, 0, pictures - 1);
}

void updateBowlSprite(Bowl& bowl) {
    if (bowl.states.empty()) return;
    const int n = int(bowl.states.size());
    int index = n - 1;
    const std::string& spaceId = bowl.getSpaceId();
    if (!spaceId.empty()) {
        const float size = CloudSettings::getMaxFoodSize();
        float food = GameState::getAvailableFood(spaceId);
        if (food > size) {
            GameState::setAvailableFood(spaceId, size);
            food = size;
        }
        index = bowlPictureIndex(food, size, n);
    }
    if (Image* image = bowl.image.get()) {
        image->setSprite(bowl.states[size_t(index)]);
        image->setNativeSize();
    }
}

BowlFillView& BowlFillView::attachTo(Bowl& bowl) {
    if (BowlFillView* view = bowl.node().getComponent<BowlFillView>()) return *view;
    return bowl.node().addComponent<BowlFillView>();
}

void BowlFillView::awake() {
    bowl_ = node().getComponent<Bowl>();
    Ref<BowlFillView> self(this);
    // The callback holds a Ref and checks it, so it does nothing once the view is gone.
    foodChanges_ = GameState::foodEvent().subscribe([self](const std::string& spaceId, float) {
        BowlFillView* view = self.get();
        if (!view) return;
        Bowl* bowl = view->bowl_.get();
        if (bowl && !spaceId.empty() && spaceId == bowl->getSpaceId()) view->refresh();
    });
    refresh();
}

void BowlFillView::start() {
    refresh();
}

void BowlFillView::update(float) {
    // A place set after the bowl was shown (the placement sets it once the copy exists).
    Bowl* bowl = bowl_.get();
    if (bowl && bowl->getSpaceId() != shownSpace_) refresh();
}

void BowlFillView::onDestroy() {
    foodChanges_.reset();
}

void BowlFillView::refresh() {
    Bowl* bowl = bowl_.get();
    if (!bowl) return;
    // Remembering the place here stops update from refreshing again every frame.
    shownSpace_ = bowl->getSpaceId();
    updateBowlSprite(*bowl);
}

}  // namespace pawvilla
