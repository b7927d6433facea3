#pragma once
// Helpers for engine tests: an engine wired to a fake clock, picture files written on the fly,
// and an image source with scripted alpha masks.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ImageInfoSource.h"
#include "tests/support/FakeClock.h"

namespace pawvilla {

// PNG signature, IHDR and IEND (no pixel data: enough for anything that reads the header).
void writePngHeaderFile(const std::filesystem::path& file, int width, int height);
void writeTextFile(const std::filesystem::path& file, const std::string& text);

// Answers from a table by file name (stem), falling back to the header reader.
class ScriptedImageInfoSource : public ImageInfoSource {
public:
    std::map<std::string, ImageInfo> byName;
    std::optional<ImageInfo> read(const std::filesystem::path& file) override;
};

// An alpha mask `w` x `h` whose pixels are opaque where `opaque(x, yFromTop)` holds.
template <typename Fn>
std::shared_ptr<AlphaMask> makeMask(int w, int h, Fn opaque) {
    auto m = std::make_shared<AlphaMask>();
    m->width = w;
    m->height = h;
    m->alpha.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m->alpha[size_t(y) * size_t(w) + size_t(x)] = opaque(x, y) ? 255 : 0;
    return m;
}

// An engine on a fake clock (set as its wall clock), screen 1000 x 1000.
struct TestEngine {
    explicit TestEngine(std::filesystem::path assets = {}, std::shared_ptr<ImageInfoSource> images = nullptr);
    std::shared_ptr<FakeClock> clock;
    std::unique_ptr<Engine> engine;
    Engine* operator->() { return engine.get(); }
    Engine& operator*() { return *engine; }
    // Registers a scene "Test" built by `build`, opens it and runs one frame.
    Scene& openScene(std::function<void(Scene&)> build = {}, const std::string& name = "Test");
    void frames(int n, float dt = 0.1f);
};

}  // namespace pawvilla
