#pragma once
// An engine on the game's own assets and its 1080 x 1920 screen, running on the test platform's
// clock: what the fixtures that open the game's scenes start from.
#include <memory>

#include "engine/Engine.h"
#include "tests/support/TestPlatform.h"

namespace pawvilla {

inline std::unique_ptr<Engine> makeGameEngine(const TestPlatform& tp) {
    EngineConfig config;
    config.assetsRoot = PAWVILLA_ASSETS_DIR;
    config.screenSize = {1080, 1920};
    config.clock = tp.clock;
    return std::make_unique<Engine>(config);
}

}  // namespace pawvilla
