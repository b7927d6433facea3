#pragma once
// The cloud copy of the owned goods: reads the player's cloud location and, once a read has
// arrived, merges it with the device's lists and writes the union to both sides. Reads complete
// on a worker thread and are handed to the main thread; the merge runs in the frame update.
// A write refused as stale (another device wrote meanwhile) reads and merges again, so goods
// bought on two computers at once all stay.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/CloudDatabase.h"

namespace pawvilla {

class CloudSaves {
public:
    CloudSaves();
    ~CloudSaves();
    CloudSaves(const CloudSaves&) = delete;
    CloudSaves& operator=(const CloudSaves&) = delete;

    // Starts a read of the player's location; nothing while nobody is signed in.
    void updateCloudSaves();
    // Main thread, every frame: merges when a read has arrived.
    void update();

    bool needToSync() const;
    // The raw JSON of the last value read (none for an empty location).
    const std::optional<std::string>& response() const;
    const CloudPath& dbSave() const;
    // A read or a write is on its way, or a merge is due.
    bool busy() const;

    struct State;

private:
    void merge();
    std::shared_ptr<State> state_;
};

}  // namespace pawvilla
