#pragma once
namespace pawvilla {

class Scene;

// "ColorByNumberScene": Yvette's faded carpet from Paris, painted again by number.
void buildColorByNumberScene(Scene& scene);

}  // namespace pawvilla
