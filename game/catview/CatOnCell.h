#pragma once
// The cat the player sees on a cell. Seating a visit (the cell counts as taken, the item switches
// its look, the cat leaves when its time has come) belongs to the visit model; this shows it.
// When a visit's cat is shown on a cell, its view is built from the cat's picture set (in the
// borrowed look while an actor's disguise holds), dressed with the visit's hat, made to float for
// the floating guest and given the cell's extra motion for that animation; a live arrival puffs
// and plays the arrival sound. When the cat leaves, the view goes, with a puff and the leaving
// sound when the player sees it happen.
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace pawvilla {

class CatAnimation;
class CatImage;
class CatVisit;
class CellForCat;

class CatOnCell : public Component {
public:
    static constexpr int32_t kFloatingGuestId = 1017;
    static constexpr char kHatsFolder[] = "Images/Cats/Hats";
    // A departure closer to the present than this is one the player sees.
    static constexpr double kLiveSeconds = 5;

    // Connects the cat views to the seating of visits. Once per process; later calls do nothing.
    static void install();

    // The view side of `cell`, made on first use.
    static CatOnCell& of(CellForCat& cell);

    CellForCat* cell() const { return cell_.get(); }
    CatImage* catImage() const { return view_.get(); }

    // Builds the view of `visit`'s cat, in place of any view here.
    void show(const CatVisit& visit, bool isEffectRequired);
    // Removes the view; with `seen`, a puff and the leaving sound.
    void remove(bool seen);
    // The puff, where the cell is, in front of the item.
    void showEffect();

    // `animation` of the picture set `catType`, with its own class when it has one.
    static std::shared_ptr<CatAnimation> getAnimation(const std::string& catType,
                                                      const std::string& animation);
    // The hat picture a visit names ("SantaHat", or a resource path), or null.
    static SpriteRef hatPicture(const std::string& hat);

    void awake() override;
    void onDestroy() override;

private:
    Ref<CellForCat> cell_;
    Ref<CatImage> view_;
    Subscription stateChanges_;
};

}  // namespace pawvilla
