#include "hosts/desktop/WindowPlacement.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/Log.h"

namespace pawvilla {

WindowPlacement defaultPlacement(const ScreenArea& usable) {
    WindowPlacement p;
    int h = 960;
    if (usable.height > 0) h = std::min(h, usable.height * 9 / 10);
    h = std::max(h, kMinWindowHeight);
    p.height = h;
    p.width = std::max(kMinWindowWidth, h * 9 / 16);
    p.x = usable.x + (usable.width - p.width) / 2;
    p.y = usable.y + (usable.height - p.height) / 2;
    return p;
}

WindowPlacement sanitizePlacement(WindowPlacement p, const std::vector<ScreenArea>& screens) {
    p.width = std::max(p.width, kMinWindowWidth);
    p.height = std::max(p.height, kMinWindowHeight);
    if (screens.empty()) return p;
    // The screen holding the top-middle of the window, where the title bar is grabbed.
    const int gx = p.x + p.width / 2, gy = p.y + 8;
    const ScreenArea* on = nullptr;
    for (const auto& s : screens)
        if (gx >= s.x && gx < s.x + s.width && gy >= s.y && gy < s.y + s.height) on = &s;
    const ScreenArea& s = on ? *on : screens.front();
    p.width = std::min(p.width, std::max(kMinWindowWidth, s.width));
    p.height = std::min(p.height, std::max(kMinWindowHeight, s.height));
    if (!on) {
        p.x = s.x + (s.width - p.width) / 2;
        p.y = s.y + (s.height - p.height) / 2;
    }
    return p;
}

std::optional<WindowPlacement> loadPlacement(const std::string& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        WindowPlacement p;
        p.x = j.at("x").get<int>();
        p.y = j.at("y").get<int>();
        p.width = j.at("width").get<int>();
        p.height = j.at("height").get<int>();
        p.maximized = j.value("maximized", false);
        if (p.width <= 0 || p.height <= 0) return std::nullopt;
        return p;
    } catch (const std::exception& e) {
        log::warning("window placement ignored (" + file + "): " + e.what());
        return std::nullopt;
    }
}

bool savePlacement(const std::string& file, const WindowPlacement& p) {
    nlohmann::json j{
        {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"maximized", p.maximized}};
    const std::string tmp = file + ".part";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        out << j.dump(2) << '\n';
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (!ec) return true;
    std::filesystem::remove(tmp, ec);
    return false;
}

}  // namespace pawvilla
