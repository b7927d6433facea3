/*
 * Keeps a window's place and size usable from one run to the next. loadPlacement checks little
 * more than the form of what it reads; sanitizePlacement then fits it to the present scale and
 * screens, while defaultPlacement computes one from scratch. Both measure against
 * minimumWindowSize, which wins even over a screen smaller than it. savePlacement writes the same
 * fields that loadPlacement reads.
 */
#include "hosts/desktop/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "hosts/desktop/DisplayScale.h"

namespace pawvilla {

namespace {

// Rounds to the nearest pixel, halves away from zero: 270 at 1.25 is 337.5 and becomes 338.
int scaled(int points, float scale) {
    return int(std::lround(double(points) * double(scale)));
}

}  // namespace

WindowSize minimumWindowSize(float scale) {
    return {scaled(kMinWindowWidth, scale), scaled(kMinWindowHeight, scale)};
}

WindowPlacement defaultPlacement(const ScreenArea& usable, float scale) {
    WindowPlacement p;
    p.scale = scale;
    const WindowSize least = minimumWindowSize(scale);
    int h = scaled(960, scale);
    if (usable.height > 0) h = std::min(h, usable.height * 9 / 10);
    // The minimum is applied last, so it beats the nine-tenths cap. For 768 usable pixels at scale
    // 1 the cap gives 691, and the width becomes 388.
    h = std::max(h, least.height);
    p.height = h;
    p.width = std::max(least.width, h * 9 / 16);
    p.x = usable.x + (usable.width - p.width) / 2;
    p.y = usable.y + (usable.height - p.height) / 2;
    return p;
}

WindowPlacement sanitizePlacement(WindowPlacement p, const std::vector<ScreenArea>& screens, float scale) {
    // The tolerance keeps tiny float differences from counting as a new scale. Going from 1 to 2,
    // 540 x 960 becomes 1080 x 1920.
    if (p.scale > 0 && std::fabs(p.scale - scale) > 1e-3f) {
        const float k = scale / p.scale;
        p.width = scaled(p.width, k);
        p.height = scaled(p.height, k);
    }
    p.scale = scale;
    const WindowSize least = minimumWindowSize(scale);
    p.width = std::max(p.width, least.width);
    p.height = std::max(p.height, least.height);
    if (screens.empty()) return p;
    // The screen holding the top-middle of the frame, where the title bar is grabbed.
    const int gx = p.x + p.width / 2, gy = p.y + 8;
    const ScreenArea* on = nullptr;
    // There is no break, so the last match wins where screens overlap.
    for (const auto& s : screens)
        if (gx >= s.x && gx < s.x + s.width && gy >= s.y && gy < s.y + s.height) on = &s;
    const ScreenArea& s = on ? *on : screens.front();
    p.width = std::min(p.width, std::max(least.width, s.width));
    p.height = std::min(p.height, std::max(least.height, s.height));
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
        // Files written before the scale was kept were written at scale 1.
        p.scale = j.value("scale", 1.0f);
        if (p.width <= 0 || p.height <= 0) return std::nullopt;
        // Negated so that a NaN would fall back to 1 as well.
        if (!(p.scale >= kMinDisplayScale && p.scale <= kMaxDisplayScale)) p.scale = 1;
        return p;
    } catch (const std::exception& e) {
        log::warning("window placement ignored (" + file + "): " + e.what());
        return std::nullopt;
    }
}

bool savePlacement(const std::string& file, const WindowPlacement& p) {
    nlohmann::json j{
        {"x", p.x},        {"y", p.y}, {"width", p.width}, {"height", p.height}, {"maximized", p.maximized},
        {"scale", p.scale}};
    const std::string tmp = file + ".part";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        out << j.dump(2) << '\n';
        if (!out) return false;
    }
    std::error_code ec;
    // The stream is closed by now, and the rename swaps the new file in whole; until then the old
    // placement stays untouched.
    std::filesystem::rename(tmp, file, ec);
    if (!ec) return true;
    std::filesystem::remove(tmp, ec);
    return false;
}

}  // namespace pawvilla
