/*
 * Copies a stored text to a free key in the same store and logs where it went; the entry under the
 * original key is left as it was.
 */
#include "game/data/DocumentBackup.h"

#include "base/Log.h"
#include "platform/Platform.h"

namespace pawvilla {

std::string keepDocumentAside(const std::string& key) {
    KeyValueStore& store = *platform().store;
    if (!store.hasKey(key)) return {};
    const std::string base = key + "_backup_" + platform().clock->now().toIsoString();
    std::string backup = base;
    // Two copies with equal timestamps end in different keys.
    for (int n = 2; store.hasKey(backup); ++n) backup = base + "_" + std::to_string(n);
    store.setString(backup, store.getString(key, ""));
    log::error("The stored document " + key + " could not be read; its text is kept under " + backup);
    return backup;
}

}  // namespace pawvilla
