/*
 * Holds what is known of a picture and reads the rest from its source on demand. Two pending flags
 * drive this: each question first settles the size, which may bring the mask along, and only then
 * is a mask still pending read by itself. The results are cached in mutable members, so const
 * calls can change them.
 */
#include "engine/Sprite.h"

#include "base/Log.h"

namespace pawvilla {

Sprite::Sprite(std::string n, std::string p, std::filesystem::path f, std::shared_ptr<ImageInfoSource> source)
    : name(std::move(n)), path(std::move(p)), file(std::move(f)), source_(std::move(source)) {
    sizePending_ = source_ != nullptr;
    maskPending_ = source_ != nullptr;
}

void Sprite::readSize() const {
    if (!sizePending_) return;
    // Cleared before the read, so a file that fails is tried and warned about once.
    sizePending_ = false;
    std::optional<ImageInfo> info = source_->read(file);
    if (!info) {
        readable_ = false;
        // An unreadable file is not opened again for its mask.
        maskPending_ = false;
        log::warning("Picture cannot be read: " + file.string());
        return;
    }
    width_ = info->width;
    height_ = info->height;
    // A source that learns the mask with the size hands it over at once.
    if (info->alpha) {
        alpha_ = std::move(info->alpha);
        maskPending_ = false;
    }
}

int Sprite::width() const {
    readSize();
    return width_;
}

int Sprite::height() const {
    readSize();
    return height_;
}

bool Sprite::readable() const {
    readSize();
    return readable_;
}

void Sprite::setSize(int w, int h) {
    sizePending_ = false;
    readable_ = true;
    width_ = w;
    height_ = h;
}

void Sprite::setAlphaMask(std::shared_ptr<const AlphaMask> mask) {
    maskPending_ = false;
    alpha_ = std::move(mask);
}

std::shared_ptr<const AlphaMask> Sprite::alphaMask() const {
    readSize();
    if (maskPending_) {
        maskPending_ = false;
        alpha_ = source_->readAlpha(file);
    }
    return alpha_;
}

float Sprite::alphaAt(float u, float v) const {
    std::shared_ptr<const AlphaMask> mask = alphaMask();
    return mask ? mask->alphaAt(u, v) : 1.0f;
}

}  // namespace pawvilla
