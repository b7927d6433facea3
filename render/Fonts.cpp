#include "render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "base/Log.h"
#include "render/TextLayout.h"

namespace pawvilla {

namespace {

std::string findFile(const std::vector<std::string>& folders, const std::string& name) {
    for (const auto& f : folders) {
        std::error_code ec;
        auto p = std::filesystem::path(f) / name;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// The face of a collection whose family is `family`, else face 0.
FontFace faceOf(const std::string& file, const std::string& family) {
    FontFace face{file, 0, {}};
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), 16, 0);
    if (!f) return face;
    long count = TTF_FontFaces(f);
    const char* name = TTF_FontFaceFamilyName(f);
    face.family = name ? name : "";
    TTF_CloseFont(f);
    for (long i = 0; i < count && !family.empty() && face.family != family; ++i) {
        TTF_Font* g = TTF_OpenFontIndex(file.c_str(), 16, i);
        if (!g) continue;
        const char* n = TTF_FontFaceFamilyName(g);
        if (n && family == n) {
            face.index = i;
            face.family = n;
        }
        TTF_CloseFont(g);
    }
    return face;
}

}  // namespace

Fonts::Fonts(std::vector<std::string> extraFolders) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            log::error(std::string("text cannot be drawn: ") + TTF_GetError());
            return;
        }
        ttfStarted_ = true;
    }
    std::vector<std::string> noto = extraFolders, dejavu = extraFolders;
    for (const char* f :
         {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/noto", "/usr/local/share/fonts"})
        noto.push_back(f);
    for (const char* f : {"/usr/share/fonts/truetype/dejavu", "/usr/local/share/fonts"}) dejavu.push_back(f);

    std::string cjk = findFile(noto, "NotoSansCJK-Regular.ttc");
    std::string cjkBold = findFile(noto, "NotoSansCJK-Bold.ttc");
    std::string dv = findFile(dejavu, "DejaVuSans.ttf");
    std::string dvBold = findFile(dejavu, "DejaVuSans-Bold.ttf");

    auto add = [](std::vector<FontFace>& list, const std::string& file, const std::string& family) {
        if (!file.empty()) list.push_back(faceOf(file, family));
    };
    add(regular_, cjk, "Noto Sans CJK JP");
    add(regular_, dv, "");
    add(bold_, cjkBold.empty() ? cjk : cjkBold, "Noto Sans CJK JP");
    add(bold_, dvBold.empty() ? dv : dvBold, "");
    if (regular_.empty())
        log::error("no font found for the game's texts (install fonts-noto-cjk or fonts-dejavu-core)");
}

Fonts::~Fonts() {
    for (auto& [key, f] : open_) TTF_CloseFont(f);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

const std::vector<FontFace>& Fonts::faces(const std::string& /*language*/, bool bold) const {
    // The collection's Japanese face also carries Latin and Cyrillic, so EN, RU and JP share one
    // list; a text with characters the first face lacks is set in the next face that has them.
    return bold ? bold_ : regular_;
}

TTF_Font* Fonts::font(const FontFace& face, int pixelSize) {
    auto key = std::make_tuple(face.file, face.index, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (open_.size() > 48) {
        // Sizes change rarely; a full table means an animation is scaling a text. Start over.
        for (auto& [k, f] : open_) TTF_CloseFont(f);
        open_.clear();
    }
    TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!f) {
        log::warning("font cannot be opened: " + face.file + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    open_[key] = f;
    return f;
}

size_t Fonts::pickFace(const std::string& language, bool bold, const std::string& text, int pixelSize) {
    const auto& list = faces(language, bold);
    if (list.size() < 2) return 0;
    auto cps = decodeUtf8(text);
    for (size_t i = 0; i < list.size(); ++i) {
        TTF_Font* f = font(list[i], pixelSize);
        if (!f) continue;
        bool all = true;
        for (char32_t c : cps)
            if (c > ' ' && !TTF_GlyphIsProvided32(f, Uint32(c))) {
                all = false;
                break;
            }
        if (all) return i;
    }
    return 0;
}

}  // namespace pawvilla
