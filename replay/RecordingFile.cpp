/*
 * Encodes records into bytes, packs them into one zlib stream behind a magic line, and reads them
 * back. Values appended to the writer's buffer stay in memory until flush() or close() compresses
 * them, writes them out and empties the buffer. Reading goes the other way: open() decompresses
 * the whole file into memory, and the getters then move a position over those bytes. A getter that
 * runs out of data sets bad_, so a caller can read a whole record, check once, and then rewind or
 * cut. Fixed-size numbers are built byte by byte, lowest first, so the file does not depend on the
 * machine's byte order.
 */
#include "replay/RecordingFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace pawvilla::replay {

// Seven bits to a byte, lowest first, with the high bit set while more follow. 300 becomes 0xAC
// 0x02: the low seven bits are 0x2C, marked with 0x80, and 300 >> 7 leaves 2. Zero still takes one
// byte.
void RecordBuffer::varint(uint64_t v) {
    while (v >= 0x80) {
        bytes_.push_back(uint8_t(v) | 0x80);
        v >>= 7;
    }
    bytes_.push_back(uint8_t(v));
}

void RecordBuffer::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
}

void RecordBuffer::u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
}

void RecordBuffer::f32(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    u32(bits);
}

void RecordBuffer::string(const std::string& s) {
    varint(s.size());
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

// ---------------------------------------------------------------- writer

RecordingWriter::~RecordingWriter() {
    close();
}

std::optional<std::string> RecordingWriter::open(const std::string& path) {
    close();
    // Cleared after close(), which may itself set problem_ for the previous file.
    problem_.clear();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return "cannot create the recording " + path + ": " + std::strerror(errno);
    auto* z = new z_stream{};
    if (deflateInit(z, 6) != Z_OK) {
        delete z;
        std::fclose(file_);
        file_ = nullptr;
        return std::string("cannot start the recording's compression");
    }
    stream_ = z;
    // A failed write here does not fail open(); the caller has to look at problem() as well.
    if (std::fwrite(kMagic, 1, kMagicSize, file_) != kMagicSize) problem_ = std::strerror(errno);
    fileBytes_ = kMagicSize;
    return std::nullopt;
}

void RecordingWriter::deflateBuffer(int flushMode) {
    auto* z = static_cast<z_stream*>(stream_);
    std::vector<uint8_t>& in = buffer_.bytes();
    z->next_in = in.empty() ? nullptr : in.data();
    z->avail_in = uInt(in.size());
    unsigned char chunk[16384];
    int rc;
    // A full chunk means deflate may hold more output, so it goes round again. Z_FINISH also keeps
    // going until the stream's end is written, with Z_STREAM_ERROR as the way out.
    do {
        z->next_out = chunk;
        z->avail_out = sizeof chunk;
        rc = deflate(z, flushMode);
        const size_t made = sizeof chunk - z->avail_out;
        // After a failed write, compression goes on but nothing more reaches the file, so the
        // buffer is still emptied instead of growing for the rest of the session.
        if (made && problem_.empty()) {
            if (std::fwrite(chunk, 1, made, file_) != made)
                problem_ = std::strerror(errno);
            else
                fileBytes_ += made;
        }
    } while (z->avail_out == 0 || (flushMode == Z_FINISH && rc != Z_STREAM_END && rc != Z_STREAM_ERROR));
    in.clear();
}

void RecordingWriter::flush() {
    if (!file_) return;
    // A sync flush makes everything appended so far decodable without the bytes that follow it,
    // which is what lets a cut file read up to this point.
    deflateBuffer(Z_SYNC_FLUSH);
    if (std::fflush(file_) != 0 && problem_.empty()) problem_ = std::strerror(errno);
}

void RecordingWriter::close() {
    if (!file_) return;
    deflateBuffer(Z_FINISH);
    auto* z = static_cast<z_stream*>(stream_);
    deflateEnd(z);
    delete z;
    stream_ = nullptr;
    // fclose writes out what stdio still holds, so a full disk may show up only here.
    if (std::fclose(file_) != 0 && problem_.empty()) problem_ = std::strerror(errno);
    file_ = nullptr;
}

// ---------------------------------------------------------------- reader

std::optional<std::string> RecordingReader::open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + path + ": " + std::strerror(errno);
    std::vector<uint8_t> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (raw.size() < kMagicSize || std::memcmp(raw.data(), kMagic, kMagicSize) != 0)
        return path + " is not a Pawvilla recording";
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::string("cannot start decompressing the recording");
    z.next_in = raw.data() + kMagicSize;
    z.avail_in = uInt(raw.size() - kMagicSize);
    unsigned char chunk[65536];
    int rc = Z_OK;
    while (true) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        // Output is kept even from the call that reports an error, so the part ahead of the damage
        // is not lost.
        data_.insert(data_.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        // A recording's data is bounded by what one session can write; refuse a zip bomb.
        if (data_.size() > (size_t(1) << 30)) {
            inflateEnd(&z);
            return path + " decompresses to more than 1 GiB: not a recording this game wrote";
        }
        if (rc == Z_STREAM_END) break;
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // the data stops early
        if (rc != Z_OK) break;
    }
    inflateEnd(&z);
    if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT || rc == Z_MEM_ERROR) {
        if (data_.empty()) return path + " is damaged: its data cannot be decompressed";
        truncated_ = true;  // what came before the damage still reads
    } else {
        truncated_ = rc != Z_STREAM_END;
    }
    return std::nullopt;
}

std::optional<Tag> RecordingReader::peek() const {
    if (pos_ >= data_.size()) return std::nullopt;
    return Tag(data_[pos_]);
}

uint8_t RecordingReader::byte() {
    if (pos_ >= data_.size()) {
        bad_ = true;
        return 0;
    }
    return data_[pos_++];
}

// Takes at most ten bytes (shifts 0 to 63). A tenth byte that still says more follow marks the
// data as bad.
uint64_t RecordingReader::varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const uint8_t b = byte();
        if (bad_) return 0;
        v |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
    bad_ = true;
    return 0;
}

uint32_t RecordingReader::u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(byte()) << (8 * i);
    return v;
}

uint64_t RecordingReader::u64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(byte()) << (8 * i);
    return v;
}

float RecordingReader::f32() {
    const uint32_t bits = u32();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string RecordingReader::string() {
    const uint64_t n = varint();
    // Comparing n with what is left, instead of adding it to pos_, keeps a huge damaged length
    // from wrapping round and passing.
    if (bad_ || n > data_.size() - pos_) {
        bad_ = true;
        return {};
    }
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), size_t(n));
    pos_ += size_t(n);
    return s;
}

// h is both the seed and the running state, so a result can be passed on to hash data in pieces:
// "a" and then "b" gives the same value as "ab".
uint64_t fnv1a(const void* data, size_t size, uint64_t h) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace pawvilla::replay
