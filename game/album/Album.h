#pragma once
// The album ("AlbumScene"): the photos of the photos folder, newest first, twelve to a page in
// two columns on a horizontal pager; all of them, or one cat's when opened from its profile.
// Only the current page and its two neighbours hold photo views; pages further away give
// theirs back to a pool. A tap on a photo opens the photo dialog, and a deletion there updates
// the pages at once.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "game/photos/PhotoCamera.h"

namespace pawvilla {

class Image;
class Node;
class PageSnapper;
class Text;

// One photo on a page.
class AlbumPhoto : public Component, public TapHandler {
public:
    Ref<Image> photoRaw;
    Ref<Text> caption;
    std::filesystem::path filePath;
    std::function<void(AlbumPhoto&)> removedCallback;
    bool removed = false;
    std::vector<int32_t> cats;
    std::vector<std::string> items;

    // A fresh view (not yet on a page).
    static std::unique_ptr<Node> create();

    void setPhoto(SpriteRef texture, const std::filesystem::path& file, std::vector<int32_t> cats,
                  std::vector<std::string> items);
    // The photo was deleted in its dialog.
    void removePhoto();
    void setRemovedCallback(std::function<void(AlbumPhoto&)> callback) {
        removedCallback = std::move(callback);
    }

    void onTap(const PointerEventData& e) override;
};

class Album : public Component {
public:
    static constexpr int kDefaultMaxPhotosOnPage = 12;

    Ref<PageSnapper> scrollSnap;
    Ref<Node> pagesContent;
    Ref<Node> noPhotoMessage;
    Ref<Text> pageLabel;
    Ref<Node> previousButton;
    Ref<Node> nextButton;
    PhotoCamera photoCamera;
    int maxPhotosOnPage = kDefaultMaxPhotosOnPage;
    std::vector<Subscription> buttonClicks;  // the page arrows

    // -1: every photo; a cat id: only that cat's photos. Set before opening the scene.
    static int& catId();
    // The cat ids and goods ids a photo's name records.
    static std::vector<int32_t> getCatIds(const std::string& file);
    static std::vector<std::string> getItemIds(const std::string& file);
    // The pixel size of a PNG file that is whole (its header and its end are there); none for
    // anything else.
    static std::optional<std::pair<int, int>> readPhotoSize(const std::filesystem::path& file);

    // The album's photos, newest first; the views on a page; the pool.
    const std::vector<std::filesystem::path>& files() const { return files_; }
    int pagesCount() const { return pagesCount_; }
    int currentPage() const { return currentPage_; }
    std::vector<AlbumPhoto*> photosOn(int page) const;
    size_t pooled() const { return savedPhotos_.size(); }
    bool isLoading() const;

    void updateFiles();
    void updatePages(int pagesCount);
    void showPage(int pageNumber);
    void clean(int pageNumber);
    void photoRemoved(AlbumPhoto& view);
    void savePhoto(AlbumPhoto& view);
    // A view from the pool, or a new one.
    AlbumPhoto* getPhoto(bool& fromPool);

    void start() override;
    void onDestroy() override;

private:
    static Routine loadPage(Ref<Album> self, int pageNumber);
    Node* page(int pageNumber) const;
    void layoutPage(Node& page);
    void showPageLabel();
    RoutineHandle startLoading(int pageNumber);

    std::vector<std::filesystem::path> files_;
    std::vector<Ref<Node>> pages_;
    std::vector<Ref<Node>> savedPhotos_;
    Ref<Node> pool_;  // hidden: where pooled views wait
    int pagesCount_ = 0;
    int currentPage_ = -1;
    float scrollSpeed_ = 0;
    RoutineHandle currentLoader_, previousLoader_, nextLoader_;
    Subscription pageChanged_;
    std::vector<std::string> reported_;  // bad files already logged
};

// Builds the album scene's screen (the scene services are the caller's).
void buildAlbumScene(Node& root);

}  // namespace pawvilla
