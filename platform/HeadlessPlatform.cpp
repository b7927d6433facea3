/*
 * Builds a platform by replacing some of its default services, with one stepped clock shared by
 * the host, the game and the sound.
 */
#include "platform/HeadlessPlatform.h"

#include "platform/HeadlessAudio.h"
#include "platform/real/JsonLocalization.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace pawvilla {

HeadlessPlatform makeHeadlessPlatform(const HeadlessPlatformOptions& options) {
    HeadlessPlatform out;
    out.clock = std::make_shared<SteppedClock>(options.start);
    out.platform.store = options.store ? options.store : std::make_shared<MemoryKeyValueStore>();
    out.platform.clock = out.clock;
    out.platform.localization = std::make_shared<JsonLocalization>();
    // Without a folder the port keeps the service Platform's constructor gave it.
    if (!options.assetsRoot.empty())
        out.platform.audio = std::make_shared<HeadlessAudio>(options.assetsRoot, out.clock);
    return out;
}

}  // namespace pawvilla
