#pragma once
// How the game opens its save: the SQLite file when it can be used, otherwise a store in memory
// so the game still runs (with a warning that progress will not be kept).
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace pawvilla {

struct OpenedSave {
    std::shared_ptr<KeyValueStore> store;  // never null
    SaveOpenStatus status;                 // of the file; its message is for the player
    bool onDisk = false;                   // false: a memory store stands in for the file
};

OpenedSave openSaveOrMemory(const std::string& path);

}  // namespace pawvilla
