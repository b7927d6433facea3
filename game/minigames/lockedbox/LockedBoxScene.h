#pragma once
namespace pawvilla {

class Scene;

// "LockedBoxScene": Catch's chest with the giant paper ball in it, shut by a ring lock.
void buildLockedBoxScene(Scene& scene);

}  // namespace pawvilla
