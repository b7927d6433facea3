/*
 * Sends requests to the cloud service through httplib and turns each outcome into a
 * CloudHttpReply. post(), get() and put() hand a lambda to withClient(), which checks the address,
 * builds a client for that one call, runs the lambda and passes the result to reply(). A refused
 * address and a transport failure both come back as status 0 with the reason in `error`.
 * cloudDataPath() only builds a path and needs no connection.
 */
#include "platform/cloud/CloudHttp.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace pawvilla {
namespace {

struct Parsed {
    std::string scheme, host;
    int port = 0;
};

std::optional<Parsed> parseUrl(const std::string& url) {
    Parsed p;
    const size_t sep = url.find("://");
    if (sep == std::string::npos) return std::nullopt;
    p.scheme = url.substr(0, sep);
    std::string rest = url.substr(sep + 3);
    if (const size_t slash = rest.find('/'); slash != std::string::npos) {
        if (rest.find_first_not_of('/', slash) != std::string::npos) return std::nullopt;  // no path below
        rest = rest.substr(0, slash);
    }
    size_t colon = rest.rfind(':');
    // An IPv6 address has colons of its own, so here the port can only follow the closing bracket.
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string::npos) return std::nullopt;
        p.host = rest.substr(1, close - 1);
        colon = close + 1 < rest.size() && rest[close + 1] == ':' ? close + 1 : std::string::npos;
    } else {
        p.host = rest.substr(0, colon);
    }
    if (colon != std::string::npos) {
        try {
            size_t used = 0;
            p.port = std::stoi(rest.substr(colon + 1), &used);
            // stoi stops at the first character it cannot use: "80x" uses 2 of 3 and is refused.
            // An empty or huge number throws and is refused below.
            if (used != rest.size() - colon - 1 || p.port <= 0 || p.port > 65535) return std::nullopt;
        } catch (...) {
            return std::nullopt;
        }
    } else {
        p.port = p.scheme == "https" ? 443 : 80;
    }
    if (p.host.empty()) return std::nullopt;
    return p;
}

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

CloudHttpReply reply(const httplib::Result& r) {
    CloudHttpReply out;
    if (!r) {
        out.error = "no answer from the cloud service (" + httplib::to_string(r.error()) + ")";
        return out;
    }
    out.status = r->status;
    out.body = r->body;
    out.etag = r->get_header_value("ETag");
    if (out.status >= 400) {
        // With exceptions off, a body that isn't JSON parses to a discarded value, which is no
        // object, so an HTML error page ends up with the status text.
        const auto body = nlohmann::json::parse(r->body, nullptr, false);
        if (body.is_object() && body.contains("error") && body["error"].is_string())
            out.error = body["error"].get<std::string>();
        else
            out.error = "the cloud service answered " + std::to_string(out.status);
    }
    return out;
}

}  // namespace

CloudHttp::CloudHttp(std::string baseUrl, std::string caFile)
    : baseUrl_(std::move(baseUrl)), caFile_(std::move(caFile)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

std::optional<std::string> CloudHttp::checkUrl(const std::string& baseUrl) {
    const auto p = parseUrl(baseUrl);
    if (!p || (p->scheme != "http" && p->scheme != "https"))
        return "\"" + baseUrl +
               "\" is not a service address such as https://cloud.example.org or http://127.0.0.1:8787";
    if (p->scheme == "http" && !isLoopback(p->host))
        return "plain http is only for this machine (127.0.0.1, ::1, localhost); use https://" + p->host;
    return std::nullopt;
}

namespace {

template <class Call>
CloudHttpReply withClient(const std::string& baseUrl, const std::string& caFile, Call call) {
    // The constructor takes any address, so the check runs before every call and nothing is sent
    // to a refused one.
    if (auto why = CloudHttp::checkUrl(baseUrl)) return CloudHttpReply{0, "", *why, ""};
    httplib::Client client(baseUrl);
    // In seconds. The calls block, so these bound how long a silent service can hold the calling
    // thread at each wait.
    client.set_connection_timeout(3);
    client.set_read_timeout(5);
    client.set_write_timeout(5);
    client.enable_server_certificate_verification(true);
    if (!caFile.empty()) client.set_ca_cert_path(caFile.c_str());
    return reply(call(client));
}

httplib::Headers headers(const std::string& token) {
    httplib::Headers h;
    if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
    return h;
}

}  // namespace

CloudHttpReply CloudHttp::post(const std::string& path, const std::string& body,
                               const std::string& token) const {
    return withClient(baseUrl_, caFile_, [&](httplib::Client& c) {
        return c.Post(path.c_str(), headers(token), body, "application/json");
    });
}

CloudHttpReply CloudHttp::get(const std::string& path, const std::string& token) const {
    return withClient(baseUrl_, caFile_,
                      [&](httplib::Client& c) { return c.Get(path.c_str(), headers(token)); });
}

CloudHttpReply CloudHttp::put(const std::string& path, const std::string& body, const std::string& token,
                              const std::string& ifMatch) const {
    return withClient(baseUrl_, caFile_, [&](httplib::Client& c) {
        httplib::Headers h = headers(token);
        // Lets the service refuse the write when the data's current ETag is no longer this one.
        h.emplace("If-Match", ifMatch);
        return c.Put(path.c_str(), h, body, "application/json");
    });
}

// One bad segment voids the whole path. The allowed characters include no slash, dot or percent
// sign, so a segment can neither add a level nor need escaping.
std::optional<std::string> cloudDataPath(const std::vector<std::string>& segments) {
    if (segments.empty()) return std::nullopt;
    std::string out = "/v1/data";
    for (const auto& s : segments) {
        if (s.empty() || s.size() > 128) return std::nullopt;
        for (char c : s)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-'))
                return std::nullopt;
        out += "/" + s;
    }
    return out;
}

}  // namespace pawvilla
