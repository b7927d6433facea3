/*
 * Builds small uncompressed PNG files in memory and reads their size back from disk. The encoder
 * turns pixels into raw rows, wraps those in a zlib stream of stored blocks and frames the stream
 * as PNG chunks. The fake's capture makes a picture, savePng sends it through that encoder, and
 * both keep a record for the test to inspect.
 */
#include "tests/support/FakeCapture.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace pawvilla {
namespace {

// CRC-32 with the reflected polynomial that PNG uses, one bit at a time. Because the value is
// inverted on entry and again on exit, an earlier result can be passed as `crc` to continue over
// more data.
uint32_t crc32(const unsigned char* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, the order PNG needs for lengths and checksums and zlib for its
// trailer.
void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so those two are joined first.
    std::vector<unsigned char> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()));
}

}  // namespace

std::vector<unsigned char> encodeTestPng(const RgbaImage& image) {
    std::vector<unsigned char> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const auto* row = image.pixels.data() + size_t(y) * size_t(image.width) * 4;
        raw.insert(raw.end(), row, row + size_t(image.width) * 4);
    }
    // zlib with stored blocks, at most 65535 bytes each.
    std::vector<unsigned char> z = {0x78, 0x01};
    size_t pos = 0;
    // The test comes last so that even an empty picture gets one final block. 100000 raw bytes
    // become blocks of 65535 and 34465, and only the second carries the final flag.
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<unsigned char>(n & 0xff));
        z.push_back(static_cast<unsigned char>(n >> 8));
        // A stored block repeats its length inverted, low byte first like the length itself;
        // decoders reject a mismatch.
        z.push_back(static_cast<unsigned char>(~n & 0xff));
        z.push_back(static_cast<unsigned char>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32, taken over the raw rows and not over the blocks in `z`.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, uint32_t(image.width));
    put32(ihdr, uint32_t(image.height));
    // 8 bits per channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
    if (head[0] != 0x89 || head[1] != 'P' || head[12] != 'I' || head[13] != 'H') return {0, 0};
    auto at = [&](int i) {
        return int(head[i]) << 24 | int(head[i + 1]) << 16 | int(head[i + 2]) << 8 | int(head[i + 3]);
    };
    // IHDR is the first chunk: 8 signature bytes, 4 of length and 4 of type put the width at 16
    // and the height at 20.
    return {at(16), at(20)};
}

RgbaImage FakeCapture::capture(const CaptureRect& rect) {
    // Recorded before `readable` is checked, so refused captures count too.
    captured.push_back(rect);
    RgbaImage img;
    if (!readable) return img;
    // At least one pixel each way: a width of 0.4 rounds to 0 and becomes 1.
    img.width = std::max(1, int(std::lround(rect.width)));
    img.height = std::max(1, int(std::lround(rect.height)));
    img.pixels.assign(size_t(img.width) * size_t(img.height) * 4, 200);
    return img;
}

bool FakeCapture::savePng(const RgbaImage& image, const std::filesystem::path& file) {
    if (!writable || image.empty()) return false;
    const std::vector<unsigned char> bytes = encodeTestPng(image);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()))) return false;
    saved.push_back(file);
    return true;
}

}  // namespace pawvilla
