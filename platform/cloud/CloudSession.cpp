/*
 * Keeps the sign-in tokens for one cloud service in a JSON file, with optional entries for an
 * account and an anonymous user. Reading treats a missing, unparsable or other server's file as
 * one without entries. Writing fills a new file beside the old one and renames it into place, so a
 * failed write leaves the old session as it was.
 */
#include "platform/cloud/CloudSession.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pawvilla {
namespace {

using nlohmann::json;

std::optional<CloudSessionEntry> entry(const json& j, const char* key) {
    if (!j.contains(key) || !j[key].is_object()) return std::nullopt;
    const json& e = j[key];
    // The types are checked first because converting a json value of another type to a string
    // throws.
    if (!e.contains("user_id") || !e["user_id"].is_string() || !e.contains("token") ||
        !e["token"].is_string())
        return std::nullopt;
    return CloudSessionEntry{e["user_id"], e["token"]};
}

}  // namespace

CloudSessionFile readCloudSession(const std::string& path, const std::string& server) {
    CloudSessionFile out;
    out.server = server;
    std::ifstream in(path);
    if (!in) return out;
    std::stringstream text;
    text << in.rdbuf();
    const json j = json::parse(text.str(), nullptr, false);
    // Tokens are handed back only for the server they were stored with; otherwise the result names
    // the asked server and has no entries.
    if (!j.is_object() || !j.contains("server") || j["server"] != server) return out;
    out.account = entry(j, "account");
    out.anonymous = entry(j, "anonymous");
    return out;
}

bool writeCloudSession(const std::string& path, const CloudSessionFile& session) {
    json j{{"server", session.server}};
    if (session.account)
        j["account"] = {{"user_id", session.account->userId}, {"token", session.account->token}};
    if (session.anonymous)
        j["anonymous"] = {{"user_id", session.anonymous->userId}, {"token", session.anonymous->token}};
    const std::string text = j.dump(2) + "\n";
    const std::string temp = path + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // An older file of wider mode keeps its mode through O_TRUNC: narrow it first.
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t written = 0;
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            ok = false;
        else
            written += size_t(n);
    }
    // The data must reach the disk before the rename. `ok` stands last so that fsync and close run
    // even after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

}  // namespace pawvilla
