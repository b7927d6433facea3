#pragma once
// The fonts the game's texts are set in, from the system's Debian font packages: Noto Sans CJK
// (its Japanese face also covers Latin and Cyrillic) first, DejaVu Sans when Noto is missing or
// lacks a character. Each face is opened once, whatever sizes the texts ask for: a face of the
// CJK collection costs megabytes, a size only a moment to set.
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

    // The face's one open font, set to that pixel size, or null. The size holds until the next
    // call for the same face.
    TTF_Font* font(const FontFace& face, int pixelSize);
    // How many font objects are open (one per face used so far).
    size_t openFontCount() const { return open_.size(); }

private:
    struct OpenFace {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    std::vector<FontFace> regular_;
    std::vector<FontFace> bold_;
    std::map<std::pair<std::string, long>, OpenFace> open_;
    bool ttfStarted_ = false;
};

}  // namespace pawvilla
