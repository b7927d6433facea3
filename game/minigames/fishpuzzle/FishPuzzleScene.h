#pragma once
namespace pawvilla {

class Scene;

// "FishPuzzleScene": the captain's fish, its bones out of order on a ship's deck.
void buildFishPuzzleScene(Scene& scene);

}  // namespace pawvilla
