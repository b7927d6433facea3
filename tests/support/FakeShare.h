#pragma once
// Records every file the game shared, with a copy of its bytes at that moment.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Share.h"

namespace pawvilla {

class FakeShare : public Share {
public:
    struct Shared {
        std::filesystem::path file;
        std::string title, subject, text;
        std::string bytes;
    };
    std::vector<Shared> shared;
    bool result = true;

    bool shareFile(const std::filesystem::path& file, const std::string& title, const std::string& subject,
                   const std::string& text) override {
        std::ifstream in(file, std::ios::binary);
        shared.push_back({file, title, subject, text, std::string(std::istreambuf_iterator<char>(in), {})});
        return result;
    }
};

}  // namespace pawvilla
