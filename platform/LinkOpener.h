#pragma once
#include <filesystem>
#include <string>

namespace pawvilla {

// Opens a web link in the system browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const std::string& url) = 0;
    // Shows a file of the game's own (a shared photo) with the desktop's viewer for it. False
    // where the system has no way to.
    virtual bool openFile(const std::filesystem::path& /*file*/) { return false; }
};

// A file:// link to an absolute path, with every byte a link may not carry as such (spaces,
// non-ASCII, '%', '?', '#') written as %XX.
inline std::string fileUrlOf(const std::string& absolutePath) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : absolutePath) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

}  // namespace pawvilla
