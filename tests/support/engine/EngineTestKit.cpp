/*
 * Supplies engine tests with small asset files, scripted image facts and an engine on a 1000 x
 * 1000 screen. The PNG writer stores a size but no pixels, so its files suit header reading, not
 * decoding. TestEngine steps frames without moving its fake clock; a test advances that itself.
 */
#include "tests/support/engine/EngineTestKit.h"

#include <fstream>

namespace pawvilla {

namespace {
uint32_t crc32(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        // The negated low bit is a mask of all ones or all zeros, so the polynomial is applied
        // only when the bit shifted out is 1.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

void put32(std::string& s, uint32_t v) {
    // Highest byte first, as PNG requires: 1000 becomes 00 00 03 E8.
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char((v >> shift) & 0xFF));
}

void chunk(std::string& out, const std::string& type, const std::string& data) {
    put32(out, uint32_t(data.size()));
    out += type;
    out += data;
    // The checksum covers type and data, but not the length.
    put32(out, crc32(type + data));
}
}  // namespace

void writePngHeaderFile(const std::filesystem::path& file, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put32(ihdr, uint32_t(width));
    put32(ihdr, uint32_t(height));
    // The explicit length of 5 keeps the zero bytes, at which a plain literal would end. With
    // width and height this makes the 13 bytes of IHDR.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    chunk(png, "IHDR", ihdr);
    chunk(png, "IEND", "");
    std::ofstream(file, std::ios::binary) << png;
}

void writeTextFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::optional<ImageInfo> ScriptedImageInfoSource::read(const std::filesystem::path& file) {
    // Matched by name without folder or extension, so a/hero.png and b/hero.jpg share the entry
    // "hero".
    auto it = byName.find(file.stem().string());
    if (it != byName.end()) return it->second;
    return HeaderImageInfoSource().read(file);
}

TestEngine::TestEngine(std::filesystem::path assets, std::shared_ptr<ImageInfoSource> images)
    : clock(std::make_shared<FakeClock>()) {
    EngineConfig cfg;
    cfg.assetsRoot = std::move(assets);
    cfg.screenSize = {1000, 1000};
    cfg.clock = clock;
    cfg.imageInfo = std::move(images);
    engine = std::make_unique<Engine>(std::move(cfg));
}

Scene& TestEngine::openScene(std::function<void(Scene&)> build, const std::string& name) {
    engine->registerScene(name, [build](Scene& s) {
        if (build) build(s);
    });
    engine->loadScene(name);
    // One frame of 0.1 s has already run when the scene is returned, so frame counts in a test
    // start after it.
    engine->frame(0.1f);
    return *engine->currentScene();
}

void TestEngine::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
}

}  // namespace pawvilla
