#pragma once
#include <cstdint>
#include <string>

namespace pawvilla {

// Facts about this installation of the game.
class AppInfo {
public:
    virtual ~AppInfo() = default;
    virtual std::string version() const = 0;   // "1.6.0"
    virtual int64_t sessionCount() const = 0;  // application starts on this install, monotonic
    virtual std::string systemLanguage()
        const = 0;                                 // ISO 639-1 code of the system language: "en", "ru", "ja"
    virtual std::string platformName() const = 0;  // "Linux"
    // Asks the system to put the game in the background (the back key on the active level).
    virtual void moveToBackground() {}
    // Asks for a frame rate; hosts that pace frames themselves may ignore it.
    virtual void setTargetFrameRate(int /*fps*/) {}
    // The folder the game keeps its own files in (the photos go below it); empty when the game
    // has none, as in a run that keeps everything in memory.
    virtual std::string dataFolder() const { return {}; }
};

}  // namespace pawvilla
