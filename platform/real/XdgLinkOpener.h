#pragma once
// Opens web and mail links with the desktop's own handler (xdg-open). The link is handed over as a
// single argument, never through a shell, and only http, https and mailto links are accepted,
// plus file links to the game's own bundled pages (HTML files in `pagesFolder`).
#include <string>

#include "platform/LinkOpener.h"

namespace pawvilla {

class XdgLinkOpener : public LinkOpener {
public:
    // `program` is looked up on PATH.
    explicit XdgLinkOpener(std::string program = "xdg-open", std::string pagesFolder = "")
        : program_(std::move(program)), pagesFolder_(std::move(pagesFolder)) {}
    bool open(const std::string& url) override;
    // Only an existing picture file (".png") of an absolute path: what the game itself made.
    bool openFile(const std::filesystem::path& file) override;

    // `pagesFolder` (absolute; empty: none) is where bundled pages may be opened from.
    static bool isAllowedLink(const std::string& url, const std::string& pagesFolder = "");

private:
    bool spawn(const std::string& argument);
    std::string program_;
    std::string pagesFolder_;
};

}  // namespace pawvilla
