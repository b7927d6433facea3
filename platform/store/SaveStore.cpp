/*
 * Tries the save in three steps: for writing, then for reading only, then a memory store in its
 * place. The result carries a store in each case, so callers must look at inUse and progressKept
 * to learn what they got.
 */
#include "platform/store/SaveStore.h"

#include <sys/stat.h>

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
        out.progressKept = true;
        if (!out.status.message.empty()) log::warning(out.status.message);
        return out;
    }
    out.store = std::make_shared<MemoryKeyValueStore>();
    if (r.status.code == SaveStatus::InUse) {
        out.inUse = true;
        log::error(r.status.message);
        return out;
    }
    struct stat st;
    // A missing save in an unwritable folder is also Unwritable, but there is nothing to read
    // then, so the memory store stays.
    if (r.status.code == SaveStatus::Unwritable && stat(path.c_str(), &st) == 0) {
        // Read-only media or someone else's folder: the save can still be played as it is.
        SaveOpenOptions readOnly;
        readOnly.readOnly = true;
        auto read = SqliteKeyValueStore::open(path, readOnly);
        if (read.store) {
            out.store = std::move(read.store);
            out.onDisk = true;
            // The status code stays Unwritable and progressKept stays false; only the message
            // changes.
            out.status.message = r.status.message + " It is played as it is, and progress will not be saved.";
            log::warning(out.status.message);
            return out;
        }
    }
    log::warning(r.status.message + " Playing without saving: progress will be lost when the game closes.");
    return out;
}

}  // namespace pawvilla
