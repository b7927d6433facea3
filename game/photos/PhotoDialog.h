#pragma once
// The photo dialog: the photo in its frame, with delete and share. It opens right after a
// photo is taken and from the album for an existing photo; the album hears of a deletion
// through `fileRemoved`.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "game/photos/PhotoCamera.h"

namespace pawvilla {

class Button;
class Image;
class Node;
class Text;

class PhotoDialog : public Component {
public:
    Ref<Button> deleteButton;
    Ref<Button> shareButton;
    Ref<Image> photo;
    Ref<Image> patch;  // the frame laid over the photo
    SpriteRef shareFrame;
    SpriteRef usualFrame;
    Ref<Text> status;  // what became of a share
    std::filesystem::path filePath;
    std::function<void()> fileRemoved;
    PhotoCamera photoCamera;
    std::vector<int32_t> cats;
    std::vector<std::string> items;

    // Builds the dialog for a photo file (not yet shown).
    static std::unique_ptr<Node> build();
    // Builds and shows it at once over the scene; null when the scene has no place for dialogs.
    static PhotoDialog* show(const std::filesystem::path& file, int width, int height,
                             std::vector<int32_t> cats, std::vector<std::string> items,
                             std::function<void()> fileRemoved = {});

    // A picture for a photo file of a known pixel size.
    static SpriteRef photoSprite(const std::filesystem::path& file, int width, int height);

    void setImage(SpriteRef picture, const std::filesystem::path& file, std::vector<int32_t> cats,
                  std::vector<std::string> items);
    void setOnRemoveCallback(std::function<void()> callback) { fileRemoved = std::move(callback); }
    // Deletes the photo (one already gone is no error) and closes the dialog.
    void deleteFile();
    // Puts the photo in its share frame, writes that picture as "share.png" and hands it to the
    // system. False when it could not be shared.
    bool share();

    void awake() override;

private:
    void close();
    std::vector<Subscription> clicks_;
};

}  // namespace pawvilla
