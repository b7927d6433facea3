#pragma once
namespace pawvilla {

class Scene;

// "PushPuzzleScene": Meowmoto's picture of the mountain, its pieces scattered by the wind.
void buildPushPuzzleScene(Scene& scene);

}  // namespace pawvilla
