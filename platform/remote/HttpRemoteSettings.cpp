/*
 * fetch() starts a worker thread that downloads the document, parses it and leaves the values in
 * the base class for a later activate(). Every failure passes through fail(), which logs it and
 * records the failed status before `done` hears of it. workerMutex_ guards the thread handle,
 * while the atomic stopping_ flag is how the destructor tells a running transfer to give up.
 */
#include "platform/remote/HttpRemoteSettings.h"

#include <httplib.h>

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

HttpRemoteSettings::HttpRemoteSettings(std::string url) : HttpRemoteSettings(std::move(url), Options{}) {}

HttpRemoteSettings::HttpRemoteSettings(std::string url, Options options)
    : url_(std::move(url)), options_(options) {}

HttpRemoteSettings::~HttpRemoteSettings() {
    // Set before taking the lock, because fetch() may hold it while joining an earlier worker,
    // which this flag helps to end.
    stopping_ = true;
    std::lock_guard lock(workerMutex_);
    if (!worker_.joinable()) return;
    // The completion itself may drop the last owner of this object; it runs on the worker and
    // touches nothing of ours afterwards, so the worker is left to finish on its own.
    if (worker_.get_id() == std::this_thread::get_id()) {
        worker_.detach();
    } else {
        worker_.join();
    }
}

void HttpRemoteSettings::fetch(std::function<void(FetchStatus)> done) {
    std::lock_guard lock(workerMutex_);
    // One request at a time; a second fetch waits for the first to end.
    if (worker_.joinable()) worker_.join();
    // Must come before the thread starts; otherwise Pending could overwrite the result of a quick
    // worker.
    beginFetch();
    worker_ = std::thread([this, done = std::move(done)] {
        FetchStatus status = FetchStatus::Failure;
        try {
            status = fetchNow();
        } catch (const std::exception& e) {
            // An exception leaving a thread function would terminate the program, so it becomes a
            // failed fetch.
            status = fail(e.what());
        }
        if (!done) return;
        try {
            done(status);
        } catch (const std::exception& e) {
            log::error(std::string("Remote settings completion failed: ") + e.what());
        }
    });
}

FetchStatus HttpRemoteSettings::fail(const std::string& why) {
    log::warning("Remote settings fetch from " + withoutQuery(url_) + " failed (" + why +
                 "); nothing was activated");
    return fetchFailed();
}

FetchStatus HttpRemoteSettings::fetchNow() {
    std::string host, path;
    if (!splitHttpUrl(url_, host, path)) return fail("not an http or https address");

    httplib::Client client(host);
    if (!client.is_valid()) return fail("not a usable address");
    auto seconds = [](std::chrono::milliseconds ms) { return time_t(ms.count() / 1000); };
    // The client takes whole seconds plus the remaining microseconds: 3250 ms is passed as 3 and
    // 250000.
    auto micros = [](std::chrono::milliseconds ms) { return time_t((ms.count() % 1000) * 1000); };
    client.set_connection_timeout(seconds(options_.connectTimeout), micros(options_.connectTimeout));
    client.set_read_timeout(seconds(options_.readTimeout), micros(options_.readTimeout));
    client.set_write_timeout(seconds(options_.readTimeout), micros(options_.readTimeout));
    client.set_follow_location(true);
    client.enable_server_certificate_verification(true);

    // Taken before the request, so connecting and redirects use up the same allowance.
    const auto deadline = std::chrono::steady_clock::now() + options_.totalTimeout;
    std::string body;
    bool tooLarge = false, late = false;
    auto result = client.Get(path, httplib::Headers{{"Accept", "application/json"}},
                             [&](const char* data, size_t length) {
                                 // Returning false aborts the transfer. These checks run only when
                                 // data arrives; during silence the read timeout applies.
                                 if (stopping_) return false;
                                 if (std::chrono::steady_clock::now() > deadline) {
                                     late = true;
                                     return false;
                                 }
                                 // Checked before appending, so the body never grows past
                                 // maxBytes; exactly maxBytes is still accepted.
                                 if (body.size() + length > options_.maxBytes) {
                                     tooLarge = true;
                                     return false;
                                 }
                                 body.append(data, length);
                                 return true;
                             });
    // Our own reasons for aborting come first, since `result` would report them all merely as a
    // cancelled request.
    if (tooLarge) return fail("the answer is larger than " + std::to_string(options_.maxBytes) + " bytes");
    if (late)
        return fail("no complete answer within " + std::to_string(options_.totalTimeout.count()) + " ms");
    if (stopping_) return fail("cancelled");
    if (!result) return fail(httplib::to_string(result.error()));
    if (result->status < 200 || result->status > 299)
        return fail("HTTP status " + std::to_string(result->status));

    // Parsed only after a 2xx status, so an error page is never taken for settings.
    SettingsDocument doc = readSettingsDocument(body);
    if (!doc.ok) return fail("the answer is " + doc.error);
    for (const auto& key : doc.skipped) {
        log::warning("Remote settings: \"" + key + "\" is not a text, number or boolean; left out");
    }
    log::info("Fetched " + std::to_string(doc.values.size()) + " remote settings from " + withoutQuery(url_));
    return fetchSucceeded(std::move(doc.values));
}

}  // namespace pawvilla
