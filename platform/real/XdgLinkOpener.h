#pragma once
// Opens web and mail links with the desktop's own handler (xdg-open). The link is handed over as a
// single argument, never through a shell, and only http, https and mailto links are accepted.
#include <string>

#include "platform/LinkOpener.h"

namespace pawvilla {

class XdgLinkOpener : public LinkOpener {
public:
    // `program` is looked up on PATH.
    explicit XdgLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool open(const std::string& url) override;
    // Only an existing picture file (".png") of an absolute path: what the game itself made.
    bool openFile(const std::filesystem::path& file) override;

    static bool isAllowedLink(const std::string& url);

private:
    bool spawn(const std::string& argument);
    std::string program_;
};

}  // namespace pawvilla
