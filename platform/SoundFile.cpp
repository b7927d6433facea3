#include "platform/SoundFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace pawvilla {
namespace {

// Numbers are put together byte by byte, so the result depends neither on the machine's byte order
// nor on the alignment of `p`.
uint16_t le16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint64_t le64(const uint8_t* p) {
    return uint64_t(le32(p)) | (uint64_t(le32(p + 4)) << 32);
}

// `fileSize` is the size of the whole file when only its start is at hand (the chunk headers
// before the samples are all that is needed).
std::optional<SoundFileInfo> readWave(const uint8_t* data, std::size_t size, uint64_t fileSize) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;

    bool haveFormat = false;
    uint16_t format = 0, channels = 0, blockAlign = 0;
    uint32_t sampleRate = 0;
    std::optional<uint32_t> factFrames;
    std::optional<uint64_t> dataBytes;

    std::size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* chunk = data + pos;
        const uint64_t declared = le32(chunk + 4);
        const std::size_t bodyAt = pos + 8;
        const uint64_t available = std::max<uint64_t>(fileSize, size) - bodyAt;
        const uint64_t body = declared < available ? declared : available;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (body < 16 || bodyAt + 16 > size) return std::nullopt;
            const uint8_t* f = data + bodyAt;
            format = le16(f);
            channels = le16(f + 2);
            sampleRate = le32(f + 4);
            blockAlign = le16(f + 12);
            // The extensible form names the real format in its sub-format GUID.
            if (format == 0xFFFE && body >= 26) {
                if (bodyAt + 26 > size) return std::nullopt;
                format = le16(f + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "fact", 4) == 0 && body >= 4 && bodyAt + 4 <= size) {
            factFrames = le32(data + bodyAt);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A streamed or cut-off file may declare more than it holds: count what is there.
            dataBytes = body;
            if (haveFormat) break;
        }
        // Chunks are padded to an even size.
        const uint64_t next = uint64_t(bodyAt) + declared + (declared & 1);
        if (next > std::max<uint64_t>(fileSize, size)) break;
        pos = std::size_t(next);
    }

    if (!haveFormat || !dataBytes || channels == 0 || sampleRate == 0 || blockAlign == 0) return std::nullopt;

    SoundFileInfo info;
    info.sampleRate = int(sampleRate);
    info.channels = channels;
    const bool fixedFrames =
        format == 1 || format == 3 || format == 6 || format == 7;  // PCM, float, A-law, mu-law
    if (fixedFrames)
        info.frames = int64_t(*dataBytes / blockAlign);
    else if (factFrames)
        info.frames = *factFrames;
    else
        return std::nullopt;
    return info;
}

// Ogg's checksum runs from the high bit down, with no bit reversal and no final inversion, so
// common CRC-32 routines give other results. Passing in the previous `crc` lets a page be summed
// in pieces. The table is built once, on the first call.
uint32_t oggCrc(uint32_t crc, const uint8_t* data, std::size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
            t[i] = r;
        }
        return t;
    }();
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

struct OggPage {
    uint8_t flags = 0;
    uint64_t granule = 0;
    uint32_t serial = 0;
    std::size_t bodyAt = 0;
    std::size_t bodySize = 0;
    std::size_t totalSize = 0;
};

// Parses the page at `pos` and checks its checksum, so that "OggS" inside compressed data
// is never taken for a page.
std::optional<OggPage> readOggPage(const uint8_t* data, std::size_t size, std::size_t pos) {
    // The fixed part of a page header is 27 bytes, and its last byte tells how many segment sizes
    // follow.
    if (pos + 27 > size || std::memcmp(data + pos, "OggS", 4) != 0 || data[pos + 4] != 0) return std::nullopt;
    const uint8_t* h = data + pos;
    const std::size_t segments = h[26];
    if (pos + 27 + segments > size) return std::nullopt;
    std::size_t body = 0;
    // The body size is the sum of the segment sizes, one byte each: 255, 255 and 10 make 520.
    // Header and body must both fit in the buffer before the checksum reads them.
    for (std::size_t i = 0; i < segments; ++i) body += h[27 + i];
    const std::size_t headerSize = 27 + segments;
    if (pos + headerSize + body > size) return std::nullopt;

    // The checksum is taken with its own field read as zero.
    static const uint8_t zeros[4] = {0, 0, 0, 0};
    // Three pieces cover the page: bytes 0 to 21, four zeros in place of bytes 22 to 25, then byte
    // 26 to the end of the body.
    uint32_t crc = oggCrc(0, h, 22);
    crc = oggCrc(crc, zeros, 4);
    crc = oggCrc(crc, h + 26, headerSize + body - 26);
    if (crc != le32(h + 22)) return std::nullopt;

    OggPage page;
    page.flags = h[5];
    page.granule = le64(h + 6);
    page.serial = le32(h + 14);
    page.bodyAt = pos + headerSize;
    page.bodySize = body;
    page.totalSize = headerSize + body;
    return page;
}

// The position of the last sample of the stream `serial`: the last page of the stream carries
// it. `data` may be only the end of the file, from `from` on.
std::optional<uint64_t> lastOggPosition(const uint8_t* data, std::size_t size, std::size_t from,
                                        uint32_t serial) {
    constexpr uint64_t kNoPosition = ~uint64_t(0);
    std::optional<uint64_t> lastPosition;
    std::size_t pos = from;
    while (pos < size) {
        if (auto page = readOggPage(data, size, pos)) {
            if (page->serial == serial && page->granule != kNoPosition) lastPosition = page->granule;
            pos += page->totalSize;
            continue;
        }
        // Damaged bytes (or the middle of a page, at the start of a file's end): look for the next page.
        const void* next = pos + 1 < size ? std::memchr(data + pos + 1, 'O', size - pos - 1) : nullptr;
        if (!next) break;
        pos = std::size_t(static_cast<const uint8_t*>(next) - data);
    }
    return lastPosition;
}

// The format from the identification header of the stream's first page; no length yet.
std::optional<SoundFileInfo> readOggHead(const uint8_t* data, std::size_t size, uint32_t* serial,
                                         std::size_t* afterFirst) {
    auto first = readOggPage(data, size, 0);
    if (!first || !(first->flags & 0x02)) return std::nullopt;
    // Vorbis identification header: type 1, "vorbis", version, channels, sample rate.
    if (first->bodySize < 16) return std::nullopt;
    const uint8_t* id = data + first->bodyAt;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 || le32(id + 7) != 0) return std::nullopt;
    SoundFileInfo info;
    info.channels = id[11];
    info.sampleRate = int(le32(id + 12));
    if (info.channels == 0 || info.sampleRate <= 0) return std::nullopt;

    *serial = first->serial;
    *afterFirst = first->totalSize;
    return info;
}

std::optional<SoundFileInfo> readOggVorbis(const uint8_t* data, std::size_t size) {
    uint32_t serial = 0;
    std::size_t afterFirst = 0;
    auto info = readOggHead(data, size, &serial, &afterFirst);
    if (!info) return std::nullopt;
    auto lastPosition = lastOggPosition(data, size, afterFirst, serial);
    if (!lastPosition || *lastPosition > uint64_t(INT64_MAX)) return std::nullopt;
    info->frames = int64_t(*lastPosition);
    return info;
}

}  // namespace

std::optional<SoundFileInfo> readSoundInfo(const uint8_t* data, std::size_t size) {
    if (!data) return std::nullopt;
    if (auto wave = readWave(data, size, size)) return wave;
    return readOggVorbis(data, size);
}

std::optional<SoundFileInfo> readSoundFileInfo(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff end = in.tellg();
    if (end < 0) return std::nullopt;
    const uint64_t fileSize = uint64_t(end);
    auto readAt = [&](uint64_t at, uint64_t count) {
        std::vector<uint8_t> bytes(static_cast<size_t>(count));
        in.seekg(std::streamoff(at));
        in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
        bytes.resize(size_t(std::max<std::streamsize>(0, in.gcount())));
        in.clear();
        return bytes;
    };
    // Small files are read whole; of a long one (the music) only what says how long it plays:
    // a WAVE's chunk headers before its samples, an Ogg stream's first page and its last pages.
    constexpr uint64_t kHead = 64 * 1024;
    constexpr uint64_t kTail = 2 * 65536;  // more than the largest Ogg page
    if (fileSize <= kHead + kTail) {
        std::vector<uint8_t> bytes = readAt(0, fileSize);
        return readSoundInfo(bytes.data(), bytes.size());
    }
    std::vector<uint8_t> head = readAt(0, kHead);
    if (auto wave = readWave(head.data(), head.size(), fileSize)) return wave;
    uint32_t serial = 0;
    std::size_t afterFirst = 0;
    auto info = readOggHead(head.data(), head.size(), &serial, &afterFirst);
    if (!info) return std::nullopt;
    std::vector<uint8_t> tail = readAt(fileSize - kTail, kTail);
    auto lastPosition = lastOggPosition(tail.data(), tail.size(), 0, serial);
    if (!lastPosition || *lastPosition > uint64_t(INT64_MAX)) return std::nullopt;
    info->frames = int64_t(*lastPosition);
    return info;
}

std::optional<std::string> findSoundFile(const std::string& root, const std::string& resourcePath) {
    namespace fs = std::filesystem;
    // Resource paths come from data files and stay inside the resource folder.
    const fs::path asked(resourcePath);
    if (resourcePath.empty() || asked.is_absolute()) return std::nullopt;
    // A ".." is refused wherever it stands, even in "a/../b", which would not leave the folder.
    for (const auto& part : asked)
        if (part == "..") return std::nullopt;
    const fs::path base = root.empty() ? fs::path(resourcePath) : fs::path(root) / resourcePath;
    std::error_code ec;
    // The order decides when several files exist: the exact name, then ".ogg", then ".wav". The
    // ending is added and not swapped, so "bell.v2" becomes "bell.v2.ogg". With `ec` passed, a
    // path that cannot be examined counts as no file instead of throwing.
    for (const char* ext : {"", ".ogg", ".wav"}) {
        fs::path candidate = base;
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return std::nullopt;
}

}  // namespace pawvilla
