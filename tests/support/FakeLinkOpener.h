#pragma once
// Records the links the game asked to open; `result` decides what `open` answers.
#include <string>
#include <vector>

#include "platform/LinkOpener.h"

namespace pawvilla {

class FakeLinkOpener : public LinkOpener {
public:
    std::vector<std::string> opened;
    bool result = true;

    bool open(const std::string& url) override {
        opened.push_back(url);
        return result;
    }
};

}  // namespace pawvilla
