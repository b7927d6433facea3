// Served float settings are typed by hand in many locales; the reader must refuse what it cannot
// read with SettingParseError and never crash, hang or read out of bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/data/CloudSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const float value = pawvilla::CloudSettings::parseFloat(text);
        // What it accepts is always a finite number.
        if (!std::isfinite(value)) std::abort();
    } catch (const pawvilla::SettingParseError&) {
    }
    return 0;
}
