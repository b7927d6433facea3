#pragma once
// One seat of an item: the animations a cat may play here, and for each the item state to show
// while it does (a cushion that sinks, a box whose lid opens). Its id is the UniqueId on the same
// node; visit records name a cell by that id alone, so it is unique across the level.
//
// The cell also knows whether a cat sits on it now. The cat-on-cell display seats and sends away
// cats through `takeCat` / `releaseCat`; each raises `stateChangedEvent`, which the owning item
// answers by switching its state.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace pawvilla {

class Cat;
class CatAnimation;
class IItemAnimation;
class Random;

struct AdditionalAnimation {
    std::string animationImageName;  // the animation that gets the motion
    std::string animationClassName;  // the programmed motion attached to the cat view
};

class CellForCat : public Component {
public:
    // Every animation the cell knows, with whether it may be played here.
    std::map<std::string, bool> animations;
    // For every enabled animation: the item state shown while a cat plays it.
    std::map<std::string, int32_t> animationsStatesDict;
    std::vector<AdditionalAnimation> additionalProgramAnimations;
    // The cat view's scale on this cell (the art is drawn for a view of this size).
    float catScale = 1;

    // (state index, the seated cat's animation or null); raised when a cat arrives or leaves.
    Event<int, std::shared_ptr<const CatAnimation>> stateChangedEvent;

    // Turns an animation on or off here, keeping the state map in step: a newly enabled
    // animation shows state 1, a disabled one leaves the map.
    void setAnimationEnabled(const std::string& animation, bool enabled);
    std::vector<std::string> enabledAnimations() const;

    // The id of the UniqueId on this node, read once.
    const std::string& getCellId() const;

    // --- the seated cat ---
    bool isCatPresented() const { return cat_ != nullptr; }
    const std::shared_ptr<Cat>& cat() const { return cat_; }
    const DateTime& leavingTime() const { return leavingTime_; }
    // Seats `cat` until `leavingTime` and shows the state its animation maps to.
    void takeCat(std::shared_ptr<Cat> cat, const DateTime& leavingTime, int state,
                 std::shared_ptr<const CatAnimation> animation);
    // The cat goes; the item returns to its default state unless another cat sits on it.
    void releaseCat();
    // A seated cat whose leaving time has come leaves.
    void setCurrentTime(const DateTime& time);
    // The state `animation` maps to here, or none when the cell does not map it.
    std::optional<int32_t> stateFor(const std::string& animation) const;

    // The item motion the cat views on this cell take their frames from, if any.
    Ref<IItemAnimation> itemMotion;

    // A random animation that this cell allows (within `filter`, or outside it with
    // `blackList`; an empty filter filters nothing) and that a cat able to play `catAnimations`
    // can play; none when there is no such animation.
    std::optional<std::string> generateAnimation(const std::vector<std::string>& catAnimations,
                                                 const std::vector<std::string>& filter, bool blackList,
                                                 Random& random) const;
    // Whether the cell has an enabled animation inside `filter` (or outside it, with `blackList`).
    bool supportsAnimation(const std::vector<std::string>& filter, bool blackList) const;

    // Fields: "animations" {name: bool}, "animationsStatesDict" {name: state},
    // "additionalProgramAnimations" [{"animationImageName", "animationClassName"}], "catScale".
    void loadFields(FieldReader& fields) override;

private:
    std::vector<std::string> candidates(const std::vector<std::string>& filter, bool blackList) const;

    mutable std::optional<std::string> cellId_;
    std::shared_ptr<Cat> cat_;
    DateTime leavingTime_;
};

}  // namespace pawvilla
