/*
 * Chooses where a page opens from: a served web address is returned unchanged, anything else
 * becomes a file link to a bundled page, in English when the shown language has none.
 */
#include "game/menus/BundledPages.h"

#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "game/data/CloudSettings.h"
#include "platform/LinkOpener.h"
#include "platform/Platform.h"

namespace pawvilla {
namespace {

bool isWebAddress(const std::string& link) {
    for (const char* scheme : {"https://", "http://"}) {
        const std::string s = scheme;
        if (link.size() > s.size() && link.compare(0, s.size(), s) == 0) return true;
    }
    return false;
}

}  // namespace

std::string pageLink(const std::string& served, const std::string& page) {
    if (isWebAddress(served)) return served;
    namespace fs = std::filesystem;
    fs::path root = "assets";
    if (Engine* e = Engine::instance(); e && !e->resources().root().empty()) root = e->resources().root();
    // With an error code, a failed file check does not throw and simply leads to the English page.
    std::error_code ec;
    const fs::path folder = fs::absolute(root / "Pages", ec).lexically_normal();
    const std::string language = platform().localization ? platform().localization->language() : "EN";
    fs::path file = folder / (page + "_" + language + ".html");
    if (!fs::exists(file, ec)) file = folder / (page + "_EN.html");
    return fileUrlOf(file.string());
}

std::string storeLink() {
    return pageLink(CloudSettings::getShareText(), "about");
}

}  // namespace pawvilla
