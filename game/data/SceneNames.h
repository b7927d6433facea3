#pragma once
// The names scenes are opened by. They are the game's own: the history, the active level and
// analytics all carry them.
namespace pawvilla::SceneNames {

inline constexpr char loader[] = "LevelLoaderScene";
inline constexpr char consent[] = "ConsentScene";
inline constexpr char twoStoriedHouse[] = "TwoStoriedHouseScene";
inline constexpr char shop[] = "ShopScene";
inline constexpr char interiorShop[] = "InteriorShopScene";
inline constexpr char gifts[] = "GiftsScene";
inline constexpr char album[] = "AlbumScene";
inline constexpr char catDetails[] = "CatDetailsScene";
inline constexpr char catsGallery[] = "CatsGalleryScene";

}  // namespace pawvilla::SceneNames
