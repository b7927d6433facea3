/*
 * Works out the desktop's scale on X11 from two text sources, the GDK_SCALE variable and the X
 * resources. Only currentDesktopScale touches the environment and the display; desktopScale and
 * xftDpi work on the strings they are given.
 */
#include "hosts/desktop/DisplayScale.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#ifdef PAWVILLA_HAVE_XLIB
#include <X11/Xlib.h>
#endif

namespace pawvilla {

namespace {

// A whole string read as a positive number; nothing for "", "2x", "-1", "nan".
std::optional<float> positiveNumber(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const char* begin = s.c_str() + first;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\r') ++end;
    // Anything left after the number and its trailing blanks refuses the whole string, so "2x"
    // fails at the x. The finite check is needed because strtod also reads "inf" and "nan".
    if (*end != '\0' || !std::isfinite(v) || v <= 0) return std::nullopt;
    return float(v);
}

float clampScale(float s) {
    return std::clamp(s, kMinDisplayScale, kMaxDisplayScale);
}

// The X resources of the display SDL opened (the RESOURCE_MANAGER property xrdb sets).
std::string displayResources() {
#ifdef PAWVILLA_HAVE_XLIB
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    const char* text = XResourceManagerString(display);
    // Copied before the display is closed, since the text belongs to the connection; it is null
    // when no resources are set.
    std::string out = text ? text : "";
    XCloseDisplay(display);
    return out;
#else
    return {};
#endif
}

}  // namespace

std::optional<float> xftDpi(const std::string& xResources) {
    std::istringstream in(xResources);
    std::string line;
    std::optional<float> found;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        name.erase(0, name.find_first_not_of(" \t"));
        name.erase(name.find_last_not_of(" \t") + 1);
        // The last one counts, as with xrdb -merge.
        if (name == "Xft.dpi")
            if (auto v = positiveNumber(line.substr(colon + 1))) found = v;
    }
    return found;
}

float desktopScale(const char* gdkScale, const std::string& xResources) {
    if (gdkScale)
        if (auto s = positiveNumber(gdkScale)) return clampScale(*s);
    // 192 gives 2 and 144 gives 1.5, while 72 gives 0.75, which is raised to 1.
    if (auto dpi = xftDpi(xResources)) return clampScale(*dpi / 96.0f);
    return 1.0f;
}

float currentDesktopScale() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11") return 1.0f;
    return desktopScale(std::getenv("GDK_SCALE"), displayResources());
}

}  // namespace pawvilla
