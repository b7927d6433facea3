// pawvilla: the game in a desktop window.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "hosts/desktop/AssetFolder.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/DesktopOptions.h"
#include "platform/real/DataFolder.h"

#ifndef PAWVILLA_SOURCE_ASSETS
#define PAWVILLA_SOURCE_ASSETS ""
#endif

int main(int argc, char** argv) {
    using namespace pawvilla;
    // The few threads of the start (pictures, templates, the music) share one heap: a heap of
    // their own each would stay resident, megabytes that nothing uses after the first seconds.
    mallopt(M_ARENA_MAX, 1);
    DesktopOptions options;
    if (auto code = parseDesktopOptions(argc, argv, options)) return *code;

    DesktopEnvironment env;
    std::vector<std::filesystem::path> candidates;
    if (!options.assets.empty()) {
        candidates.emplace_back(options.assets);
    } else {
        const char* fromEnv = std::getenv("PAWVILLA_ASSETS");
        candidates = assetCandidates(programFile(), fromEnv ? fromEnv : "", PAWVILLA_SOURCE_ASSETS);
    }
    env.assets = findAssets(candidates);
    if (env.assets.empty()) {
        std::fprintf(stderr, "pawvilla: the game's assets were not found; looked in:\n");
        for (const auto& c : candidates) std::fprintf(stderr, "  %s\n", c.string().c_str());
        std::fprintf(stderr, "set PAWVILLA_ASSETS or pass --assets DIR\n");
        return 2;
    }
    env.dataFolder = dataFolderPath();
    env.stateFolder = stateFolderPath();
    env.cacheFolder = cacheFolderPath();
    return runDesktopGame(options, env);
}
