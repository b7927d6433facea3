#pragma once
// The scene "GiftsScene": the money jar opened.
namespace pawvilla {

class Scene;

// Builds the gifts screen into the scene (the scene's services are the caller's).
void buildGiftsScene(Scene& scene);

}  // namespace pawvilla
