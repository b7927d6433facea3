#pragma once
// One game per save: a writer holds an exclusive lock on a file beside the save
// ("save.db.lock") for as long as it has the save open, with its process id written in it, so a
// second writer is refused and can say which process holds the save. The kernel releases the
// lock when the process ends however it ends, so a crash never leaves a save locked (only, at
// worst, an unlocked lock file, which the next writer takes over); a writer that closes the save
// removes the file.
#include <memory>
#include <string>
#include <utility>

namespace pawvilla {

class SaveLock {
public:
    struct Result {
        std::unique_ptr<SaveLock> lock;  // null when not taken
        long heldBy = 0;                 // the holder's process id, when another process holds it
        std::string error;               // why not taken, when no one holds it
    };
    static Result acquire(const std::string& savePath);

    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    SaveLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_ = -1;
    std::string path_;
};

}  // namespace pawvilla
