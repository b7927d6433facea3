// The settings document comes from the network; whatever arrives, the reader either refuses it
// or yields plain key/value text that the getters then parse without crashing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/CloudSettings.h"
#include "platform/remote/SettingsDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pawvilla::SettingsDocument doc = pawvilla::readSettingsDocument(text);
    if (!doc.ok && !doc.values.empty()) std::abort();
    if (doc.ok && !doc.error.empty()) std::abort();
    for (const auto& [key, value] : doc.values) {
        try {
            (void)pawvilla::CloudSettings::parseFloat(value);
        } catch (const pawvilla::SettingParseError&) {
        }
    }
    return 0;
}
