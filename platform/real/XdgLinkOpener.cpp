#include "platform/real/XdgLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <thread>

#include "base/Log.h"

extern char** environ;

namespace pawvilla {
namespace {

bool startsWithNoCase(const std::string& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

namespace {

// A file link to an HTML page directly inside the bundled pages' folder, nothing else.
bool isBundledPage(const std::string& url, const std::string& pagesFolder) {
    if (pagesFolder.empty() || pagesFolder.front() != '/') return false;
    std::string folder = fileUrlOf(pagesFolder);
    if (folder.back() != '/') folder += '/';
    if (url.size() <= folder.size() || url.compare(0, folder.size(), folder) != 0) return false;
    const std::string name = url.substr(folder.size());
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
    if (name.size() < 6 || name.compare(name.size() - 5, 5, ".html") != 0) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace

bool XdgLinkOpener::isAllowedLink(const std::string& url, const std::string& pagesFolder) {
    if (isBundledPage(url, pagesFolder)) return true;
    size_t rest = 0;
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (startsWithNoCase(url, scheme)) rest = std::strlen(scheme);
    if (rest == 0 || rest == url.size()) return false;
    // Spaces and control characters have no place in a link; a newline could smuggle a second line
    // into whatever reads it.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool XdgLinkOpener::open(const std::string& url) {
    if (!isAllowedLink(url, pagesFolder_)) {
        log::warning("refused to open a link that is not http, https, mailto or one of the game's pages");
        return false;
    }
    return spawn(url);
}

bool XdgLinkOpener::openFile(const std::filesystem::path& file) {
    std::error_code ec;
    // A picture and nothing else: a script or a desktop entry handed here would run.
    if (!file.is_absolute() || file.extension() != ".png" || !std::filesystem::is_regular_file(file, ec)) {
        log::warning("refused to open " + file.string() + ": only the game's own pictures are shown");
        return false;
    }
    return spawn(file.string());
}

bool XdgLinkOpener::spawn(const std::string& url) {
    std::string program = program_;
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log::warning("cannot start " + program_ + ": " + std::strerror(rc));
        return false;
    }
    // Reaped in the background so the frame never waits for the browser.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace pawvilla
