#pragma once
// Sharing on a Linux desktop: there is no share sheet, so the picture is copied into the player's
// pictures folder (`xdg-user-dir PICTURES`, else $HOME/Pictures) under "Pawvilla", with a name
// of its own so earlier shares stay, and shown with the desktop's viewer through the link opener.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/LinkOpener.h"
#include "platform/Share.h"
#include "platform/real/CommandRunner.h"

namespace pawvilla {

class DesktopShare : public Share {
public:
    // `stamp` names the copy ("2027-01-02-10-15-00"); the runner asks xdg-user-dir.
    DesktopShare(std::shared_ptr<LinkOpener> links, std::shared_ptr<CommandRunner> runner,
                 std::function<std::string()> stamp);

    bool shareFile(const std::filesystem::path& file, const std::string& title, const std::string& subject,
                   const std::string& text) override;

    // The folder the copies go to: "<pictures>/Pawvilla".
    std::filesystem::path targetFolder() const;
    // Where the last share put its copy (empty before the first).
    const std::filesystem::path& lastCopy() const { return lastCopy_; }

private:
    std::shared_ptr<LinkOpener> links_;
    std::shared_ptr<CommandRunner> runner_;
    std::function<std::string()> stamp_;
    std::filesystem::path lastCopy_;
};

}  // namespace pawvilla
