/*
 * Finds the pixel size of PNG and SVG files from their bytes, looks up alpha in a mask, and caches
 * the answers of another source. HeaderImageInfoSource::read tries the PNG header first and falls
 * back to parsing the file as SVG. Failure travels as an empty optional, while a null mask means
 * opaque. The caching source passes each path to its inner source once for sizes and once for
 * masks.
 */
#include "engine/ImageInfoSource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace pawvilla {

float AlphaMask::alphaAt(float u, float v) const {
    // A mask with too few values for its size counts as opaque, which also keeps the index below
    // in bounds.
    if (width <= 0 || height <= 0 || alpha.size() < size_t(width) * size_t(height)) return 1.0f;
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    // At u = 1 the product equals width, one past the last column, so min pulls it back: with
    // width 4, u = 0.5 gives 2 and u = 1 gives 3.
    int x = std::min(width - 1, int(u * float(width)));
    int y = std::min(height - 1, int((1.0f - v) * float(height)));  // rows are stored top first
    return float(alpha[size_t(y) * size_t(width) + size_t(x)]) / 255.0f;
}

namespace {

// The caller must make sure four bytes exist from `at`. The uint8_t casts stop bytes from 0x80 up
// being sign-extended; 00 00 01 2C gives 300.
uint32_t bigEndian32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// "120", "120px", "90pt", "25.4mm" -> pixels; percentages and unknown units give nothing.
std::optional<double> svgLength(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    // Written as !(v > 0) so that NaN is turned down along with zero and negative lengths.
    if (end == text || !(v > 0)) return std::nullopt;
    std::string unit(end);
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](unsigned char c) { return std::isspace(c); }),
               unit.end());
    // Absolute units use 96 pixels to the inch: "90pt" is 90 * 96 / 72 = 120.
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 96.0 / 72.0;
    if (unit == "pc") return v * 16.0;
    if (unit == "in") return v * 96.0;
    if (unit == "cm") return v * 96.0 / 2.54;
    if (unit == "mm") return v * 96.0 / 25.4;
    return std::nullopt;
}

// Rounds to the nearest pixel but gives at least 1, so 0.3 becomes 1 and 2.5 becomes 3.
int toPixels(double v) {
    return std::max(1, int(v + 0.5));
}

}  // namespace

std::optional<ImageInfo> HeaderImageInfoSource::readPng(const std::string& b) {
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // The 24 bytes are the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4), hence the offsets 12, 16 and 20 below.
    if (b.size() < 24 || !std::equal(signature, signature + 8, b.begin())) return std::nullopt;
    if (b.compare(12, 4, "IHDR") != 0) return std::nullopt;
    uint32_t w = bigEndian32(b, 16), h = bigEndian32(b, 20);
    // The upper bound also makes sure both values fit in an int.
    if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return std::nullopt;
    return ImageInfo{int(w), int(h), nullptr};
}

std::optional<ImageInfo> HeaderImageInfoSource::readSvg(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return std::nullopt;
    pugi::xml_node svg = doc.document_element();
    std::string name = svg.name();
    // The parser keeps namespace prefixes in names, so a root such as "x:svg" is accepted too.
    if (name != "svg" && name.size() > 4 && name.substr(name.size() - 4) == ":svg") name = "svg";
    if (name != "svg") return std::nullopt;

    std::optional<double> w = svgLength(svg.attribute("width").value());
    std::optional<double> h = svgLength(svg.attribute("height").value());
    std::optional<double> vbW, vbH;
    if (const char* vb = svg.attribute("viewBox").value(); vb && *vb) {
        std::string s(vb);
        // A viewBox may separate its numbers with commas or spaces; stream extraction skips only
        // spaces.
        std::replace(s.begin(), s.end(), ',', ' ');
        std::istringstream in(s);
        double x, y, vw, vh;
        if (in >> x >> y >> vw >> vh && vw > 0 && vh > 0) {
            vbW = vw;
            vbH = vh;
        }
    }
    if (w && h) return ImageInfo{toPixels(*w), toPixels(*h), nullptr};
    // A width of 50 with a 200x100 viewBox gives a height of 50 * 100 / 200 = 25.
    if (vbW && vbH) {
        // One given side keeps the viewBox's proportions.
        if (w) return ImageInfo{toPixels(*w), toPixels(*w * *vbH / *vbW), nullptr};
        if (h) return ImageInfo{toPixels(*h * *vbW / *vbH), toPixels(*h), nullptr};
        return ImageInfo{toPixels(*vbW), toPixels(*vbH), nullptr};
    }
    return std::nullopt;
}

std::shared_ptr<const AlphaMask> ImageInfoSource::readAlpha(const std::filesystem::path& file) {
    std::optional<ImageInfo> info = read(file);
    return info ? info->alpha : nullptr;
}

std::optional<ImageInfo> HeaderImageInfoSource::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // A PNG says its size in its first 24 bytes; an SVG needs the whole document parsed.
    char head[24];
    in.read(head, sizeof head);
    const std::string start(head, size_t(in.gcount()));
    if (auto png = readPng(start)) return png;
    // A file shorter than 24 bytes leaves the stream in a failed state, and seeking would not work
    // until that is cleared.
    in.clear();
    in.seekg(0);
    std::ostringstream buf;
    buf << in.rdbuf();
    std::string bytes = buf.str();
    if (auto png = readPng(bytes)) return png;
    return readSvg(bytes);
}

std::optional<ImageInfo> RememberingImageInfoSource::read(const std::filesystem::path& file) {
    const std::string key = file.string();
    auto it = read_.find(key);
    // Empty results are stored as well, so a file that could not be read is not tried again by
    // this object.
    if (it == read_.end()) it = read_.emplace(key, inner_->read(file)).first;
    return it->second;
}

std::shared_ptr<const AlphaMask> RememberingImageInfoSource::readAlpha(const std::filesystem::path& file) {
    const std::string key = file.string();
    auto it = masks_.find(key);
    // Masks have their own map, so asking for a size does not fetch the mask through readAlpha. A
    // null mask is remembered too.
    if (it == masks_.end()) it = masks_.emplace(key, inner_->readAlpha(file)).first;
    return it->second;
}

}  // namespace pawvilla
