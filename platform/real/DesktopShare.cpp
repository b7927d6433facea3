/*
 * Sharing a photo is a chain of steps that may stop early: find the target folder, make it, pick a
 * free name, copy, then ask the link opener to show the copy. A failure before or during the copy
 * is logged and returns false; after that the share counts as done whatever the viewer does.
 * Filesystem calls report through an error code rather than by throwing.
 */
#include "platform/real/DesktopShare.h"

#include <cstdlib>
#include <system_error>

#include "base/Log.h"

namespace fs = std::filesystem;

namespace pawvilla {

DesktopShare::DesktopShare(std::shared_ptr<LinkOpener> links, std::shared_ptr<CommandRunner> runner,
                           std::function<std::string()> stamp)
    : links_(std::move(links)), runner_(std::move(runner)), stamp_(std::move(stamp)) {}

fs::path DesktopShare::targetFolder() const {
    const char* homeVar = std::getenv("HOME");
    const std::string home = homeVar ? homeVar : "";
    std::string pictures;
    if (runner_) {
        CommandResult r = runner_->run({"xdg-user-dir", "PICTURES"});
        if (r.exitCode == 0) {
            pictures = r.output;
            // The command ends its answer with a line break, which would otherwise become part of
            // the folder's name.
            while (!pictures.empty() && (pictures.back() == '\n' || pictures.back() == '\r'))
                pictures.pop_back();
        }
    }
    // Unconfigured, xdg-user-dir answers the home folder itself: the pictures belong below it.
    if (pictures.empty() || pictures.front() != '/' || fs::path(pictures) == fs::path(home))
        pictures = home.empty() ? std::string() : home + "/Pictures";
    // An empty path tells shareFile there is nowhere to copy to. Without HOME an absolute answer
    // from xdg-user-dir still works, so this needs both to fail.
    if (pictures.empty()) return {};
    return fs::path(pictures) / "Pawvilla";
}

bool DesktopShare::shareFile(const fs::path& file, const std::string&, const std::string&,
                             const std::string&) {
    const fs::path folder = targetFolder();
    if (folder.empty()) {
        log::warning("cannot share the photo: no home folder to put it in (HOME is not set)");
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        log::warning("cannot share the photo: " + folder.string() + " cannot be made: " + ec.message());
        return false;
    }
    const std::string stamp = stamp_ ? stamp_() : "photo";
    fs::path target = folder / ("Pawvilla_" + stamp + ".png");
    // The stamp counts whole seconds, so two shares within one second collide: the first is
    // Pawvilla_2027-01-02-10-15-00.png, the second gets _2 before the extension. The search ends
    // at _999, and the copy below then replaces that file if it exists.
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n)
        target = folder / ("Pawvilla_" + stamp + "_" + std::to_string(n) + ".png");
    fs::copy_file(file, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        log::warning("cannot share the photo: " + file.string() + " cannot be copied to " + target.string() +
                     ": " + ec.message());
        return false;
    }
    // Set after a successful copy, so a failed share leaves the earlier path in place.
    lastCopy_ = target;
    log::info("photo shared to " + target.string());
    // The copy is there even when no viewer opens it.
    if (links_ && !links_->openFile(target)) log::info("no picture viewer opened " + target.string());
    return true;
}

}  // namespace pawvilla
