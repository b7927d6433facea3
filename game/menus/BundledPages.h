#pragma once
// The game's own short pages (terms of use, privacy, about the game), shipped with the assets in
// every language, so they open without a network. A served setting may still name a web page.
#include <string>

namespace pawvilla {

// `served` when it is a web address (http or https); otherwise the bundled page `page`
// ("terms", "privacy", "about") in the language shown, as a file link. Anything else a setting
// names (a file, a script) is never opened: the bundled page is.
std::string pageLink(const std::string& served, const std::string& page);

// Where the rating prompt and the share text send a player: the platform's served share link
// when it is a web address, else the bundled "about the game" page (there is no store on the
// desktop).
std::string storeLink();

}  // namespace pawvilla
