// `pawvilla-cli cloud [--server URL] [--session FILE] signin|get|put`: talks to the game's cloud
// service for support and tests. The password is read from standard input, never taken from the
// command line (where other users and the shell's history would see it).
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "hosts/cli/Commands.h"
#include "platform/cloud/CloudHttp.h"
#include "platform/cloud/CloudSession.h"
#include "platform/real/DataFolder.h"

namespace pawvilla {
namespace {

using nlohmann::json;

// Runs the `cloud` subcommands: each callback makes one HTTP exchange, or two for a put without
// --if-match. Parsing fills one CloudOptions, and every command first builds its HTTP client from
// it, so a malformed server URL ends it before anything is sent. Signing in writes a token to the
// session file; get and put read it back for the same server, so a sign-in has to come before
// them. Failures are thrown as CommandFailure, with exit code 2 for a bad URL, a bad path or an
// empty password and 1 otherwise.
struct CloudOptions {
    std::string server = "http://127.0.0.1:8787";
    std::string session;
    std::string caFile;
    bool anonymous = false;
    std::string account;
    std::string path;
    std::string file;
    std::string ifMatch;
};

// Only the default location has its folder created here; a path given with --session is returned
// as it stands.
std::string sessionPath(const CloudOptions& o) {
    if (!o.session.empty()) return o.session;
    ensureFolder(stateFolderPath());
    return stateFolderPath() + "/cloud-cli-session.json";
}

CloudHttp http(const CloudOptions& o) {
    if (auto why = CloudHttp::checkUrl(o.server)) throw CommandFailure("--server: " + *why, 2);
    return CloudHttp(o.server, o.caFile);
}

// Status 0 means that no HTTP answer arrived, so only the error text is shown; a 404 during a get
// reads "get: the service answered 404: ...". It never returns, and callers rely on that: they go
// on to parse the reply as a success.
[[noreturn]] void refused(const std::string& what, const CloudHttpReply& r) {
    if (r.status == 0) throw CommandFailure(what + ": " + r.error);
    throw CommandFailure(what + ": the service answered " + std::to_string(r.status) + ": " + r.error);
}

std::string readPassword() {
    // On a terminal the password is not echoed; from a pipe it is the first line.
    const bool terminal = isatty(STDIN_FILENO);
    termios before{};
    if (terminal) {
        std::cerr << "Password: " << std::flush;
        tcgetattr(STDIN_FILENO, &before);
        termios quiet = before;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards unread input, so keys typed before the prompt do not become part
        // of the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        // The old settings come back before the empty check below can throw; otherwise the user's
        // shell would be left without echo.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
        std::cerr << "\n";
    }
    // A line piped from a file with CRLF endings keeps its '\r' after getline, which would make it
    // a different password.
    if (!password.empty() && password.back() == '\r') password.pop_back();
    if (password.empty()) throw CommandFailure("no password on standard input", 2);
    return password;
}

void signIn(const CloudOptions& o) {
    const CloudHttp service = http(o);
    const std::string file = sessionPath(o);
    CloudSessionFile session = readCloudSession(file, service.baseUrl());
    CloudHttpReply r;
    if (o.anonymous) {
        r = service.post("/v1/signin/anonymous", "{}");
    } else {
        // The prompt appears only here, once the URL has passed its check and the session file has
        // been read, and never for an anonymous sign-in.
        std::string body = json{{"name", o.account}, {"password", readPassword()}}.dump();
        r = service.post("/v1/signin/account", body);
        std::fill(body.begin(), body.end(), '\0');
    }
    if (r.status != 200) refused("sign-in", r);
    // With exceptions turned off, a malformed body gives a discarded value, which is not an object
    // and so fails the same check as a wrong shape.
    const json answer = json::parse(r.body, nullptr, false);
    if (!answer.is_object() || !answer.contains("token") || !answer["token"].is_string() ||
        !answer.contains("user_id") || !answer["user_id"].is_string())
        throw CommandFailure("sign-in: the service sent an answer that is not a session");
    // Converting a JSON value to a string throws when it holds another type, so the is_string
    // checks above have to stay ahead of this line.
    const CloudSessionEntry entry{answer["user_id"], answer["token"]};
    (o.anonymous ? session.anonymous : session.account) = entry;
    // The anonymous user is only used while no account is signed in.
    if (o.anonymous) session.account.reset();
    if (!writeCloudSession(file, session)) throw CommandFailure("cannot keep the session in " + file);
    std::cout << "Signed in " << (o.anonymous ? "anonymously" : "as " + o.account)
              << (answer.value("created", false) && !o.anonymous ? " (a new account)" : "") << ": user "
              << entry.userId << ", save users_saves/" << answer.value("save_id", std::string()) << "\n";
}

// The token to send and the caller's own save path.
std::pair<std::string, std::string> signedIn(const CloudOptions& o, const CloudHttp& service) {
    const std::string file = sessionPath(o);
    const CloudSessionFile session = readCloudSession(file, service.baseUrl());
    // An account wins over an anonymous user when the file holds both.
    const auto& entry = session.account ? session.account : session.anonymous;
    if (!entry)
        throw CommandFailure("not signed in to " + service.baseUrl() +
                             ": run `pawvilla-cli cloud signin` first");
    // The path is built from the user id: user "42" gets "users_saves/Pawvilla_42". It has the
    // two-segment form that dataPath splits.
    return {entry->token, "users_saves/Pawvilla_" + entry->userId};
}

std::string dataPath(const std::string& path) {
    std::vector<std::string> segments;
    std::stringstream in(path);
    // "a/b" gives two segments and so does "a/b/", since getline yields nothing after a final '/'.
    // A leading or doubled '/' does give an empty segment, which is passed on to cloudDataPath.
    for (std::string s; std::getline(in, s, '/');) segments.push_back(s);
    auto target = cloudDataPath(segments);
    if (!target)
        throw CommandFailure(
            "\"" + path + "\": a path is segments of A-Z, a-z, 0-9, '_' and '-' split by '/'", 2);
    return *target;
}

void get(const CloudOptions& o) {
    const CloudHttp service = http(o);
    const auto [token, own] = signedIn(o, service);
    const CloudHttpReply r = service.get(dataPath(o.path.empty() ? own : o.path), token);
    if (r.status != 200) refused("get", r);
    const json answer = json::parse(r.body, nullptr, false);
    if (!answer.is_object() || !answer.contains("value"))
        throw CommandFailure("get: the service sent no stored value");
    // The version goes to stderr so that stdout carries the JSON alone and can be redirected to a
    // file for a later put.
    std::cerr << "version " << answer.value("version", 0) << "\n";
    std::cout << answer["value"].dump(2) << "\n";
}

void put(const CloudOptions& o) {
    const CloudHttp service = http(o);
    const auto [token, own] = signedIn(o, service);
    std::ifstream in(o.file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw CommandFailure("cannot read " + o.file);
    const std::string target = dataPath(o.path);
    std::string version = o.ifMatch;
    if (version.empty()) {
        // Replaces whatever is stored now; --if-match makes it conditional on an older read.
        const CloudHttpReply now = service.get(target, token);
        if (now.status != 200) refused("put", now);
        // The version just read becomes the condition of the write, so a change stored between the
        // two requests no longer matches it. A reply without an etag counts as version 0.
        version = now.etag.empty() ? "0" : now.etag;
    }
    // Version 7 may be given as 7 or "7"; both are sent with the quotes. front() needs a non-empty
    // string, which the block above ensures.
    if (version.front() != '"') version = "\"" + version + "\"";
    const CloudHttpReply r = service.put(target, text.str(), token, version);
    if (r.status != 200) refused("put", r);
    std::cout << "Written: " << o.path << " version "
              << json::parse(r.body, nullptr, false).value("version", 0) << "\n";
}

}  // namespace

void addCloudCommands(CLI::App& app) {
    // The options are bound by reference to this object's fields, and the callbacks' copies of the
    // pointer keep it alive after this function returns.
    auto o = std::make_shared<CloudOptions>();
    CLI::App* cloud = app.add_subcommand("cloud", "Sign in to the cloud service and read or write saves");
    cloud->require_subcommand(1);
    cloud->add_option("--server", o->server, "The service: https://HOST[:PORT], or http:// on this machine")
        ->capture_default_str();
    cloud->add_option("--session", o->session,
                      "Where the session is kept (default: $XDG_STATE_HOME/pawvilla/cloud-cli-session.json)");
    cloud->add_option("--ca-cert", o->caFile, "PEM certificates to trust beyond the system's")
        ->check(CLI::ExistingFile);

    CLI::App* signin = cloud->add_subcommand("signin", "Sign in; the password comes from standard input");
    auto* anon = signin->add_flag("--anonymous", o->anonymous, "A new anonymous user");
    auto* account = signin->add_option("--account", o->account, "The account name (made on its first use)");
    anon->excludes(account);
    signin->callback([o] {
        // excludes() only forbids giving both; giving neither has to be caught here.
        if (!o->anonymous && o->account.empty()) throw CLI::RequiredError("--anonymous or --account NAME");
        signIn(*o);
    });

    CLI::App* getCommand = cloud->add_subcommand("get", "Print the value at PATH (default: your own save)");
    getCommand->add_option("PATH", o->path, "users_saves/<save id>");
    getCommand->callback([o] { get(*o); });

    CLI::App* putCommand = cloud->add_subcommand("put", "Write FILE's JSON at PATH");
    putCommand->add_option("PATH", o->path, "users_saves/<save id>")->required();
    putCommand->add_option("FILE", o->file, "A JSON file")->required()->check(CLI::ExistingFile);
    putCommand->add_option("--if-match", o->ifMatch, "Only over this version (default: the one stored now)");
    putCommand->callback([o] { put(*o); });
}

}  // namespace pawvilla
