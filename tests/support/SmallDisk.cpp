/*
 * Mounts a tmpfs of limited size on a fresh folder and undoes both at the end. If either step
 * fails, the constructor leaves the reason in `why_` and `mounted_` false, and the destructor
 * undoes only what was done.
 */
#include "tests/support/SmallDisk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace pawvilla {

SmallDisk::SmallDisk(size_t bytes) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pawvilla-disk-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real folder name.
    if (!mkdtemp(pattern.data())) {
        why_ = std::string("no temporary folder: ") + std::strerror(errno);
        return;
    }
    path_ = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        why_ = std::string("cannot mount a tmpfs here (") + std::strerror(errno) + ")";
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files on the disk are open. It comes first because a mount point
    // cannot be removed.
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
}

void SmallDisk::fill() {
    std::FILE* f = std::fopen(file(".filler").c_str(), "wb");
    if (!f) return;
    std::vector<char> block(4096, 'x');
    // Flushing after each block makes a full disk show up here and not later in the buffer.
    while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    // The last partial block may be held in the buffer; small writes take what is left.
    while (std::fputc('x', f) != EOF && std::fflush(f) == 0) {
    }
    std::fclose(f);
}

void SmallDisk::removeFiller() {
    std::remove(file(".filler").c_str());
}

bool SmallDisk::setReadOnly(bool readOnly) {
    if (!mounted_) return false;
    // A remount replaces the flags, so the first mount's are given again.
    return mount("tmpfs", path_.c_str(), "tmpfs",
                 MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
}

}  // namespace pawvilla
