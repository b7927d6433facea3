#pragma once
// The cat whose profile page opens next. Whoever opens the profile (a tap on a visiting cat, a
// gallery card, the end of a gift minigame) sets the cat here and opens "CatDetailsScene"; the
// page reads it when it is built.
#include <memory>

namespace pawvilla {

class Cat;
class Node;
class Scene;

class CatProfile {
public:
    static constexpr char kSceneName[] = "CatDetailsScene";

    static std::shared_ptr<Cat>& cat();
    // Show the celebration once when the page opens (a gift minigame just ended).
    static bool& showAnimation();

    // Sets the cat and opens the profile, keeping the current scene for the way back.
    static void open(std::shared_ptr<Cat> cat);
};

}  // namespace pawvilla
