/*
 * Keeps one place where a cat can sit: who is on it, until when, and which animations it allows.
 * takeCat() and releaseCat() change the occupant and announce it through stateChangedEvent, while
 * setCurrentTime() releases the cat once its time is up. The animations map says what is enabled
 * and animationsStatesDict gives each enabled animation its state number; setAnimationEnabled()
 * changes both together. The choice of an animation starts from the enabled names, narrows them by
 * a filter and then by what the cat can do.
 */
#include "game/items/CellForCat.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "game/cats/Cat.h"
#include "game/cats/CatAnimation.h"
#include "game/items/UniqueId.h"

namespace pawvilla {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void CellForCat::setAnimationEnabled(const std::string& animation, bool enabled) {
    animations[animation] = enabled;
    if (enabled) {
        // emplace leaves an existing number alone, so enabling an animation that already has state
        // 4 keeps 4; only a new entry gets 1.
        animationsStatesDict.emplace(animation, 1);
    } else {
        animationsStatesDict.erase(animation);
    }
}

std::vector<std::string> CellForCat::enabledAnimations() const {
    std::vector<std::string> out;
    for (const auto& [name, enabled] : animations)
        if (enabled) out.push_back(name);
    return out;
}

// The result is a reference, so the id has to live in a member. The first answer is kept,
// including the empty one given when there is no node or no UniqueId.
const std::string& CellForCat::getCellId() const {
    if (!cellId_) {
        const UniqueId* id = hasNode() ? node().getComponent<UniqueId>() : nullptr;
        if (!id) return *(cellId_ = std::string());
        cellId_ = id->uniqueId;
    }
    return *cellId_;
}

void CellForCat::takeCat(std::shared_ptr<Cat> cat, const DateTime& leavingTime, int state,
                         std::shared_ptr<const CatAnimation> animation) {
    // The cat and its leaving time are stored before the event, so that listeners find the cell
    // already taken.
    cat_ = std::move(cat);
    leavingTime_ = leavingTime;
    stateChangedEvent(state, std::move(animation));
}

void CellForCat::releaseCat() {
    // Releasing an empty cell does nothing, so listeners are not told twice that a cat left.
    if (!cat_) return;
    // Cleared first: the item looks at its cells to tell whether anyone still sits on it.
    cat_.reset();
    stateChangedEvent(0, nullptr);
}

void CellForCat::setCurrentTime(const DateTime& time) {
    // The bound is inclusive: a cat due at 12:00 leaves when the time given is exactly 12:00.
    if (cat_ && time >= leavingTime_) releaseCat();
}

// An empty result means there is no state for the animation, which callers can tell apart from a
// state of 0.
std::optional<int32_t> CellForCat::stateFor(const std::string& animation) const {
    auto it = animationsStatesDict.find(animation);
    if (it == animationsStatesDict.end()) return std::nullopt;
    return it->second;
}

// One comparison serves both kinds of filter. With "sit" and "sleep" enabled and a filter of
// "sit", a white list keeps "sit" and a black list keeps "sleep". An empty filter removes nothing.
std::vector<std::string> CellForCat::candidates(const std::vector<std::string>& filter,
                                                bool blackList) const {
    std::vector<std::string> names = enabledAnimations();
    if (!filter.empty())
        std::erase_if(names, [&](const std::string& n) { return contains(filter, n) == blackList; });
    return names;
}

bool CellForCat::supportsAnimation(const std::vector<std::string>& filter, bool blackList) const {
    for (const auto& name : enabledAnimations())
        if (contains(filter, name) != blackList) return true;
    return false;
}

std::optional<std::string> CellForCat::generateAnimation(const std::vector<std::string>& catAnimations,
                                                         const std::vector<std::string>& filter,
                                                         bool blackList, Random& random) const {
    std::vector<std::string> names = candidates(filter, blackList);
    // Shuffling first makes the first name the cat also knows a random pick among the shared ones;
    // with none shared the result is empty.
    random.shuffle(names);
    for (const auto& name : names)
        if (contains(catAnimations, name)) return name;
    return std::nullopt;
}

void CellForCat::loadFields(FieldReader& f) {
    if (const auto* map = f.raw("animations")) {
        if (!map->is_object()) {
            f.error("field \"animations\": expected an object of true/false");
        } else {
            for (auto it = map->begin(); it != map->end(); ++it) {
                // A bad entry is reported and skipped, and the rest of the map still loads.
                if (!it->is_boolean()) {
                    f.error("field \"animations\": \"" + it.key() + "\" must be true or false");
                    continue;
                }
                animations[it.key()] = it->get<bool>();
            }
        }
    }
    if (const auto* map = f.raw("animationsStatesDict")) {
        if (!map->is_object()) {
            f.error("field \"animationsStatesDict\": expected an object of state numbers");
        } else {
            for (auto it = map->begin(); it != map->end(); ++it) {
                // The test looks at how the number is written: 2 is accepted, 2.0 is refused.
                if (!it->is_number_integer()) {
                    f.error("field \"animationsStatesDict\": \"" + it.key() + "\" must be a whole number");
                    continue;
                }
                animationsStatesDict[it.key()] = it->get<int32_t>();
            }
        }
    }
    // The state map covers exactly the enabled animations.
    for (const auto& [name, enabled] : animations) {
        // A mismatch is only reported here; no state is filled in for the animation.
        if (enabled && !animationsStatesDict.count(name))
            f.error("field \"animationsStatesDict\": the enabled animation \"" + name + "\" has no state");
    }
    // The opposite direction: a state whose animation is missing or switched off is reported too,
    // and its entry stays in the map.
    for (const auto& [name, state] : animationsStatesDict) {
        auto it = animations.find(name);
        if (it == animations.end() || !it->second)
            f.error("field \"animationsStatesDict\": \"" + name + "\" is not an enabled animation");
    }
    if (const auto* list = f.raw("additionalProgramAnimations")) {
        bool ok = list->is_array();
        if (ok) {
            for (const auto& e : *list) {
                // The object and key tests must come before the lookups, because reading a missing
                // key of a constant JSON object is undefined. The size test refuses entries with
                // extra keys.
                if (!e.is_object() || !e.contains("animationImageName") ||
                    !e.contains("animationClassName") || !e["animationImageName"].is_string() ||
                    !e["animationClassName"].is_string() || e.size() != 2) {
                    // The first bad entry ends the loop with a single error; the entries before it
                    // have already been added and stay.
                    ok = false;
                    break;
                }
                additionalProgramAnimations.push_back(
                    {e["animationImageName"].get<std::string>(), e["animationClassName"].get<std::string>()});
            }
        }
        if (!ok)
            f.error(
                "field \"additionalProgramAnimations\": expected a list of {\"animationImageName\", "
                "\"animationClassName\"}");
    }
    catScale = f.number("catScale", catScale);
}

}  // namespace pawvilla
