#pragma once
// How full a bowl looks. A bowl's fill pictures go from empty (first) to full (last); the one
// shown is the food left at its place in steps of bowl size / (pictures - 1), rounding up, so a
// bowl shows empty only when it is truly empty. A bowl that stands at no place (a card, the
// catalogue) shows full.
//
// A shown bowl keeps its picture in step through `BowlFillView`: it refreshes on every food
// change of its own place and whenever its place is set.
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Bowl;

// The picture index for `food` in a bowl of `bowlSize` with `pictures` fill pictures.
int bowlPictureIndex(float food, float bowlSize, int pictures);

// Shows the fill picture of `bowl` on its image. Food stored above the bowl size (left from
// one-bowl mode being switched off) is cut to the bowl size here.
void updateBowlSprite(Bowl& bowl);

class BowlFillView : public Component {
public:
    // The view on the bowl's node, added on first use.
    static BowlFillView& attachTo(Bowl& bowl);

    Bowl* bowl() const { return bowl_.get(); }

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    void refresh();

    Ref<Bowl> bowl_;
    std::string shownSpace_;
    Subscription foodChanges_;
};

}  // namespace pawvilla
