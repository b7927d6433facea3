/*
 * Gives a test a folder of its own that is removed with the object, plus small file helpers.
 */
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pawvilla {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pawvilla-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// A missing file and an empty one both give an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) ADD_FAILURE() << "cannot write " << path;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    // The link itself is examined, so a dangling symlink counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace pawvilla
