#pragma once
// Which list a goods card belongs to. The goods list flips between the shop and the storage;
// the room shop and the food refill dialog show cards of their own. The numbers are the game's
// own: the tutorial data and analytics carry them.
namespace pawvilla {

enum class SceneType { Shop = 0, Storage = 1, Interior = 2, RefillDialog = 3 };

}  // namespace pawvilla
