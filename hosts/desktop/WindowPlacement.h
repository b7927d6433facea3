#pragma once
// The window's size and position between runs, in a small JSON file of its own in the data
// folder (not in the save: erasing progress should not move the window).
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool maximized = false;
};

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// Portrait, like a phone: the default is as tall as fits comfortably in `usable`, 9:16.
WindowPlacement defaultPlacement(const ScreenArea& usable);

// The stored placement made safe to use: a window smaller than kMinWidth x kMinHeight is grown,
// one larger than the screen it is on is shrunk, and one whose title bar would be off every
// screen is put back in the middle of the first.
WindowPlacement sanitizePlacement(WindowPlacement p, const std::vector<ScreenArea>& screens);

inline constexpr int kMinWindowWidth = 270;
inline constexpr int kMinWindowHeight = 480;

std::optional<WindowPlacement> loadPlacement(const std::string& file);
// Written through a temporary file; false when it could not be written.
bool savePlacement(const std::string& file, const WindowPlacement& p);

}  // namespace pawvilla
