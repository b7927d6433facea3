#include "platform/remote/HttpRemoteSettings.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <exception>

#include "base/Log.h"
#include "platform/remote/SettingsDocument.h"

namespace pawvilla {
namespace {

// `prefix` must be in lower case, since only the characters of `s` are folded.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= s.size()) return false;
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A URL fit for a log line: the query may carry an access key, so it is left out.
std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

bool splitHttpUrl(const std::string& url, std::string& schemeHostPort, std::string& pathAndQuery) {
    size_t schemeLength = 0;
    if (startsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else if (startsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else {
        return false;
    }
    // The host ends at the first of these, so a query may follow it without a slash.
    const size_t pathStart = url.find_first_of("/?#", schemeLength);
    const std::string authority = url.substr(
        schemeLength, pathStart == std::string::npos ? std::string::npos : pathStart - schemeLength);
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    schemeHostPort = url.substr(0, schemeLength) + authority;
    std::string rest = pathStart == std::string::npos ? "" : url.substr(pathStart);
    rest = rest.substr(0, rest.find('#'));
    if (rest.empty() || rest[0] != '/') rest = "/" + rest;
    pathAndQuery = rest;
    // Scheme in lower case, which is what the HTTP client looks for.
    for (size_t i = 0; i < schemeLength; ++i) {
        char& c = schemeHostPort[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return true;
}

struct HttpRemoteSettings::Flight {
    std::mutex mutex;
    std::condition_variable changed;
    bool ownerAlive = true;     // false once the service is dropped
    bool ownerWaiting = false;  // the dropping service still waits for this fetch to end
    bool cancelled = false;
    bool timedOut = false;  // the deadline passed and the connection was cut
    bool finished = false;
    // The client while its request runs; cutting it off is done under its own lock, which the
    // service never takes, so dropping the service never waits for a connection attempt.
    std::mutex clientMutex;
    httplib::Client* client = nullptr;
};

namespace {

struct Outcome {
    bool ok = false;
    std::string why;
    SettingsDocument document;
};

Outcome failed(std::string why) {
    Outcome o;
    o.why = std::move(why);
    return o;
}

Outcome request(const std::string& url, const HttpRemoteSettings::Options& options,
                HttpRemoteSettings::Flight& flight) {
    std::string host, path;
    if (!splitHttpUrl(url, host, path)) return failed("not an http or https address");

    httplib::Client client(host);
    if (!client.is_valid()) return failed("not a usable address");
    auto seconds = [](std::chrono::milliseconds ms) { return time_t(ms.count() / 1000); };
    auto micros = [](std::chrono::milliseconds ms) { return time_t((ms.count() % 1000) * 1000); };
    const auto connect = std::min(options.connectTimeout, options.totalTimeout);
    const auto read = std::min(options.readTimeout, options.totalTimeout);
    client.set_connection_timeout(seconds(connect), micros(connect));
    client.set_read_timeout(seconds(read), micros(read));
    client.set_write_timeout(seconds(read), micros(read));
    client.set_follow_location(true);
    client.enable_server_certificate_verification(true);
    {
        std::lock_guard lock(flight.clientMutex);
        flight.client = &client;
    }
    struct Unregister {
        HttpRemoteSettings::Flight& flight;
        ~Unregister() {
            std::lock_guard lock(flight.clientMutex);
            flight.client = nullptr;
        }
    } unregister{flight};

    const auto deadline = std::chrono::steady_clock::now() + options.totalTimeout;
    auto cancelled = [&flight] {
        std::lock_guard lock(flight.mutex);
        return flight.cancelled;
    };
    auto late = [&] {
        std::lock_guard lock(flight.mutex);
        return flight.timedOut || std::chrono::steady_clock::now() > deadline;
    };
    std::string body;
    bool tooLarge = false;
    auto result = client.Get(path, httplib::Headers{{"Accept", "application/json"}},
                             [&](const char* data, size_t length) {
                                 if (cancelled() || late()) return false;
                                 if (body.size() + length > options.maxBytes) {
                                     tooLarge = true;
                                     return false;
                                 }
                                 body.append(data, length);
                                 return true;
                             });
    if (cancelled()) return failed("cancelled");
    if (late())
        return failed("no complete answer within " + std::to_string(options.totalTimeout.count()) + " ms");
    if (tooLarge) return failed("the answer is larger than " + std::to_string(options.maxBytes) + " bytes");
    if (!result) return failed(httplib::to_string(result.error()));
    if (result->status < 200 || result->status > 299)
        return failed("HTTP status " + std::to_string(result->status));

    Outcome o;
    o.document = readSettingsDocument(body);
    if (!o.document.ok) return failed("the answer is " + o.document.error);
    o.ok = true;
    return o;
}

}  // namespace

HttpRemoteSettings::HttpRemoteSettings(std::string url) : HttpRemoteSettings(std::move(url), Options{}) {}

HttpRemoteSettings::HttpRemoteSettings(std::string url, Options options)
    : url_(std::move(url)), options_(options) {}

HttpRemoteSettings::~HttpRemoteSettings() {
    std::lock_guard workerLock(workerMutex_);
    if (!worker_.joinable()) return;
    const std::shared_ptr<Flight> flight = flight_;
    bool ended = false;
    {
        std::unique_lock lock(flight->mutex);
        flight->ownerAlive = false;
        flight->cancelled = true;
        flight->changed.notify_all();
        // The completion itself may drop the last owner of this object, on the worker: the
        // fetch has ended then.
        if (worker_.get_id() != std::this_thread::get_id()) {
            flight->ownerWaiting = true;
            ended = flight->changed.wait_for(lock, options_.cancelWait, [&] { return flight->finished; });
            flight->ownerWaiting = false;
        }
    }
    // A fetch still stuck in a connection attempt ends on its own, touching only its flight.
    if (ended) {
        worker_.join();
    } else {
        worker_.detach();
    }
}

void HttpRemoteSettings::fetch(std::function<void(FetchStatus)> done) {
    std::lock_guard lock(workerMutex_);
    // One request at a time; a second fetch waits for the first to end (its deadline bounds it).
    if (worker_.joinable()) worker_.join();
    beginFetch();
    auto flight = std::make_shared<Flight>();
    flight_ = flight;
    worker_ = std::thread([this, flight, url = url_, options = options_, done = std::move(done)] {
        // Cuts the connection at the deadline, or at once when the fetch is cancelled, whatever
        // the request is waiting for.
        std::thread watchdog([flight, until = std::chrono::steady_clock::now() + options.totalTimeout] {
            std::unique_lock lock(flight->mutex);
            flight->changed.wait_until(lock, until, [&] { return flight->finished || flight->cancelled; });
            if (!flight->finished && !flight->cancelled) flight->timedOut = true;
            // A cut that comes before the request has its connection changes nothing: cut again
            // until the request gives up.
            while (!flight->finished) {
                lock.unlock();
                {
                    std::lock_guard client(flight->clientMutex);
                    if (flight->client) flight->client->stop();
                }
                lock.lock();
                flight->changed.wait_for(lock, std::chrono::milliseconds(20),
                                         [&] { return flight->finished; });
            }
        });
        Outcome outcome;
        try {
            outcome = request(url, options, *flight);
        } catch (const std::exception& e) {
            outcome = failed(e.what());
        }
        FetchStatus status = FetchStatus::Failure;
        bool tell = false;
        {
            std::lock_guard lock(flight->mutex);
            flight->finished = true;
            flight->changed.notify_all();
            // The service is still there (its destructor takes this lock first) or waits for us.
            if (flight->ownerAlive) {
                if (outcome.ok) {
                    for (const auto& key : outcome.document.skipped)
                        log::warning("Remote settings: \"" + key +
                                     "\" is not a text, number or boolean; left out");
                    log::info("Fetched " + std::to_string(outcome.document.values.size()) +
                              " remote settings from " + withoutQuery(url));
                    status = fetchSucceeded(std::move(outcome.document.values));
                } else {
                    log::warning("Remote settings fetch from " + withoutQuery(url) + " failed (" +
                                 outcome.why + "); nothing was activated");
                    status = fetchFailed();
                }
            } else if (outcome.ok || outcome.why != "cancelled") {
                log::info("Remote settings fetch from " + withoutQuery(url) +
                          " ended after it was cancelled");
            }
            tell = flight->ownerAlive || flight->ownerWaiting;
        }
        watchdog.join();
        if (!done || !tell) return;
        try {
            done(status);
        } catch (const std::exception& e) {
            log::error(std::string("Remote settings completion failed: ") + e.what());
        }
    });
}

}  // namespace pawvilla
