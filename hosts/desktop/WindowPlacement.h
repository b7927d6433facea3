#pragma once
// The window's size and position between runs, in a small JSON file of its own in the state
// folder (not in the save: erasing progress should not move the window).
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

// In the desktop's pixels. The position is the top-left corner of the window manager's frame:
// that is what a new window is placed by, so the window comes back exactly where it was (the
// corner of the picture inside would move it by the frame's border and title bar every start).
// The size is the picture's, without the frame. A maximised window keeps here the size and
// place it goes back to when it is un-maximised.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool maximized = false;
    float scale = 1;  // the desktop's scale it was stored at (see DisplayScale.h)
};

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

inline constexpr int kMinWindowWidth = 270;
inline constexpr int kMinWindowHeight = 480;

struct WindowSize {
    int width = 0, height = 0;
};
// kMinWindowWidth x kMinWindowHeight points in pixels at the desktop's scale.
WindowSize minimumWindowSize(float scale);

// Portrait, like a phone: the default is 540 x 960 points, 9:16, smaller when that does not fit
// comfortably in `usable`.
WindowPlacement defaultPlacement(const ScreenArea& usable, float scale = 1);

// The stored placement made safe to use at the desktop's present scale: stored at another
// scale, its size is changed in proportion (the place stays); a window smaller than the minimum
// size is grown, one larger than the screen it is on is shrunk, and one whose title bar would be
// off every screen is put back in the middle of the first.
WindowPlacement sanitizePlacement(WindowPlacement p, const std::vector<ScreenArea>& screens, float scale = 1);

std::optional<WindowPlacement> loadPlacement(const std::string& file);
// Written through a temporary file; false when it could not be written.
bool savePlacement(const std::string& file, const WindowPlacement& p);

}  // namespace pawvilla
