#pragma once
#include <string>

namespace pawvilla {

// Opens a web link in the system browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

}  // namespace pawvilla
