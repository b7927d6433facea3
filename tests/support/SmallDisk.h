#pragma once
// A small disk of its own for tests of full and read-only disks: a tmpfs of a given size mounted
// on a temporary folder. Mounting needs the right to (root in most containers); without it
// `mounted()` is false and the test says why it is skipped or uses a store that fails on demand.
#include <cstddef>
#include <string>

namespace pawvilla {

class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Writes a filler file until the disk is full; removeFiller() frees the space again.
    void fill();
    void removeFiller();
    // Remounts the disk read-only or writable again.
    bool setReadOnly(bool readOnly);

private:
    std::string path_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace pawvilla
