#pragma once
// What a sound file holds, read from its headers alone: enough to know how long it plays
// without decoding it. Understands RIFF WAVE (PCM and float) and Ogg Vorbis.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pawvilla {

struct SoundFileInfo {
    int sampleRate = 0;
    int channels = 0;
    int64_t frames = 0;  // samples per channel

    double duration() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// Reads the format from the bytes of a whole file; none when they are not a sound we know
// or are cut short.
std::optional<SoundFileInfo> readSoundInfo(const uint8_t* data, std::size_t size);
std::optional<SoundFileInfo> readSoundFileInfo(const std::string& filePath);

// The file behind a sound resource path below `root`: the path as given, or with ".ogg" or
// ".wav" added when it names no file. None when neither exists, and for a path that would
// leave `root` (absolute, or with "..").
std::optional<std::string> findSoundFile(const std::string& root, const std::string& resourcePath);

}  // namespace pawvilla
