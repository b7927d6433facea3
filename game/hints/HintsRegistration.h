#pragma once
// Puts the hint scheduler with its hint list (and the gossip) into every level.
namespace pawvilla {

class ComponentRegistry;

// The level's hint list: "Templates/Hints/<scene>" when the scene has its own, else this one.
inline constexpr char kLevelHintList[] = "Templates/Hints/LevelHints";

void registerHints(ComponentRegistry& registry);

}  // namespace pawvilla
