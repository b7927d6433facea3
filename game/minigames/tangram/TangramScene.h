#pragma once
namespace pawvilla {

class Scene;

// "TangramScene": a drawing pinned to the table, and the seven pieces waiting in their tray.
void buildTangramScene(Scene& scene);

}  // namespace pawvilla
