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

}  // namespace pawvilla
