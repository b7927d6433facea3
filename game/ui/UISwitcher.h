#pragma once
// Hides and brings back the scene's interface while features need the screen to themselves
// (taking a photo, a minigame intro). The interface is every object tagged "UI"; the extended
// interface every object tagged "ExtendedUI". Features set `disableUI` / `disableExtendedUI`;
// the switcher applies a change on the next frame and gives each object back the visibility it
// had. One per scene.
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"

namespace pawvilla {

class Node;

class UISwitcher : public SingletonComponent<UISwitcher, SingletonScope::Scene> {
public:
    static constexpr char kUITag[] = "UI";
    static constexpr char kExtendedUITag[] = "ExtendedUI";

    bool disableUI = false;
    bool disableExtendedUI = false;

    std::vector<Ref<Node>> uiObjects;
    std::vector<Ref<Node>> extendedUiObjects;
    // The states last applied.
    bool disabled = false;
    bool extendedUIDisabled = false;

    // The state last applied to the "UI" objects.
    bool isUIDisabled() const { return disabled; }
    // Records the visibility `object` is to get back when the interface returns. An object not
    // known yet joins the list of its tag ("ExtendedUI", else "UI"). Nothing happens before the
    // scene's objects are collected.
    void changeSavedState(Node& object, bool state);
    // The visibility recorded for `object`, if any.
    const bool* savedState(const Node& object) const;

    void start() override;
    void update(float dt) override;

private:
    void apply(std::vector<Ref<Node>>& objects, bool disable);

    bool collected_ = false;
    std::vector<std::pair<Ref<Node>, bool>> objectStates_;
};

}  // namespace pawvilla
