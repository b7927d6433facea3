#pragma once
// The file a recorded session lives in: a short magic line, then one zlib stream of records.
// The writer flushes the stream every so often (and on demand), so a game that crashes leaves a
// file that reads up to the last flush; the reader takes such a file and says it was cut short.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace pawvilla::replay {

inline constexpr char kMagic[] = "PAWREC1\n";
inline constexpr size_t kMagicSize = 8;

// What one record is: the first byte of each.
enum class Tag : uint8_t {
    Header = 0xF0,     // string: the JSON header
    Frame = 1,         // u32: the frame step's bits
    FrameSameDt = 2,   // a frame with the step of the one before
    Now = 3,           // zigzag varint: wall clock ticks since the previous reading
    Uptime = 4,        // zigzag varint: uptime milliseconds since the previous reading
    Pointer = 5,       // u8 packed phase/type/in-frame; f32 x, y; for a wheel f32 dx, dy
    Lifecycle = 6,     // u8
    Checkpoint = 7,    // varint frame; u64 save hash; varint n; n x (string key, u8 present, u64 value hash)
    Settings = 8,      // u8 fetch status; string JSON object of the active values
    End = 9,           // closes a session that ended normally (after a final checkpoint)
    FrameMicros = 10,  // zigzag varint: the step in whole microseconds, less the previous such step
    NowMillis = 11,    // zigzag varint: wall clock milliseconds since the previous reading
};

// Appends records to a byte buffer (the writer compresses it in pieces).
class RecordBuffer {
public:
    void byte(uint8_t b) { bytes_.push_back(b); }
    void varint(uint64_t v);
    void zigzag(int64_t v) { varint((uint64_t(v) << 1) ^ uint64_t(v >> 63)); }
    void u32(uint32_t v);
    void u64(uint64_t v);
    void f32(float f);
    void string(const std::string& s);
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

class RecordingWriter {
public:
    RecordingWriter() = default;
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // Creates (or replaces) the file; the reason when that fails.
    std::optional<std::string> open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    RecordBuffer& out() { return buffer_; }
    // Compresses what was appended and makes it readable from the file.
    void flush();
    // Ends the stream and closes the file.
    void close();
    // Bytes written to the file so far.
    uint64_t fileBytes() const { return fileBytes_; }
    // Set when a write failed (the recording stops there; the game goes on).
    const std::string& problem() const { return problem_; }

private:
    void deflateBuffer(int flushMode);

    std::FILE* file_ = nullptr;
    void* stream_ = nullptr;  // z_stream
    RecordBuffer buffer_;
    uint64_t fileBytes_ = 0;
    std::string problem_;
};

// The records of a file, decompressed, read front to back.
class RecordingReader {
public:
    // The reason when the file cannot be read as a recording at all.
    std::optional<std::string> open(const std::string& path);
    // True when the stream stops before its end (a crash, a copy cut short).
    bool truncated() const { return truncated_; }

    bool atEnd() const { return pos_ >= data_.size(); }
    // The next record's tag without reading it; nullopt at the end.
    std::optional<Tag> peek() const;
    // Readers of a record's parts; each sets `bad()` when the data runs out.
    uint8_t byte();
    uint64_t varint();
    int64_t zigzag() {
        const uint64_t v = varint();
        return int64_t(v >> 1) ^ -int64_t(v & 1);
    }
    uint32_t u32();
    uint64_t u64();
    float f32();
    std::string string();
    bool bad() const { return bad_; }
    // Where the reader stands, to step back over a record cut short.
    size_t position() const { return pos_; }
    void rewind(size_t position) {
        pos_ = position;
        bad_ = false;
    }
    // Drops everything from here on (a record cut short at the end of a truncated file).
    void cutAt(size_t position) {
        data_.resize(position);
        pos_ = position;
        bad_ = false;
    }

private:
    std::vector<uint8_t> data_;
    size_t pos_ = 0;
    bool bad_ = false;
    bool truncated_ = false;
};

// A 64-bit FNV-1a hash, enough to tell two saves apart cheaply.
uint64_t fnv1a(const void* data, size_t size, uint64_t seed = 0xcbf29ce484222325ull);

}  // namespace pawvilla::replay
