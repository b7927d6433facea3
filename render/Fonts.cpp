/*
 * Finds the font files, builds the regular and bold face lists from them, and hands out open fonts
 * set to a wanted size. The constructor fills both lists once; after that pickFace() chooses a
 * face for a text and font() opens or resizes it. All open fonts live in one map keyed by file and
 * face index, which both lists share, so a size set through one list also holds for the other.
 */
#include "render/Fonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "base/Log.h"
#include "render/TextLayout.h"

namespace pawvilla {

namespace {

// The first folder holding the file wins. The error_code overload keeps a missing or unreadable
// folder from throwing; an empty string means not found.
std::string findFile(const std::vector<std::string>& folders, const std::string& name) {
    for (const auto& f : folders) {
        std::error_code ec;
        auto p = std::filesystem::path(f) / name;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

// The face of a collection whose family is `family`, else face 0. The face found stays open in
// `kept` (at size 16), so the collection is not opened again for the texts.
FontFace faceOf(const std::string& file, const std::string& family, TTF_Font** kept) {
    // This default is also the answer for a file that cannot be opened, so such a face still
    // enters the list and font() tries it again later.
    FontFace face{file, 0, {}};
    *kept = nullptr;
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), 16, 0);
    if (!f) return face;
    long count = TTF_FontFaces(f);
    const char* name = TTF_FontFaceFamilyName(f);
    face.family = name ? name : "";
    if (family.empty() || face.family == family) {
        *kept = f;
        return face;
    }
    // Face 0 is not the family wanted, so it is closed here. If no other face matches, `kept`
    // stays null and font() reopens face 0 when it is needed.
    TTF_CloseFont(f);
    for (long i = 1; i < count; ++i) {
        TTF_Font* g = TTF_OpenFontIndex(file.c_str(), 16, i);
        if (!g) continue;
        const char* n = TTF_FontFaceFamilyName(g);
        if (n && family == n) {
            face.index = i;
            face.family = n;
            *kept = g;
            return face;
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
            // Both lists stay empty, so empty() is true and pickFace() returns 0.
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

    auto add = [this](std::vector<FontFace>& list, const std::string& file, const std::string& family) {
        if (file.empty()) return;
        for (const auto* known : {&regular_, &bold_})
            for (const FontFace& f : *known)
                if (f.file == file) {
                    // The same file for another list (no bold face installed): one face serves both.
                    list.push_back(f);
                    // Return at once: push_back may have moved the list this loop is walking.
                    return;
                }
        TTF_Font* kept = nullptr;
        list.push_back(faceOf(file, family, &kept));
        // The size noted here must match the one faceOf() opens with, or font() would skip a
        // resize that is needed.
        if (kept) open_[{list.back().file, list.back().index}] = OpenFace{kept, 16};
    };
    // Order matters twice: earlier faces in a list are preferred, and the regular list comes first
    // so that the bold one can reuse its entries.
    add(regular_, cjk, "Noto Sans CJK JP");
    add(regular_, dv, "");
    add(bold_, cjkBold.empty() ? cjk : cjkBold, "Noto Sans CJK JP");
    add(bold_, dvBold.empty() ? dv : dvBold, "");
    if (regular_.empty())
        log::error("no font found for the game's texts (install fonts-noto-cjk or fonts-dejavu-core)");
}

// Fonts must be closed before TTF_Quit(), which is called only if this object started SDL_ttf.
Fonts::~Fonts() {
    for (auto& [key, f] : open_) TTF_CloseFont(f.font);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

const std::vector<FontFace>& Fonts::faces(const std::string& /*language*/, bool bold) const {
    // The collection's Japanese face also carries Latin and Cyrillic, so EN, RU and JP share one
    // list; a text with characters the first face lacks is set in the next face that has them.
    return bold ? bold_ : regular_;
}

// A failed open is not remembered, so the next call for that face tries, and warns, again.
TTF_Font* Fonts::font(const FontFace& face, int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    auto key = std::make_pair(face.file, face.index);
    auto it = open_.find(key);
    if (it == open_.end()) {
        TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
        if (!f) {
            log::warning("font cannot be opened: " + face.file + " (" + TTF_GetError() + ")");
            return nullptr;
        }
        it = open_.emplace(key, OpenFace{f, pixelSize}).first;
    }
    OpenFace& open = it->second;
    if (open.pixelSize != pixelSize) {
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            log::warning("font size " + std::to_string(pixelSize) + " cannot be set: " + face.file + " (" +
                         TTF_GetError() + ")");
            return nullptr;
        }
        // Noted only after the size was really set, so a failed change is tried again next time.
        open.pixelSize = pixelSize;
    }
    return open.font;
}

// One face must cover the whole text: if face 0 lacks one character and face 1 another, the result
// is 0. It is also 0 for an empty list, so check faces() before indexing. The faces tried are left
// set to `pixelSize`.
size_t Fonts::pickFace(const std::string& language, bool bold, const std::string& text, int pixelSize) {
    const auto& list = faces(language, bold);
    if (list.size() < 2) return 0;
    auto cps = decodeUtf8(text);
    for (size_t i = 0; i < list.size(); ++i) {
        TTF_Font* f = font(list[i], pixelSize);
        if (!f) continue;
        bool all = true;
        // Spaces and control characters such as line breaks are not looked up, as a font without
        // glyphs for them can still serve the text.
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
