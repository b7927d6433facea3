#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <string>

#include "hosts/cli/Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"Pawvilla command-line host"};
    app.set_version_flag("--version", std::string("pawvilla-cli ") + PAWVILLA_VERSION_STRING);
    app.require_subcommand(1);
    pawvilla::addPrefsCommands(app);
    pawvilla::addSettingsCommands(app);
    pawvilla::addRunCommand(app);
    pawvilla::addSimulateCommand(app);
    pawvilla::addNotificationsCommands(app);
    pawvilla::addCheckCommand(app);
    pawvilla::addCloudCommands(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::RuntimeError& e) {
        // CLI11 would exit silently here; a failed command must say why.
        if (*e.what()) std::cerr << "pawvilla-cli: " << e.what() << "\n";
        return e.get_exit_code();
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        std::cerr << "pawvilla-cli: unexpected error: " << e.what() << "\n";
        return 70;
    }
    return 0;
}
