#pragma once
// The minigame scenes, and what the gifts add to every level: the gift routine with its button
// and the Tangram replay offer.
namespace pawvilla {

class ComponentRegistry;
class Engine;
class Scene;

namespace MinigameScenes {

inline constexpr char fishPuzzle[] = "FishPuzzleScene";
inline constexpr char tangram[] = "TangramScene";
inline constexpr char colorByNumber[] = "ColorByNumberScene";
inline constexpr char lockedBox[] = "LockedBoxScene";
inline constexpr char sorbet[] = "SorbetMinigameScene";
inline constexpr char pushPuzzle[] = "PushPuzzleScene";

// The scenes and the components their templates use.
void registerScenes(Engine& engine);
// Into a level being built: the gift routine (and its button, put into the level's interface
// when the level starts).
void addToLevel(Scene& scene);

}  // namespace MinigameScenes
}  // namespace pawvilla
