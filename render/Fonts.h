#pragma once
// The fonts the game's texts are set in, from the system's Debian font packages: Noto Sans CJK
// (its Japanese face also covers Latin and Cyrillic) first, DejaVu Sans when Noto is missing or
// lacks a character. Opened font sizes are kept for reuse.
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace pawvilla {

struct FontFace {
    std::string file;
    long index = 0;  // face inside a collection (.ttc)
    std::string family;
};

class Fonts {
public:
    // Looks for the faces in the usual Debian places; `extraFolders` are searched first.
    explicit Fonts(std::vector<std::string> extraFolders = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Faces to try for a language ("EN", "RU", "JP"), best first. Empty when no font was found.
    const std::vector<FontFace>& faces(const std::string& language, bool bold) const;
    bool empty() const { return regular_.empty(); }

    // The face (index into faces()) that has every character of `text`, or the first one.
    size_t pickFace(const std::string& language, bool bold, const std::string& text, int pixelSize);

    // An open font of that face at that pixel size (kept), or null.
    TTF_Font* font(const FontFace& face, int pixelSize);

private:
    std::vector<FontFace> regular_;
    std::vector<FontFace> bold_;
    std::map<std::tuple<std::string, long, int>, TTF_Font*> open_;
    bool ttfStarted_ = false;
};

}  // namespace pawvilla
