#pragma once
// A special guest's own rule on top of the shared guest limits: it may come only when the player
// owns a certain item, after a certain absence, in the morning... Rules are found by name: the
// guest's `name` followed by "Condition" ("Stan" -> "StanCondition"). Each decision creates a
// fresh rule object and uses that same object for all of its steps. A guest whose name has no
// registered rule has no extra rule.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/DateTime.h"

namespace pawvilla {

class Cat;
class ItemWithCells;

class IUniqueCatCondition {
public:
    virtual ~IUniqueCatCondition() = default;
    // Whether the guest may visit `item` at `dateTime` (a past moment during a catch-up).
    virtual bool isItPossibleToVisit(const DateTime& dateTime, const Cat& cat, ItemWithCells& item) = 0;
    // Called once the visit has been recorded and the guest seated.
    virtual void afterAppearanceAction() = 0;
};

// The rule of the guest that shows up in another cat's look: once its visit goes ahead it names
// the cat to imitate and the animation to show.
class ImitatingCondition : public IUniqueCatCondition {
public:
    // The id of the cat whose look is borrowed at `currentTime`, or 0 for none.
    virtual int32_t getCatId(const DateTime& currentTime) = 0;
    // The animation chosen together with that cat.
    virtual std::string getAnimation() const = 0;
};

class UniqueCatConditions {
public:
    using Factory = std::function<std::unique_ptr<IUniqueCatCondition>()>;

    // The rule kind named `name` ("StanCondition"); registering a name again replaces it.
    static void registerCondition(const std::string& name, Factory make);
    static bool has(const std::string& name);
    // A fresh rule of that kind, or null when none is registered.
    static std::unique_ptr<IUniqueCatCondition> create(const std::string& name);
    // The rule of a guest: the kind named after it.
    static std::unique_ptr<IUniqueCatCondition> createFor(const Cat& guest);
    // Forgets every registered kind (tests).
    static void reset();
};

}  // namespace pawvilla
