#pragma once
namespace pawvilla {

class Scene;

// "SorbetMinigameScene": Sorbet's mixer, where three fruits make the rainbow of a sorbet.
void buildSorbetScene(Scene& scene);

}  // namespace pawvilla
