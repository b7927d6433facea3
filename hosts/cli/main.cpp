#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "hosts/cli/Commands.h"

namespace {

// `pawvilla-cli --save X prefs dump` reads as `pawvilla-cli prefs dump --save X`: the save is an
// option of every command, and people put it first as often as last.
std::vector<std::string> saveOptionLast(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> moved;
    while (!args.empty()) {
        const std::string& first = args.front();
        if (first == "--save" && args.size() >= 2) {
            moved.insert(moved.end(), args.begin(), args.begin() + 2);
            args.erase(args.begin(), args.begin() + 2);
        } else if (first.rfind("--save=", 0) == 0) {
            moved.push_back(first);
            args.erase(args.begin());
        } else {
            break;
        }
    }
    // Nothing but the option: leave it for the parser to explain.
    if (args.empty()) return moved;
    args.insert(args.end(), moved.begin(), moved.end());
    return args;
}

}  // namespace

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
    pawvilla::addReplayCommand(app);
    try {
        // CLI11 takes the words last to first.
        std::vector<std::string> args = saveOptionLast(argc, argv);
        std::reverse(args.begin(), args.end());
        app.parse(args);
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
