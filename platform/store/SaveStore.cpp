/*
 * Opens the save on disk and, when that yields no store, logs why and hands out an in-memory
 * store, so the caller gets a store either way.
 */
#include "platform/store/SaveStore.h"

#include "base/Log.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace pawvilla {

OpenedSave openSaveOrMemory(const std::string& path) {
    auto r = SqliteKeyValueStore::open(path);
    OpenedSave out;
    out.status = r.status;
    if (r.store) {
        out.store = std::move(r.store);
        out.onDisk = true;
        // A recovered save is usable and still has a message, telling where the old one went.
        if (!out.status.message.empty()) log::warning(out.status.message);
        return out;
    }
    log::warning(r.status.message + " Playing without saving: progress will be lost when the game closes.");
    out.store = std::make_shared<MemoryKeyValueStore>();
    return out;
}

}  // namespace pawvilla
