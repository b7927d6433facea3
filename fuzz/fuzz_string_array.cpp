// Stored string arrays come from old saves and from other builds of the game: the reader must
// read any text as a list or as empty, never crash, and whatever list it reads must write back
// and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "game/data/PrefsCodec.h"
#include "platform/HeadlessPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pawvilla;
    static bool ready = [] {
        log::setSink([](LogLevel, const std::string&) {});
        installPlatform(makeHeadlessPlatform().platform);
        return true;
    }();
    (void)ready;

    const std::string text(reinterpret_cast<const char*>(data), size);
    platform().store->setString("fuzz", text);
    const std::vector<std::string> entries = PrefsCodec::GetStringArray("fuzz");

    if (PrefsCodec::SetStringArray("again", entries)) {
        if (PrefsCodec::GetStringArray("again") != entries) std::abort();
    } else {
        // Only entries the layout cannot hold are refused, and the reader never produces those.
        std::abort();
    }
    return 0;
}
