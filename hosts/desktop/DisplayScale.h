#pragma once
// How many pixels one point of the window takes on this desktop. X11 itself knows no scale: a
// HiDPI desktop says it through GDK_SCALE (set for the session, as GTK reads it) or the font
// resolution in the X resources (`Xft.dpi: 192` is twice the usual 96). On Wayland SDL gets the
// scale from the compositor and hands us a drawable of full pixel size by itself.
#include <optional>
#include <string>

namespace pawvilla {

inline constexpr float kMinDisplayScale = 1.0f;
inline constexpr float kMaxDisplayScale = 4.0f;

// The `Xft.dpi` value in the text of the X resources (as `xrdb -query` prints them), if any.
std::optional<float> xftDpi(const std::string& xResources);

// GDK_SCALE when it is a number (whole or not), else Xft.dpi / 96, else 1; always between
// kMinDisplayScale and kMaxDisplayScale. `gdkScale` may be null (unset).
float desktopScale(const char* gdkScale, const std::string& xResources);

// The scale of the desktop the window opens on: from the environment and the X resources of
// the display SDL is using. 1 on drivers that scale by themselves (Wayland) or have no screen.
float currentDesktopScale();

}  // namespace pawvilla
