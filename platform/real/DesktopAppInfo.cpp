/*
 * Keeps the count of starts in a small file and derives the language from the locale variables.
 * Constructing DesktopAppInfo only reads the count; recordStart raises it and writes it back.
 */
#include "platform/real/DesktopAppInfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Log.h"

namespace pawvilla {
namespace {

// Missing file: 0. A file that holds no count is reported and counted from 0 again.
int64_t readCount(const std::string& path) {
    std::ifstream in(path);
    if (!in) return 0;
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole text must be one number of 0 or more: "12" and a line break gives 12, while "12a",
    // "-3", an empty file or a number too big for 64 bits gives 0.
    if (ec != std::errc() || end != s.data() + s.size() || n < 0) {
        log::warning("the start count in " + path + " cannot be read; counting again from 0");
        return 0;
    }
    return n;
}

// Written beside and then renamed over the old file, so a crash leaves the old count or the new.
bool writeCount(const std::string& path, int64_t n) {
    // The temporary file sits in the same folder because rename replaces a file in one step only
    // within one file system.
    const std::string temp = path + ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string text = std::to_string(n) + "\n";
    // The data is forced to disk before the rename, so the final name does not come to point at
    // text not yet written. A short write counts as a failure.
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0;
    // close stands first so that the descriptor is released even when writing failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string languageFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" stops at the dot with one letter, and "POSIX" has five, so neither passes as a
    // language code.
    if (code.size() < 2 || code.size() > 3) return "en";  // also "C" and "POSIX"
    return code;
}

std::string systemLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable set decides even when it names no language: LC_ALL=C with
        // LANG=ru_RU.UTF-8 gives "en".
        if (value && *value) return languageFromLocale(value);
    }
    return "en";
}

DesktopAppInfo::DesktopAppInfo(std::string dataFolder, std::string version)
    : version_(std::move(version)), dataFolder_(dataFolder), countFile_(dataFolder + "/launches") {
    sessions_ = readCount(countFile_);
}

void DesktopAppInfo::recordStart() {
    // With 4 in the file, sessionCount gives 4 before this call and 5 after, even if the write
    // then fails.
    sessions_ = readCount(countFile_) + 1;
    if (!writeCount(countFile_, sessions_))
        log::warning("cannot write the start count to " + countFile_ + "; it will repeat next time");
}

}  // namespace pawvilla
