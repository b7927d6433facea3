#pragma once
// Level scenes built from level data: every scene name with a level file under "Levels" opens
// as a level. The level's room pictures, its places (grouped, paired, with their rings), its
// items layer, its decorations, its interface and its placement controller are all made here.
//
// A level file with a fault does not open as a room: the scene shows what is wrong (file and
// entry) instead, and the same text goes to the log.
#include <functional>
#include <string>
#include <vector>

namespace pawvilla {

class ComponentRegistry;
class Engine;
class Resources;
class Scene;
struct LevelData;

class LevelScenes {
public:
    static constexpr char kFolder[] = "Levels";

    // Whether a level file exists for the scene name.
    static bool knows(Resources& resources, const std::string& scene);
    // The level's data, read once and kept; null (with `errors` filled) when it has faults.
    static const LevelData* get(Resources& resources, const std::string& scene,
                                std::vector<std::string>* errors = nullptr);
    // Builds the scene of a level; `services` adds what every scene the player can be in carries.
    static void build(Scene& scene, const std::function<void(Scene&)>& services);
    // Every level file, checked on its own and against the cells of the item catalogue.
    static std::vector<std::string> validateAll(Engine& engine);
    // Forgets the levels read (tests).
    static void reset();
};

// The components of level data and item templates, for templates that name them.
void registerLevelComponents(ComponentRegistry& registry);
// What the placement records need from the open level (its groups, the bowls carried over).
void registerPlacementHooks();
// Levels open from their data: a fallback scene factory for every name that has a level file.
void registerLevelScenes(Engine& engine, std::function<void(Scene&)> services);

}  // namespace pawvilla
