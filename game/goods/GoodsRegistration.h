#pragma once
// Wires the goods into the engine and the start-up: the template component types of the four
// kinds, the bowl catalogue among the loader's early catalogues, and the item catalogue as the
// loader's item load.
namespace pawvilla {

class ComponentRegistry;

void registerGoodsComponents(ComponentRegistry& registry);
// Needs the item list and the templates under assets/Templates: until they ship, the loader
// would wait for items that never come.
void registerGoodsStartup();

}  // namespace pawvilla
