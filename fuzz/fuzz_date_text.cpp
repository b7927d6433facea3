// Stored dates are decimal texts of the binary date form. Any text either reads as a date or is
// refused with StoredDataError; a date that reads writes back to a text that reads as the same date.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/GameState.h"
#include "game/data/StoredDataError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pawvilla;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const DateTime date = GameState::string2DateTime(text);
        const DateTime again = GameState::string2DateTime(GameState::dateTime2String(date));
        if (again != date || again.kind() != date.kind()) std::abort();
    } catch (const StoredDataError&) {
    }
    return 0;
}
