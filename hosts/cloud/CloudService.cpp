/*
 * Serves players' saves over HTTP or HTTPS, with storage behind it. A sign-in passes the attempt
 * limits, then gets a random-looking session token whose hash alone goes to storage; later
 * requests send the token back, and its hash finds the user. Reads and writes go through
 * authorise, then documentOf, which ties the path to that user, and only then reach the document.
 * Writes carry the version they replace, so a stale copy is refused instead of overwriting a newer
 * save. start binds on the caller's thread and serves on another, and stop joins that thread
 * before the server is destroyed.
 */
#include "hosts/cloud/CloudService.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace pawvilla::cloud {
namespace {

using nlohmann::json;

constexpr char kSavesFolder[] = "users_saves";
// Levels of nesting allowed in a save: 64 arrays or objects inside each other pass, the 65th is
// refused.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxSegment = 128;

// Whole seconds since the epoch, the unit that session lengths and attempt windows are added to or
// compared in.
std::int64_t systemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Answers may hold a session token or the state of a save, so no cache on the way may keep them.
void answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content(body.dump() + "\n", "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& why) {
    answer(res, status, json{{"error", why}});
}

// Accepts any JSON text nested no deeper than kMaxDepth, without building it.
class DepthCheck : public json::json_sax_t {
public:
    // Scalars and keys add no nesting, so they just let the parser go on. Returning false from a
    // callback ends the parse and makes sax_parse return false.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(json::number_integer_t) override { return true; }
    bool number_unsigned(json::number_unsigned_t) override { return true; }
    bool number_float(json::number_float_t, const std::string&) override { return true; }
    bool string(std::string&) override { return true; }
    bool binary(json::binary_t&) override { return true; }
    // Counts before comparing: with depth_ at 63 the new level makes 64 and passes, at 64 it makes
    // 65 and the parse ends there.
    bool start_object(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool key(std::string&) override { return true; }
    // The comma operator steps back out of the level and then returns true, so siblings don't add
    // up: [[],[]] is two levels deep, not three.
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_ <= kMaxDepth; }
    bool end_array() override { return --depth_, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    size_t depth_ = 0;
};

// The last argument asks for the whole text to be one JSON value: text left over after it, as in
// "{} x", fails. This matters because read pastes the stored text into its own answer.
bool validJson(const std::string& text) {
    DepthCheck check;
    return json::sax_parse(text, &check, json::input_format_t::json, true);
}

// Letters are compared by range, not with isalnum, so the locale has no say. Dots are refused, so
// ".." can't be a segment, and so is an empty segment.
bool validSegment(const std::string& s) {
    if (s.empty() || s.size() > kMaxSegment) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-'))
            return false;
    return true;
}

// Keeps empty pieces so that validSegment can refuse them: "a//b" gives "a", "", "b", a trailing
// slash gives a last empty piece, and "" gives one empty piece.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        out.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

// "17", "\"17\"" or W/"17": the version a conditional write expects; none when unreadable.
std::optional<std::int64_t> parseIfMatch(std::string value) {
    // W/"17" loses its W/ here and its quotes below, leaving 17. A lone quote mark is too short to
    // be unquoted and fails the digit check.
    if (value.rfind("W/", 0) == 0) value = value.substr(2);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // Eighteen digits at most: the largest, 999999999999999999, is below the 64-bit limit of about
    // 9.2 * 10^18, so the sum below can't overflow.
    if (value.empty() || value.size() > 18) return std::nullopt;
    std::int64_t n = 0;
    for (char c : value) {
        // Digits only, which also refuses signs, "*" and lists of versions.
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The packaged cpp-httplib listens with a queue of 5 connections, so a burst of players' requests
// would have their connections dropped and retried a second later. Linux lets the queue of a
// listening socket grow by listening again: find ours among the process's sockets.
void widenListenQueue(int port) {
    // Each entry is named after an open descriptor. If the folder can't be opened, the server just
    // keeps its shorter queue.
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return;
    while (dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        // Skips the standard streams, and with them "." and "..", which atoi turns into 0.
        if (fd <= 2) continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        // Fails on descriptors that aren't sockets and gives 0 for connected ones, so only
        // listening sockets get past.
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        // The port is stored in network byte order and sits in a different structure for IPv4 and
        // IPv6. Other families give -1, which matches no bound port.
        const int bound =
            address.ss_family == AF_INET    ? ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port)
            : address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                                            : -1;
        if (bound == port) ::listen(fd, SOMAXCONN);
    }
    closedir(fds);
}

}  // namespace

struct CloudService::Impl {
    std::shared_ptr<CloudStorage> storage;
    ServiceOptions options;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = -1;
    bool tls = false;

    // A clock given in the options replaces the system's, and sessions and attempt windows then
    // follow it.
    std::int64_t now() const { return options.now ? options.now() : systemNow(); }

    // The user of the request's bearer token, or none (the answer is then already set).
    std::optional<std::string> authorise(const httplib::Request& req, httplib::Response& res) {
        const std::string header = req.get_header_value("Authorization");
        const std::string prefix = "Bearer ";
        // A header of just "Bearer " counts as no token, so an empty string is never hashed and
        // looked up.
        if (header.rfind(prefix, 0) != 0 || header.size() == prefix.size()) {
            res.set_header("WWW-Authenticate", "Bearer");
            refuse(res, 401, "sign in first: no session token was sent");
            return std::nullopt;
        }
        const std::string hash = hashToken(header.substr(prefix.size()));
        // One reading of the clock serves both the lookup and the renewal. With sessionSeconds at
        // 1000, a session with 600 seconds left is not written; with 499 left it is moved to 1000
        // seconds from now.
        const std::int64_t t = now();
        auto session = storage->findSession(hash, t);
        if (!session) {
            res.set_header("WWW-Authenticate", "Bearer error=\"invalid_token\"");
            refuse(res, 401, "the session is unknown or has expired: sign in again");
            return std::nullopt;
        }
        // A session in use stays alive; it is written only once half its time has gone.
        if (session->expiresAt - t < options.sessionSeconds / 2)
            storage->extendSession(hash, t + options.sessionSeconds);
        return session->userId;
    }

    // False (with the answer set) when too many sign-ins came under `key` in this window.
    bool withinLimit(const std::string& key, int limit, httplib::Response& res) {
        // Asking counts: the attempt is recorded by the same call that checks it, so call this
        // once per key and sign-in. A count equal to the limit still passes.
        if (storage->countAttempt(key, now(), options.attemptWindowSeconds) <= limit) return true;
        res.set_header("Retry-After", std::to_string(options.attemptWindowSeconds));
        refuse(res, 429, "too many sign-in attempts: try again later");
        return false;
    }

    void startSession(const std::string& userId, httplib::Response& res, bool created) {
        const std::int64_t t = now();
        // Expired sessions are cleared at each sign-in, so no separate timer is needed here.
        storage->removeExpiredSessions(t);
        const std::string token = newToken();
        // Storage gets the hash and the client gets the token itself, in this answer only. The
        // expiry sent below uses the same t, so both sides hold the same time.
        storage->addSession(hashToken(token), userId, t + options.sessionSeconds);
        answer(res, 200,
               json{{"user_id", userId},
                    {"save_id", saveOwnerSegment(userId)},
                    {"token", token},
                    {"expires_at", t + options.sessionSeconds},
                    {"created", created}});
    }

    // Makes a new user on every call, so the limit goes by address: there is no name to count
    // under.
    void signInAnonymously(const httplib::Request& req, httplib::Response& res) {
        if (!withinLimit("address:" + req.remote_addr, options.attemptsPerAddress, res)) return;
        startSession(newUserId(), res, true);
    }

    void signInWithAccount(const httplib::Request& req, httplib::Response& res) {
        // With exceptions turned off, bad JSON gives a discarded value, which is not an object and
        // so ends in the 400 below. The contains checks must come before body["name"], because
        // indexing a const object with a missing key is undefined.
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("name") || !body["name"].is_string() ||
            !body.contains("password") || !body["password"].is_string())
            return refuse(res, 400, "send {\"name\": ..., \"password\": ...}");
        std::string why;
        const auto name = normaliseAccountName(body["name"].get<std::string>(), &why);
        if (!name) return refuse(res, 400, why);
        const std::string password = body["password"].get<std::string>();
        if (!acceptablePassword(password, &why)) return refuse(res, 400, why);
        // Malformed requests were turned away above and use up no attempts. The address is counted
        // first, so a request refused there adds nothing to the account's count, and both come
        // before the password hashing.
        if (!withinLimit("address:" + req.remote_addr, options.attemptsPerAddress, res)) return;
        if (!withinLimit("account:" + *name, options.attemptsPerAccount, res)) return;

        bool created = false;
        auto account = storage->findAccount(*name);
        if (!account) {
            StoredAccount fresh{newUserId(), hashPassword(password, options.passwordCost)};
            // Two first sign-ins with one name can both find no account. The one whose
            // createAccount fails reads the other's account, and as created stays false, its
            // password is then checked against that account like any later sign-in.
            if (storage->createAccount(*name, fresh, now())) {
                account = fresh;
                created = true;
            } else {
                account = storage->findAccount(*name);  // another service made it meanwhile
                if (!account) return refuse(res, 503, "the account could not be created: try again");
            }
        }
        if (!created && !verifyPassword(account->passwordHash, password))
            return refuse(res, 401, "wrong account name or password");
        startSession(account->userId, res, created);
    }

    // The storage key of the request's document when the user may reach it; none with the
    // answer set otherwise.
    std::optional<std::string> documentOf(const httplib::Request& req, httplib::Response& res,
                                          const std::string& userId) {
        // The part of the address after /v1/data/, as caught by the route's pattern.
        const std::string raw = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
        const auto segments = splitPath(raw);
        for (const auto& s : segments)
            if (!validSegment(s)) {
                refuse(res, 400, "a path is made of segments of A-Z, a-z, 0-9, '_' and '-'");
                return std::nullopt;
            }
        // The same answer whether or not the other user exists.
        if (segments.size() != 2 || segments[0] != kSavesFolder || segments[1] != saveOwnerSegment(userId)) {
            refuse(res, 403,
                   "a session may reach only its own save, users_saves/" + saveOwnerSegment(userId));
            return std::nullopt;
        }
        // Can serve as the key unchanged, since by now it is exactly users_saves/ and the user's
        // own segment.
        return raw;
    }

    void read(const httplib::Request& req, httplib::Response& res) {
        const auto user = authorise(req, res);
        if (!user) return;
        const auto path = documentOf(req, res, *user);
        if (!path) return;
        // A document without text is answered as "value":null below, not as a 404, and its version
        // still goes out for the first write to name.
        const StoredDocument doc = storage->readDocument(*path);
        res.status = 200;
        res.set_header("Cache-Control", "no-store");
        res.set_header("ETag", "\"" + std::to_string(doc.version) + "\"");
        // The stored text was checked when it was written; it goes out as it came in.
        res.set_content(
            "{\"version\":" + std::to_string(doc.version) + ",\"value\":" + doc.json.value_or("null") + "}\n",
            "application/json");
    }

    void write(const httplib::Request& req, httplib::Response& res) {
        const auto user = authorise(req, res);
        if (!user) return;
        const auto path = documentOf(req, res, *user);
        if (!path) return;
        // A write without a version is refused instead of being taken as "overwrite whatever is
        // there".
        if (!req.has_header("If-Match"))
            return refuse(res, 428,
                          "a write names the version it replaces in If-Match (\"0\" for a new save)");
        const auto expected = parseIfMatch(req.get_header_value("If-Match"));
        if (!expected) return refuse(res, 400, "If-Match holds a version number");
        if (!validJson(req.body))
            return refuse(res, 400, "the body is not a JSON value (at most 64 levels deep)");
        // Storage compares the version, not this method. If two devices both read version 3 and
        // both write with If-Match 3, the one that comes second gets no version back and is
        // answered 412.
        const auto version = storage->writeDocument(*path, req.body, *expected);
        if (!version) {
            // Here now is the current document and hides the clock method of that name. Its
            // version goes out in the ETag.
            const StoredDocument now = storage->readDocument(*path);
            res.set_header("ETag", "\"" + std::to_string(now.version) + "\"");
            return refuse(res, 412, "the save changed since it was read: read it again, merge and write");
        }
        res.set_header("ETag", "\"" + std::to_string(*version) + "\"");
        answer(res, 200, json{{"version", *version}});
    }
};

CloudService::CloudService(std::shared_ptr<CloudStorage> storage, ServiceOptions options)
    : impl_(std::make_unique<Impl>()) {
    impl_->storage = std::move(storage);
    impl_->options = std::move(options);
}

// A thread still joinable when destroyed would end the program, so it is stopped and joined first.
CloudService::~CloudService() {
    stop();
}

bool CloudService::start(const std::string& host, int port, std::string* why) {
    // Ends an earlier run first, so start can be called again. It also sets the port to -1, which
    // stays so if this start fails.
    stop();
    Impl& s = *impl_;
    // Either option alone asks for TLS, so a forgotten key or certificate is an error and not a
    // quiet fall back to plain HTTP.
    const bool wantTls = !s.options.tlsCertFile.empty() || !s.options.tlsKeyFile.empty();
    if (wantTls) {
        if (s.options.tlsCertFile.empty() || s.options.tlsKeyFile.empty()) {
            if (why) *why = "TLS needs both --tls-cert and --tls-key";
            return false;
        }
        auto tls =
            std::make_unique<httplib::SSLServer>(s.options.tlsCertFile.c_str(), s.options.tlsKeyFile.c_str());
        if (!tls->is_valid()) {
            if (why) *why = "the TLS certificate or key cannot be read (PEM files expected)";
            return false;
        }
        s.server = std::move(tls);
    } else {
        s.server = std::make_unique<httplib::Server>();
    }
    s.tls = wantTls;
    httplib::Server& server = *s.server;
    // Copied because the lambda is kept by the server and called later, when listening begins. The
    // server takes ownership of the pool it returns.
    const size_t threads = s.options.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_payload_max_length(s.options.maxBodyBytes);
    server.set_read_timeout(5);
    server.set_write_timeout(5);
    server.set_keep_alive_timeout(5);

    // The handlers hold a plain pointer. It stays good because Impl lives on the heap and the
    // server is gone before Impl is.
    Impl* impl = impl_.get();
    server.Get("/v1/health", [](const httplib::Request&, httplib::Response& res) {
        answer(res, 200, json{{"status", "ok"}});
    });
    server.Post("/v1/signin/anonymous", [impl](const httplib::Request& req, httplib::Response& res) {
        impl->signInAnonymously(req, res);
    });
    server.Post("/v1/signin/account", [impl](const httplib::Request& req, httplib::Response& res) {
        impl->signInWithAccount(req, res);
    });
    server.Get("/v1/session", [impl](const httplib::Request& req, httplib::Response& res) {
        if (auto user = impl->authorise(req, res))
            answer(res, 200, json{{"user_id", *user}, {"save_id", saveOwnerSegment(*user)}});
    });
    server.Get(R"(/v1/data/(.*))",
               [impl](const httplib::Request& req, httplib::Response& res) { impl->read(req, res); });
    server.Put(R"(/v1/data/(.*))",
               [impl](const httplib::Request& req, httplib::Response& res) { impl->write(req, res); });
    // Exceptions from handlers, such as a failing storage call, end here. The details go to the
    // log, while the client gets a fixed text.
    server.set_exception_handler(
        [impl](const httplib::Request&, httplib::Response& res, std::exception_ptr e) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            if (impl->options.log) impl->options.log("error: " + what);
            refuse(res, 503, "the service cannot reach its database: try again later");
        });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Runs for error statuses, including those set by refuse. Those already have a body and
        // are kept; only the library's own errors, such as an unknown route or a body over the
        // limit, get a text here.
        if (!res.body.empty()) return;
        const char* why = res.status == 413   ? "the body is larger than the service takes"
                          : res.status == 404 ? "no such endpoint"
                                              : "the request was refused";
        refuse(res, res.status, why);
    });
    if (s.options.log) {
        auto log = s.options.log;
        server.set_logger([log](const httplib::Request& req, const httplib::Response& res) {
            log(req.method + " " + req.path + " " + std::to_string(res.status) + " " + req.remote_addr);
        });
    }

    // Port 0 lets the system choose a free one, which port() then reports. Binding happens here
    // and not on the thread, so that a failure can be returned to the caller.
    if (port == 0) {
        port = server.bind_to_any_port(host);
        if (port < 0) {
            if (why) *why = "cannot listen on " + host;
            return false;
        }
    } else if (!server.bind_to_port(host, port)) {
        if (why)
            *why =
                "cannot listen on " + host + ":" + std::to_string(port) + " (in use, or not an address here)";
        return false;
    }
    s.port = port;
    // Must follow the bind, as it looks for a socket already listening on this port.
    widenListenQueue(port);
    s.thread = std::thread([&server] { server.listen_after_bind(); });
    return true;
}

void CloudService::stop() {
    Impl& s = *impl_;
    if (s.server) s.server->stop();
    // The thread uses the server by reference, so it has to end before the reset below. Without a
    // server or thread these steps do nothing, so stop can be repeated.
    if (s.thread.joinable()) s.thread.join();
    s.server.reset();
    s.port = -1;
}

int CloudService::port() const {
    return impl_->port;
}

bool CloudService::tls() const {
    return impl_->tls;
}

}  // namespace pawvilla::cloud
