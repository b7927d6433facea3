#include "platform/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pawvilla {

SaveLock::Result SaveLock::acquire(const std::string& savePath) {
    Result r;
    const std::string path = savePath + ".lock";
    int fd = -1;
    for (int attempt = 0;; ++attempt) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            r.error = "cannot make the lock file " + path + ": " + std::strerror(errno);
            return r;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) break;
        // The holder removes the file as it lets go; a lock taken on a file that was removed
        // meanwhile guards nothing, so it is taken again on the file that is there now.
        struct stat held, named;
        if (fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            const std::string pid = std::to_string(long(getpid())) + "\n";
            if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size())) {
                // The lock holds without the id; a second game then only cannot name us.
            }
            r.lock.reset(new SaveLock(fd, path));
            return r;
        }
        ::close(fd);
        if (attempt == 100) {
            r.error = "cannot lock " + path + ": it keeps being replaced";
            return r;
        }
    }
    {
        const int why = errno;
        if (why == EWOULDBLOCK) {
            char text[32] = {};
            const ssize_t n = pread(fd, text, sizeof text - 1, 0);
            r.heldBy = n > 0 ? std::strtol(text, nullptr, 10) : 0;
            if (r.heldBy <= 0) r.heldBy = -1;  // held, by a process that has not written its id yet
        } else {
            r.error = "cannot lock " + path + ": " + std::strerror(why);
        }
        ::close(fd);
        return r;
    }
}

SaveLock::~SaveLock() {
    if (fd_ < 0) return;
    // Removed while still held, so that nobody can lock it in between and think it guards the save.
    ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace pawvilla
