// The roster reader takes whatever text the roster file holds: it either refuses it, naming the
// file, or yields a roster whose cats all have distinct ids. Never half of each.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "game/cats/CatRosterReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pawvilla::RosterReadResult r = pawvilla::readRoster(text, "cats.xml");
    if (!r.ok()) {
        if (!r.cats.empty()) std::abort();
        for (const auto& e : r.errors)
            if (e.rfind("cats.xml:", 0) != 0) std::abort();
        return 0;
    }
    if (r.cats.empty()) std::abort();
    std::set<int32_t> ids;
    for (const auto& cat : r.cats) {
        if (!cat || !ids.insert(cat->id).second) std::abort();
        (void)pawvilla::toString(cat->type);
        (void)pawvilla::toString(cat->temperament);
    }
    return 0;
}
