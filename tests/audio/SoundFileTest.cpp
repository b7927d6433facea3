/*
 * Builds small WAVE files in memory, chunk by chunk, and checks the rate, channels and frame count
 * read back from them. The fmt(), data() and riff() helpers assemble the bytes, and read() passes
 * them to readSoundInfo(). The Ogg tests start from a real music asset and damage or shorten
 * copies of it. The last test writes the same kinds of bytes to disk and requires
 * readSoundFileInfo() to agree with the in-memory reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/SoundFile.h"
#include "tests/support/TempDir.h"

namespace pawvilla {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, the order RIFF uses: 44100 (0xAC44) becomes 44 AC.
void put16(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// The body is written in full whatever declaredSize says, so a chunk can claim more bytes than
// follow it.
struct Chunk {
    std::string id;
    Bytes body;
    std::optional<uint32_t> declaredSize;  // what the header claims, when it lies
};

// The plain body is 16 bytes: format at 0, channels at 2, rate at 4, byte rate at 8, block align
// at 12 and bits at 14. Tests that patch or cut the body depend on these offsets.
Chunk fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t subFormat = 0) {
    Chunk c{"fmt ", {}, {}};
    // Whole bytes per frame: stereo 16-bit gives 2 * 16 / 8 = 4. Mono 4-bit gives 4 / 8 = 0, so
    // the compressed case sets its own value.
    const uint16_t blockAlign = uint16_t(channels * bits / 8);
    put16(c.body, format);
    put16(c.body, channels);
    put32(c.body, rate);
    put32(c.body, rate * blockAlign);
    put16(c.body, blockAlign);
    put16(c.body, bits);
    // The extensible form adds a size field of 22 and then that many bytes: 2 for the valid bits,
    // 4 for the speaker mask, 2 for the sub-format and 14 for the rest of its identifier. The body
    // grows from 16 to 40 bytes.
    if (format == 0xFFFE) {
        put16(c.body, 22);
        put16(c.body, bits);
        put32(c.body, 0);
        put16(c.body, subFormat);
        c.body.resize(c.body.size() + 14, 0);
    }
    return c;
}

Chunk data(std::size_t bytes, std::optional<uint32_t> declared = {}) {
    return {"data", Bytes(bytes, 0), declared};
}

Bytes riff(const std::vector<Chunk>& chunks) {
    Bytes b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) {
        b.insert(b.end(), c.id.begin(), c.id.end());
        put32(b, c.declaredSize.value_or(uint32_t(c.body.size())));
        b.insert(b.end(), c.body.begin(), c.body.end());
        // The pad byte keeps the next chunk on an even offset and is not counted in the size
        // written above.
        if (c.body.size() % 2) b.push_back(0);
    }
    // The size is known once all chunks are in, and it leaves out the 8 bytes of the "RIFF" tag
    // and the size field itself.
    const uint32_t size = uint32_t(b.size() - 8);
    std::memcpy(b.data() + 4, &size, 4);
    return b;
}

std::optional<SoundFileInfo> read(const Bytes& b) {
    return readSoundInfo(b.data(), b.size());
}

// Uncompressed lengths are data bytes divided by bytes per frame: 88200 / 2 = 44100 for 16-bit
// mono, 384000 / 8 = 48000 for float stereo, 26460 / 6 = 4410 for 24-bit stereo. The compressed
// case must take its 11025 from the fact chunk instead.
TEST(SoundFile, WaveLengthsComeFromTheFormatAndTheDataThatIsThere) {
    Chunk adpcmFormat = fmt(2, 1, 22050, 4);
    // Bytes 12 and 13 now read 0x0100, a block of 256 bytes. Dividing 5000 data bytes by it would
    // not give the expected frame count.
    adpcmFormat.body[12] = 0;  // block align of compressed blocks, not of frames
    adpcmFormat.body[13] = 1;
    Chunk fact{"fact", {}, {}};
    put32(fact.body, 11025);

    struct Case {
        const char* what;
        Bytes file;
        int rate, channels;
        int64_t frames;
    } cases[] = {
        {"16-bit mono", riff({fmt(1, 1, 44100, 16), data(88200)}), 44100, 1, 44100},
        {"16-bit stereo", riff({fmt(1, 2, 22050, 16), data(88200)}), 22050, 2, 22050},
        {"float stereo", riff({fmt(3, 2, 48000, 32), data(384000)}), 48000, 2, 48000},
        {"extensible PCM", riff({fmt(0xFFFE, 2, 44100, 24, 1), data(6 * 4410)}), 44100, 2, 4410},
        {"odd chunk before data is padded",
         riff({fmt(1, 1, 8000, 8), {"LIST", Bytes(7, 'x'), {}}, data(800)}), 8000, 1, 800},
        {"data before format", riff({data(400), fmt(1, 1, 8000, 16)}), 8000, 1, 200},
        {"streamed file claims more data than it holds", riff({fmt(1, 1, 8000, 16), data(1600, 0xFFFFFFFFu)}),
         8000, 1, 800},
        {"compressed with a sample count", riff({adpcmFormat, fact, data(5000)}), 22050, 1, 11025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = read(c.file);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->frames, c.frames);
    }
    EXPECT_DOUBLE_EQ(read(cases[0].file)->duration(), 1.0);
}

TEST(SoundFile, RefusesWhatItCannotMeasure) {
    Chunk adpcmFormat = fmt(2, 1, 22050, 4);
    Chunk shortFormat = fmt(1, 1, 44100, 16);
    // Twelve bytes end after the byte rate, so the block align and the bits per sample are gone.
    // The chunk size shrinks with the body, so the file itself is still well formed.
    shortFormat.body.resize(12);
    Bytes cut = riff({fmt(1, 1, 44100, 16), data(100)});
    // The format body starts at 20 and would end at 36, so 10 of its 16 declared bytes remain.
    cut.resize(30);  // ends inside the format chunk

    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", Bytes(64, 7)},
        {"header only", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'}},
        {"no data chunk", riff({fmt(1, 1, 44100, 16)})},
        {"no format chunk", riff({data(100)})},
        {"format chunk too short", riff({shortFormat, data(100)})},
        {"no channels", riff({fmt(1, 0, 44100, 16), data(100)})},
        {"no sample rate", riff({fmt(1, 1, 0, 16), data(100)})},
        {"compressed without a sample count", riff({adpcmFormat, data(100)})},
        {"cut inside the format", cut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(read(c.file));
    }
}

// A missing file yields an empty vector and no error, so callers check the size.
Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Offset of the last "OggS" capture pattern.
std::size_t lastPage(const Bytes& b) {
    // Needs at least four bytes, because the unsigned subtraction would wrap below that. The loop
    // stops before offset 0, so a result of 0 means either a match at the start or no match.
    for (std::size_t i = b.size() - 4; i > 0; --i)
        if (std::memcmp(b.data() + i, "OggS", 4) == 0) return i;
    return 0;
}

TEST(SoundFile, OggVorbisLengthIsTheLastGoodPagePosition) {
    const Bytes music = fileBytes(std::string(PAWVILLA_ASSETS_DIR) + "/Sounds/music.ogg");
    ASSERT_GT(music.size(), 10000u);

    auto whole = read(music);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->sampleRate, 44100);
    EXPECT_EQ(whole->channels, 2);
    // Twelve bars of four beats are 48 beats, and 48 * 60 / 72 = 40 seconds.
    EXPECT_EQ(whole->frames, 40 * 44100);  // twelve bars at 72 beats a minute

    // A damaged last page is skipped, not trusted: the length ends at the page before it.
    Bytes damaged = music;
    // Ogg pages carry a checksum, so one changed byte inside a page is enough to make it fail.
    damaged[lastPage(damaged) + 40] ^= 0x5A;
    auto fromDamaged = read(damaged);
    ASSERT_TRUE(fromDamaged);
    EXPECT_LT(fromDamaged->frames, whole->frames);
    // Losing the last page may cost less than one second of sound.
    EXPECT_GT(fromDamaged->frames, whole->frames - 44100);

    // A download cut short in the middle is measured up to where it ends.
    Bytes cut(music.begin(), music.begin() + long(music.size() / 2));
    auto fromCut = read(cut);
    ASSERT_TRUE(fromCut);
    // Half the bytes should be near 20 of the 40 seconds. The bounds are wide because compressed
    // bytes are not spread evenly over time.
    EXPECT_GT(fromCut->duration(), 10.0);
    EXPECT_LT(fromCut->duration(), 30.0);

    // Without a good first page there is no stream at all.
    Bytes badStart = music;
    badStart[30] ^= 0xFF;
    EXPECT_FALSE(read(badStart));
}

// A long file is measured from its start and end alone, and says what the whole of it says.
TEST(SoundFile, LongFilesAreMeasuredFromTheirHeadersAsIfReadWhole) {
    TempDir dir;
    const Bytes music = fileBytes(std::string(PAWVILLA_ASSETS_DIR) + "/Sounds/music.ogg");
    Bytes damaged = music;
    damaged[lastPage(damaged) + 40] ^= 0x5A;
    Bytes cutMusic(music.begin(), music.begin() + long(music.size() * 3 / 4));
    const Bytes wave = riff({fmt(1, 1, 22050, 16), data(10 * 22050 * 2)});
    // Holds 220500 data bytes but declares 441000. The length has to follow the bytes present,
    // which is 5 seconds and not 10.
    const Bytes cutWave = riff({fmt(1, 1, 22050, 16), data(5 * 22050 * 2, 10 * 22050 * 2)});
    // The cases refer to the buffers above without copying them, so those must outlive the loop.
    const struct {
        const char* name;
        const Bytes& bytes;
    } cases[] = {{"music.ogg", music},
                 {"damaged.ogg", damaged},
                 {"cut.ogg", cutMusic},
                 {"ten.wav", wave},
                 {"cut.wav", cutWave}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.bytes.size(), 196608u) << "long enough not to be read whole";
        const std::string file = dir.file(c.name);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read back.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        auto whole = read(c.bytes);
        auto fromFile = readSoundFileInfo(file);
        ASSERT_TRUE(whole && fromFile);
        EXPECT_EQ(fromFile->frames, whole->frames);
        EXPECT_EQ(fromFile->sampleRate, whole->sampleRate);
        EXPECT_EQ(fromFile->channels, whole->channels);
    }
    EXPECT_DOUBLE_EQ(readSoundFileInfo(dir.file("ten.wav"))->duration(), 10.0);
    EXPECT_DOUBLE_EQ(readSoundFileInfo(dir.file("cut.wav"))->duration(), 5.0);
}

}  // namespace
}  // namespace pawvilla
