#pragma once
// Handing a picture to the system so the player can keep or send it (a photo of the cats).
#include <filesystem>
#include <string>

namespace pawvilla {

class Share {
public:
    virtual ~Share() = default;
    // Offers `file` to the player with a title, a subject and a message. False when the system
    // could not take it (the picture stays where it is).
    virtual bool shareFile(const std::filesystem::path& file, const std::string& title,
                           const std::string& subject, const std::string& text) = 0;
};

}  // namespace pawvilla
