// pawvilla-cloud: the game's cloud service (sign-in and cloud saves).
//
//   pawvilla-cloud serve [--database sqlite:FILE | postgresql://...] [--listen ADDR:PORT]
//                        [--tls-cert FILE --tls-key FILE]
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include "hosts/cloud/CloudService.h"
#include "platform/real/DataFolder.h"

namespace {

// The only thing the signal handler and the waiting loop in serve share. A volatile sig_atomic_t
// is a type that a handler may write.
volatile std::sig_atomic_t gStop = 0;
extern "C" void requestStop(int) {
    // Only sets the flag: stopping the service, locking or printing is not allowed inside a signal
    // handler, so serve does that after its loop.
    gStop = 1;
}

std::string defaultDatabase() {
    // Beside the game's own data, in a folder of its own.
    const std::filesystem::path folder =
        std::filesystem::path(pawvilla::dataFolderPath()).parent_path() / "pawvilla-cloud";
    return "sqlite:" + (folder / "cloud.db").string();
}

// "127.0.0.1:8787", "[::1]:8787", ":8787" (every address).
bool splitListen(const std::string& listen, std::string& host, int& port) {
    // The last colon divides address and port, so the colons of an IPv6 address stay in the host.
    // "[::1]:8787" splits at index 5 into "[::1]", which then loses its brackets, and 8787.
    const size_t colon = listen.rfind(':');
    if (colon == std::string::npos) return false;
    host = listen.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) host = "0.0.0.0";
    try {
        size_t used = 0;
        port = std::stoi(listen.substr(colon + 1), &used);
        // stoi stops quietly at the first character that is not a digit, so "80x" would pass as
        // 80; comparing the 2 characters used with the 3 given refuses it. Missing digits or a
        // huge number make stoi throw, which also gives false. Port 0 is allowed and lets the
        // service pick one.
        return used == listen.size() - colon - 1 && port >= 0 && port <= 65535;
    } catch (...) {
        return false;
    }
}

std::string timestamp() {
    const std::time_t t = std::time(nullptr);
    char buffer[32];
    // UTC, as the closing Z says. gmtime may return a shared buffer; the log callback calls this
    // with its mutex held.
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&t));
    return buffer;
}

// Runs the service from start to stop and returns the exit code: 2 for a bad --listen, 1 when
// something cannot start, 0 after a requested stop. The steps go from cheap to lasting, so a
// mistyped address is refused before any folder or database is created.
int serve(const std::string& database, const std::string& listen, const std::string& cert,
          const std::string& key, bool quiet) {
    using namespace pawvilla::cloud;
    std::string host;
    int port = 0;
    if (!splitListen(listen, host, port)) {
        std::fprintf(stderr, "pawvilla-cloud: --listen %s: give ADDR:PORT, as in 127.0.0.1:8787\n",
                     listen.c_str());
        return 2;
    }
    // Comes before the service exists, because hashing and random tokens need libsodium started.
    if (!initCredentials()) {
        std::fprintf(stderr, "pawvilla-cloud: libsodium cannot start\n");
        return 1;
    }
    std::shared_ptr<CloudStorage> storage;
    try {
        // SQLite creates a missing file but not a missing folder, so the folder is made first.
        // create_directories returns true only when it made something, so the permissions of an
        // existing folder stay as they are.
        if (database.rfind("sqlite:", 0) == 0) {
            const std::filesystem::path file = database.substr(7);
            // Password hashes and sessions live there: a new folder is the user's own.
            if (file.has_parent_path() && std::filesystem::create_directories(file.parent_path()))
                std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
        }
        storage = openCloudStorage(database);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawvilla-cloud: %s\n", e.what());
        return 1;
    }

    ServiceOptions options;
    options.tlsCertFile = cert;
    options.tlsKeyFile = key;
    // The log callback shares ownership of the mutex, so it lives as long as any copy of the
    // callback does.
    auto logMutex = std::make_shared<std::mutex>();
    if (!quiet)
        options.log = [logMutex](const std::string& line) {
            // Requests are answered on several threads; the lock keeps the timestamps and lines in
            // order.
            std::lock_guard lock(*logMutex);
            std::fprintf(stderr, "%s %s\n", timestamp().c_str(), line.c_str());
        };
    CloudService service(storage, options);
    std::string why;
    if (!service.start(host, port, &why)) {
        std::fprintf(stderr, "pawvilla-cloud: %s\n", why.c_str());
        return 1;
    }
    // The database is named without its password, if the URL carried one.
    std::string shown = database;
    if (const size_t at = shown.find('@');
        at != std::string::npos && shown.find("://") != std::string::npos) {
        const size_t start = shown.find("://") + 3;
        if (const size_t colon = shown.find(':', start); colon != std::string::npos && colon < at)
            shown = shown.substr(0, colon) + ":***" + shown.substr(at);
    }
    const bool loopback = host == "127.0.0.1" || host == "::1" || host == "localhost";
    // Asks the service for its port, since `port` is still 0 when a free one was requested. An
    // IPv6 host gets its brackets back to form a valid URL.
    std::printf("pawvilla-cloud: serving %s://%s:%d/ on %s\n", service.tls() ? "https" : "http",
                host.find(':') != std::string::npos ? ("[" + host + "]").c_str() : host.c_str(),
                service.port(), shown.c_str());
    if (!service.tls() && !loopback)
        std::printf(
            "pawvilla-cloud: warning: plain HTTP on a network address; the game only talks to it over "
            "TLS (--tls-cert, --tls-key)\n");
    // Standard output is buffered when it goes to a pipe or a file, and without this the lines
    // above might not show until the program ends.
    std::fflush(stdout);
    // Installed only once the service runs; until then these signals end the program in the usual
    // way. The loop below looks at the flag every 100 milliseconds.
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    service.stop();
    std::printf("pawvilla-cloud: stopped\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"pawvilla-cloud: the sign-in and cloud save service of Pawvilla"};
    app.set_version_flag("--version", std::string("pawvilla-cloud ") + PAWVILLA_VERSION_STRING);
    app.require_subcommand(1);
    // The variables hold their defaults before the options are added, because capture_default_str
    // copies them into the help text at that moment.
    std::string database = defaultDatabase();
    std::string listen = "127.0.0.1:8787";
    std::string cert, key;
    bool quiet = false;
    int code = 0;
    CLI::App* serveCommand = app.add_subcommand("serve", "Answer the game's sign-ins and cloud saves");
    serveCommand
        ->add_option(
            "--database", database,
            "sqlite:FILE or postgresql://[user[:password]@]host[:port]/dbname (libpq's PG* variables "
            "and ~/.pgpass apply)")
        ->capture_default_str();
    serveCommand->add_option("--listen", listen, "Address and port, as ADDR:PORT ([::1]:8787 for IPv6)")
        ->capture_default_str();
    serveCommand->add_option("--tls-cert", cert, "PEM certificate: serve HTTPS")->check(CLI::ExistingFile);
    serveCommand->add_option("--tls-key", key, "PEM private key of the certificate")
        ->check(CLI::ExistingFile);
    serveCommand->add_flag("--quiet", quiet, "No line per request on standard error");
    // Runs during parsing, so `code` is already set when the macro below is done.
    serveCommand->callback([&] { code = serve(database, listen, cert, key, quiet); });
    // On a parse error, --help or --version this macro returns from main with CLI11's own exit
    // code, and the last line is not reached.
    CLI11_PARSE(app, argc, argv);
    return code;
}
