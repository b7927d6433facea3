#pragma once
// Records the links the game asked to open; `result` decides what `open` answers.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/LinkOpener.h"

namespace pawvilla {

class FakeLinkOpener : public LinkOpener {
public:
    std::vector<std::string> opened;
    std::vector<std::filesystem::path> openedFiles;
    bool result = true;

    bool open(const std::string& url) override {
        opened.push_back(url);
        return result;
    }
    bool openFile(const std::filesystem::path& file) override {
        openedFiles.push_back(file);
        return result;
    }
};

}  // namespace pawvilla
