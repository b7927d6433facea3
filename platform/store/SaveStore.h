#pragma once
// How the game opens its save: the SQLite file when it can be used; a save that can be read but
// not written, read as it is (progress is then not kept); otherwise a store in memory so the game
// still runs. A save another game holds is not played at all.
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace pawvilla {

struct OpenedSave {
    std::shared_ptr<KeyValueStore> store;  // never null
    SaveOpenStatus status;                 // of the file; its message is for the player
    bool onDisk = false;                   // false: a memory store stands in for the file
    bool progressKept = false;             // false: whatever is played now is lost at the end
    bool inUse = false;                    // another Pawvilla holds the save: do not play
};

OpenedSave openSaveOrMemory(const std::string& path);

}  // namespace pawvilla
