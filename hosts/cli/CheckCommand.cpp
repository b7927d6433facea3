// `pawvilla-cli check`: every content file of an assets folder checked at once, without starting
// the game, so a designer sees all that is wrong before anyone plays it.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/content/ContentCheck.h"
#include "game/scenes/GameScenes.h"
#include "hosts/cli/Commands.h"
#include "platform/Platform.h"

namespace pawvilla {

void addCheckCommand(CLI::App& app) {
    auto assets = std::make_shared<std::string>();
    CLI::App* cmd = app.add_subcommand(
        "check",
        "Check every content file (items, rooms, cat roster, animation catalogue, texts in every language, "
        "pictures): prints each problem with its file and line, and exits with 1 when there is any");
    cmd->add_option("--assets", *assets,
                    "The assets folder to check (default: PAWVILLA_ASSETS or the installed one)");
    cmd->callback([assets] {
        const std::filesystem::path folder = findAssetsFolder(*assets);
        installPlatform(Platform{});  // no save, no clock, no network: only the files are read
        EngineConfig config;
        config.assetsRoot = folder;
        config.screenSize = {1080, 1920};
        Engine engine(config);
        registerGameScenes(engine);
        const ContentCheckReport report = checkContent(engine);
        for (const std::string& problem : report.problems) std::cout << problem << "\n";
        std::cout.flush();
        if (!report.problems.empty())
            throw CommandFailure(std::to_string(report.problems.size()) + " problem" +
                                 (report.problems.size() == 1 ? "" : "s") + " in " + folder.string());
        std::cerr << "pawvilla-cli: " << folder.string() << ": no problems (" << report.picturesRead
                  << " pictures read)\n";
    });
}

}  // namespace pawvilla
