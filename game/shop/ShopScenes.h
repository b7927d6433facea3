#pragma once
// The two list screens: the goods list ("ShopScene": shop and storage) and the room shop
// ("InteriorShopScene"). The scene registry adds the services every scene carries; these build
// the screens themselves.
namespace pawvilla {

class ComponentRegistry;
class Scene;

void buildShopScene(Scene& scene);
void buildInteriorShopScene(Scene& scene);
// The components of the list screens that templates may name, and the level's way into the
// goods list.
void registerShopComponents(ComponentRegistry& registry);

}  // namespace pawvilla
