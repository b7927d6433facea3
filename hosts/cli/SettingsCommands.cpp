// `pawvilla-cli settings serve FILE [--port N] [--for SECONDS]`: serves a settings file on the
// loopback interface so a game started with that URL as its settings source picks up the
// designer's values. The file is read again for every request, so edits apply on the next launch.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "hosts/cli/Commands.h"
#include "platform/remote/SettingsDocument.h"
#include "platform/remote/SettingsFileServer.h"

namespace pawvilla {
namespace {

volatile std::sig_atomic_t gStopRequested = 0;

extern "C" void requestStop(int) {
    gStopRequested = 1;
}

struct ServeOptions {
    std::string file;
    int port = 8765;
    double forSeconds = 0;
};

void serve(const ServeOptions& o) {
    // Designers make typos; say so at once rather than when the game quietly keeps its defaults.
    if (auto text = readSettingsFileText(o.file)) {
        const SettingsDocument doc = readSettingsDocument(*text);
        if (!doc.ok)
            std::fprintf(stderr, "warning: %s is %s; the game will refuse it\n", o.file.c_str(),
                         doc.error.c_str());
    }

    SettingsFileServer server(o.file);
    if (!server.start(o.port))
        throw CommandFailure("cannot listen on 127.0.0.1:" + std::to_string(o.port), 1);
    std::printf("Serving %s at %s\n", o.file.c_str(), server.url().c_str());
    std::fflush(stdout);

    gStopRequested = 0;
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(o.forSeconds);
    while (!gStopRequested && (o.forSeconds <= 0 || std::chrono::steady_clock::now() < until)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    server.stop();
    std::printf("Stopped\n");
}

}  // namespace

void addSettingsCommands(CLI::App& app) {
    CLI::App* settings = app.add_subcommand("settings", "Remote settings tools");
    settings->require_subcommand(1);

    auto options = std::make_shared<ServeOptions>();
    CLI::App* serveCommand =
        settings->add_subcommand("serve", "Serve a settings JSON file over HTTP on 127.0.0.1");
    serveCommand
        ->add_option("FILE", options->file, "Settings document: a JSON object of setting keys to values")
        ->required()
        ->check(CLI::ExistingFile);
    serveCommand->add_option("--port", options->port, "Port to listen on (0 picks a free one)")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    serveCommand
        ->add_option("--for", options->forSeconds,
                     "Stop after this many seconds (default: run until stopped)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                try {
                    if (std::stod(text) >= 0) return {};
                } catch (const std::exception&) {
                    return "must be a number of seconds";
                }
                return "must be 0 or more";
            },
            "NUMBER >= 0"));
    serveCommand->callback([options] { serve(*options); });
}

}  // namespace pawvilla
