/*
 * Lists the photo folder, cuts the list into pages and fills the pages near the current one with
 * pooled views. updateFiles() rebuilds files_ and the page nodes; showPage() then returns far
 * views to the pool and starts or hands over three loaders, for the current page and its
 * neighbours. Each loader is a loadPage() routine that adds one picture per frame and looks its
 * page up again afterwards, since files_ and the pages can change between frames. A deletion runs
 * from the dialog through removePhoto() to photoRemoved(), which repeats these steps.
 */
#include "game/album/Album.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/cats/Cat.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/photos/PhotoDialog.h"
#include "game/photos/PhotoNames.h"
#include "game/ui/ScreenKit.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace pawvilla {

using namespace kit;

namespace {

// Kept in the game context and not in Album, because the cat is chosen before the album scene and
// its component exist.
struct AlbumMemory {
    int catId = -1;
};

// Size of a photo card and the gap between cards; create() and layoutPage() must agree on them.
constexpr Vec2 kCell{450, 196};
constexpr Vec2 kSpacing{25, 25};

std::string replaceAll(std::string text, const std::string& mark, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the mark is not
    // replaced again.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

// "Biscuit, Pato" for the photo's cats the roster knows.
std::string catNames(const std::vector<int32_t>& ids) {
    std::string out;
    for (int32_t id : ids)
        if (std::shared_ptr<Cat> cat = GameState::getCatById(id))
            out += (out.empty() ? "" : ", ") + cat->getName();
    return out;
}

}  // namespace

// --- AlbumPhoto ---

std::unique_ptr<Node> AlbumPhoto::create() {
    auto root = std::make_unique<Node>("AlbumPhoto");
    root->setSizeDelta(kCell);
    Image& card = root->addComponent<Image>();
    if (SpriteRef s = engine().resources().findSprite("Images/Photos/album_card")) {
        card.setSprite(s);
    } else {
        card.setColor(white);
    }
    // The card takes the taps for the whole view; the photo on top of it is not a raycast target.
    card.setRaycastTarget(true);
    Node& photoNode = root->createChild("Photo");
    photoNode.setAnchors({0, 0.5f}, {0, 0.5f});
    photoNode.setPivot({0, 0.5f});
    photoNode.setPosition({14, 0});
    // 168 in a card 196 high leaves 14 above and below, the same as the 14 on the left.
    photoNode.setSizeDelta({168, 168});
    Image& photo = photoNode.addComponent<Image>();
    photo.setPreserveAspect(true);
    photo.setRaycastTarget(false);
    Text& caption = area(*root, "Caption", {0.43f, 0.12f}, {0.95f, 0.88f}).addComponent<Text>();
    caption.setFontSize(30);
    caption.setColor(cocoa);
    caption.setWrap(true);
    caption.setBestFit(true);
    caption.setMinFontSize(16);
    AlbumPhoto& view = root->addComponent<AlbumPhoto>();
    view.photoRaw = &photo;
    view.caption = &caption;
    return root;
}

void AlbumPhoto::setPhoto(SpriteRef texture, const fs::path& file, std::vector<int32_t> catIds,
                          std::vector<std::string> itemIds) {
    // The picture shown before goes with the old sprite.
    if (Image* p = photoRaw.get()) p->setSprite(std::move(texture));
    filePath = file;
    cats = std::move(catIds);
    items = std::move(itemIds);
    // A view reused from the pool may still carry the mark of a deleted photo, and removePhoto()
    // would then do nothing.
    removed = false;
    if (Text* t = caption.get()) {
        std::error_code ec;
        // The date comes from the file's last write. If it cannot be read, the error code is set,
        // nothing is thrown and the date stays empty.
        const auto when = fs::last_write_time(file, ec);
        std::string date;
        if (!ec) {
            const auto sys = std::chrono::file_clock::to_sys(when);
            const DateTime local = DateTime::localFromUnix(
                std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count());
            char buf[32];
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", local.year(), local.month(), local.day());
            date = buf;
        }
        const std::string names = catNames(cats);
        // Names on the first line and the date below, such as "Biscuit, Pato" over "2024-05-03";
        // with no known cat the date stands alone.
        t->setText(names.empty() ? date : names + "\n" + date);
    }
}

void AlbumPhoto::removePhoto() {
    // The mark lets the callback run once for each photo, however often the dialog reports the
    // deletion.
    if (removed) return;
    removed = true;
    if (removedCallback) removedCallback(*this);
}

void AlbumPhoto::onTap(const PointerEventData&) {
    Image* p = photoRaw.get();
    if (!p || !p->sprite()) return;
    // The callback holds a Ref and not a bare pointer, because the view may be gone by the time
    // the dialog calls back.
    Ref<AlbumPhoto> self(this);
    PhotoDialog::show(filePath, p->sprite()->width(), p->sprite()->height(), cats, items, [self] {
        if (AlbumPhoto* view = self.get()) view->removePhoto();
    });
}

// --- Album ---

int& Album::catId() {
    return gameContext().get<AlbumMemory>().catId;
}

std::vector<int32_t> Album::getCatIds(const std::string& file) {
    return PhotoNames::getCatIds(file);
}

std::vector<std::string> Album::getItemIds(const std::string& file) {
    return PhotoNames::getItemIds(file);
}

// Reads only the first 24 and the last 12 bytes, so a whole folder can be checked without decoding
// a picture.
std::optional<std::pair<int, int>> Album::readPhotoSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // The least a PNG can hold: 8 bytes of signature, 25 of header chunk and 12 of end chunk, 45
    // in all. It also keeps the seek to size - 12 from going below zero.
    if (size < 8 + 25 + 12) return std::nullopt;
    unsigned char head[24];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    // A file cut short (a copy that stopped half way) lacks its end chunk.
    unsigned char tail[12];
    in.seekg(size - 12);
    if (!in.read(reinterpret_cast<char*>(tail), sizeof tail)) return std::nullopt;
    static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    if (std::memcmp(tail, kEnd, 12) != 0) return std::nullopt;
    // PNG stores its numbers with the high byte first: 0, 0, 4, 56 gives 4 * 256 + 56 = 1080.
    // Width is at byte 16 and height at byte 20.
    auto at = [&](int i) {
        return int(head[i]) << 24 | int(head[i + 1]) << 16 | int(head[i + 2]) << 8 | int(head[i + 3]);
    };
    const int w = at(16), h = at(20);
    // A size with its top bit set comes out negative here and is turned down along with zero.
    if (w <= 0 || h <= 0) return std::nullopt;
    return std::pair{w, h};
}

void Album::start() {
    // The pool has to exist before the first showPage(): getPhoto() makes new views inside it and
    // gives none without it. As it is inactive, views waiting there are not seen.
    Node& poolNode = node().createChild("Pool");
    poolNode.setActive(false);
    pool_ = &poolNode;
    // Sets pagesCount_, without which startLoading() would refuse every page.
    updateFiles();
    if (PageSnapper* snap = scrollSnap.get()) {
        // Remembered because photoRemoved() raises the speed for its jump; the page-change handler
        // below puts this value back.
        scrollSpeed_ = snap->transitionSpeed();
        pageChanged_ = snap->onPageChanged.subscribe([this](int p) {
            if (PageSnapper* s = scrollSnap.get()) s->setTransitionSpeed(scrollSpeed_);
            showPage(p);
        });
        showPage(snap->currentPage());
    } else {
        showPage(0);
    }
    platform().analytics->logEvent("c_opened_scene", {{"scene_name", "PhotoAlbum"}});
}

void Album::onDestroy() {
    // One cat's album is opened from its profile; every other way in shows all photos.
    catId() = -1;
    // Dropping the subscription and stopping the loaders ends the work that would otherwise still
    // reach for this album.
    pageChanged_ = {};
    currentLoader_.stop();
    previousLoader_.stop();
    nextLoader_.stop();
}

// Reads the folder afresh each time, so photos added or deleted outside the album are noticed too.
// With no folder the list stays empty, the message shows and there are no pages.
void Album::updateFiles() {
    files_.clear();
    const fs::path folder = photoCamera.photosFolder();
    std::error_code ec;
    struct Entry {
        fs::path path;
        fs::file_time_type time;
    };
    std::vector<Entry> found;
    if (!folder.empty() && fs::is_directory(folder, ec)) {
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            const std::string path = e.path().string();
            if (!PhotoNames::isAlbumPhoto(path)) continue;
            // The cats are read from the file name, so this filter runs before the file itself is
            // opened.
            if (catId() != -1) {
                const auto ids = getCatIds(path);
                if (std::find(ids.begin(), ids.end(), catId()) == ids.end()) continue;
            }
            std::error_code fileEc;
            if (!e.is_regular_file(fileEc)) continue;
            if (!readPhotoSize(e.path())) {
                // The folder is read again after each deletion; the list of reported files keeps
                // one bad file from being logged every time.
                if (std::find(reported_.begin(), reported_.end(), path) == reported_.end()) {
                    log::warning("album: skipped " + path + ": not a whole PNG picture");
                    reported_.push_back(path);
                }
                continue;
            }
            found.push_back({e.path(), e.last_write_time(fileEc)});
        }
    }
    // The folder lists its files in no useful order: newest first, then by name.
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        if (a.time != b.time) return a.time > b.time;
        return a.path.filename() < b.path.filename();
    });
    for (auto& e : found) files_.push_back(std::move(e.path));

    if (Node* msg = noPhotoMessage.get()) msg->setActive(files_.empty());
    const int perPage = std::max(1, maxPhotosOnPage);
    // Rounds up, with 12 to a page: 24 photos give 35 / 12 = 2 pages, 25 give 36 / 12 = 3, and
    // none give 11 / 12 = 0.
    updatePages((int(files_.size()) + perPage - 1) / perPage);
}

// Adds or drops page nodes at the end only, so the pages that stay keep their views; loadPage()
// later sorts out which of those still belong.
void Album::updatePages(int count) {
    Node* content = pagesContent.get();
    if (!content) return;
    count = std::max(0, count);
    while (int(pages_.size()) < count) {
        Node& p = content->createChild("page" + std::to_string(pages_.size()));
        pages_.emplace_back(&p);
    }
    while (int(pages_.size()) > count) {
        if (Node* last = pages_.back().get()) {
            // The views go to the pool first, or they would be destroyed along with their page.
            for (AlbumPhoto* view : last->getComponentsInChildren<AlbumPhoto>(true)) savePhoto(*view);
            last->destroy();
            // Gone from the pager's count at once, not at the end of the frame.
            last->setActive(false);
        }
        pages_.pop_back();
    }
    pagesCount_ = count;
    Node* viewport = content->parent();
    const float width = viewport ? viewport->size().x : 980;
    // Three pages in a viewport 980 wide make the content 2940 wide, and the anchors below give
    // each page a third of it. With no pages the content keeps the width of one.
    content->setSizeDelta({width * float(std::max(1, count)), 0});
    for (int i = 0; i < count; ++i)
        if (Node* p = pages_[size_t(i)].get()) {
            p->setAnchors({float(i) / float(count), 0}, {float(i + 1) / float(count), 1});
            p->setSizeDelta({0, 0});
            p->setPosition({0, 0});
        }
    showPageLabel();
}

Node* Album::page(int pageNumber) const {
    if (pageNumber < 0 || pageNumber >= int(pages_.size())) return nullptr;
    return pages_[size_t(pageNumber)].get();
}

std::vector<AlbumPhoto*> Album::photosOn(int pageNumber) const {
    Node* p = page(pageNumber);
    return p ? p->getComponentsInChildren<AlbumPhoto>(true) : std::vector<AlbumPhoto*>{};
}

bool Album::isLoading() const {
    return currentLoader_.isRunning() || previousLoader_.isRunning() || nextLoader_.isRunning();
}

// Moves the three loaders along with the page. clean() comes first, so the views it frees can be
// reused by the loaders started here.
void Album::showPage(int n) {
    clean(n);
    if (n > currentPage_ && currentPage_ >= 0) {
        // From page 2 to page 3: the loader of page 1 stops, those of pages 2 and 3 move over
        // still running, and only page 4 needs a new one.
        previousLoader_.stop();
        previousLoader_ = currentLoader_;
        currentLoader_ = nextLoader_;
        nextLoader_ = startLoading(n + 1);
        // The page may have changed under its loader (a deletion): load it again.
        if (!currentLoader_.isRunning()) currentLoader_ = startLoading(n);
    } else if (n < currentPage_) {
        nextLoader_.stop();
        nextLoader_ = currentLoader_;
        currentLoader_ = previousLoader_;
        previousLoader_ = startLoading(n - 1);
        if (!currentLoader_.isRunning()) currentLoader_ = startLoading(n);
    } else {
        // The first call, a repeat of the same page, or a reload after photoRemoved() set
        // currentPage_ to -1: nothing can be carried over, so all three start anew.
        currentLoader_.stop();
        previousLoader_.stop();
        nextLoader_.stop();
        currentLoader_ = startLoading(n);
        previousLoader_ = startLoading(n - 1);
        nextLoader_ = startLoading(n + 1);
    }
    currentPage_ = n;
    showPageLabel();
}

void Album::showPageLabel() {
    // updatePages() gets here before showPage() has set the new page, so currentPage_ may be -1 or
    // past the end; clamping gives a page that exists, or 0 when there are none.
    const int shown = std::clamp(currentPage_, 0, std::max(0, pagesCount_ - 1));
    if (Node* b = previousButton.get()) b->setActive(shown > 0);
    if (Node* b = nextButton.get()) b->setActive(shown + 1 < pagesCount_);
    Text* t = pageLabel.get();
    if (!t) return;
    t->node().setActive(pagesCount_ > 1);
    std::string text = platform().localization->text("Album_Page");
    text = replaceAll(text, "{0}",
                      std::to_string(std::clamp(currentPage_, 0, std::max(0, pagesCount_ - 1)) + 1));
    text = replaceAll(text, "{1}", std::to_string(pagesCount_));
    t->setText(text);
}

RoutineHandle Album::startLoading(int pageNumber) {
    // A neighbour beyond either end gets an empty handle, so showPage() can ask for n - 1 and n +
    // 1 without checking.
    if (pageNumber < 0 || pageNumber >= pagesCount_) return {};
    return startRoutine(loadPage(Ref<Album>(this), pageNumber), "loadPage " + std::to_string(pageNumber));
}

void Album::clean(int n) {
    for (int p = 0; p < int(pages_.size()); ++p) {
        // For page 3, pages 2, 3 and 4 keep their views.
        if (std::abs(p - n) <= 1) continue;
        for (AlbumPhoto* view : photosOn(p)) savePhoto(*view);
    }
}

void Album::savePhoto(AlbumPhoto& view) {
    Node* poolNode = pool_.get();
    // A view already in the pool is left alone; listed twice, it would be handed out for two
    // photos.
    if (!poolNode || view.node().parent() == poolNode) return;
    view.node().setParent(*poolNode);
    // The view no longer stands for a photo of this album; loadPage() sets a new callback when it
    // is used again.
    view.setRemovedCallback({});
    savedPhotos_.emplace_back(&view.node());
}

AlbumPhoto* Album::getPhoto(bool& fromPool) {
    // Takes the view returned last and passes over entries whose node has been destroyed
    // meanwhile.
    while (!savedPhotos_.empty()) {
        Node* n = savedPhotos_.back().get();
        savedPhotos_.pop_back();
        if (n && !n->isDestroying())
            if (AlbumPhoto* view = n->getComponent<AlbumPhoto>()) {
                fromPool = true;
                return view;
            }
    }
    fromPool = false;
    Node* poolNode = pool_.get();
    if (!poolNode) return nullptr;
    // The new view starts under the pool node but is not listed in savedPhotos_; the caller moves
    // it to its page.
    Node* made = poolNode->addChild(AlbumPhoto::create());
    return made->getComponent<AlbumPhoto>();
}

void Album::layoutPage(Node& p) {
    // Views sit in the order of their files: two columns, rows from the top, centred.
    std::vector<AlbumPhoto*> views = p.getComponentsInChildren<AlbumPhoto>(true);
    auto indexOf = [this](const AlbumPhoto* v) {
        // A file no longer in the list gets an index past the end, so its view sorts last.
        return std::find(files_.begin(), files_.end(), v->filePath) - files_.begin();
    };
    std::stable_sort(views.begin(), views.end(),
                     [&](const AlbumPhoto* a, const AlbumPhoto* b) { return indexOf(a) < indexOf(b); });
    // Rows are counted for a full page, so a page with few photos still fills from the top. Twelve
    // photos make 6 rows, 6 * 196 + 5 * 25 = 1301 high.
    const int rows = (std::max(1, maxPhotosOnPage) + 1) / 2;
    const float gridHeight = float(rows) * kCell.y + float(rows - 1) * kSpacing.y;
    for (size_t i = 0; i < views.size(); ++i) {
        Node& n = views[i]->node();
        n.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        n.setPivot({0.5f, 0.5f});
        n.setSizeDelta(kCell);
        const int col = int(i % 2), row = int(i / 2);
        // The columns sit 237.5 left and right of the middle. The first row is at 650.5 - 98 =
        // 552.5, the next 221 lower at 331.5, and the sixth at -552.5.
        const float x = (col == 0 ? -1.0f : 1.0f) * (kCell.x + kSpacing.x) * 0.5f;
        const float y = gridHeight * 0.5f - kCell.y * 0.5f - float(row) * (kCell.y + kSpacing.y);
        n.setPosition({x, y});
        n.setSiblingIndex(int(i));
    }
}

// Static and given a Ref, because the routine can outlive the album: after each wait it has to ask
// again whether the album and the page are still there.
Routine Album::loadPage(Ref<Album> self, int p) {
    Album* me = self.get();
    if (!me || p < 0 || p >= me->pagesCount_) co_return;
    const int perPage = std::max(1, me->maxPhotosOnPage);
    // With 30 files and 12 to a page, page 1 covers indexes 12 to 23 and page 2 covers 24 to 29,
    // cut off at the end of the list.
    const size_t from = size_t(p) * size_t(perPage);
    const size_t to = std::min(me->files_.size(), from + size_t(perPage));
    Node* pageNode = me->page(p);
    if (!pageNode) co_return;
    // Views of photos that left this page (deleted here or outside the game) go first.
    std::error_code ec;
    for (AlbumPhoto* view : me->photosOn(p)) {
        const auto it = std::find(me->files_.begin(), me->files_.end(), view->filePath);
        const size_t at = size_t(it - me->files_.begin());
        if (it == me->files_.end() || at < from || at >= to || !fs::exists(view->filePath, ec))
            me->savePhoto(*view);
    }
    // The views left all belong here, so a matching count means the page is complete and only its
    // order may need setting.
    if (me->photosOn(p).size() == to - from) {
        me->layoutPage(*pageNode);
        co_return;
    }
    for (size_t i = from; i < to; ++i) {
        // The album, files_ and the pages may all have changed during the wait at the end of the
        // last round.
        me = self.get();
        if (!me || i >= me->files_.size()) co_return;
        pageNode = me->page(p);
        if (!pageNode) co_return;
        const fs::path file = me->files_[i];
        bool shown = false;
        for (AlbumPhoto* view : me->photosOn(p))
            if (view->filePath == file) shown = true;
        if (shown) continue;
        // Checked again, because the file may have gone or been cut short since updateFiles()
        // listed it.
        const auto size = readPhotoSize(file);
        if (!size) {
            log::warning("album: skipped " + file.string() + ": it is gone or no longer a whole PNG picture");
            continue;
        }
        bool fromPool = false;
        AlbumPhoto* view = me->getPhoto(fromPool);
        if (!view) co_return;
        view->setPhoto(PhotoDialog::photoSprite(file, size->first, size->second), file,
                       getCatIds(file.string()), getItemIds(file.string()));
        view->setRemovedCallback([self](AlbumPhoto& v) {
            if (Album* a = self.get()) a->photoRemoved(v);
        });
        view->node().setParent(*pageNode);
        view->node().setActive(true);
        me->layoutPage(*pageNode);
        // One picture a frame: a page of large photos never stalls the pager.
        co_await nextFrame();
    }
    // When no picture was added, the views taken off at the start may have left gaps; this closes
    // them.
    if ((me = self.get()))
        if (Node* n = me->page(p)) me->layoutPage(*n);
}

void Album::photoRemoved(AlbumPhoto& view) {
    savePhoto(view);
    PageSnapper* snap = scrollSnap.get();
    // Read before updateFiles(), which may drop the page the pager stands on.
    const int remembered = snap ? snap->currentPage() : currentPage_;
    updateFiles();
    // Deleting the only photo of page 2 leaves pages 0 and 1, so the target is min(2, 1) = 1. With
    // no photos left it is 0.
    const int target = std::max(0, std::min(remembered, pagesCount_ - 1));
    if (snap) {
        snap->setTransitionSpeed(100);
        snap->goToPage(target);
    }
    // The pages shifted under the deleted photo: show them again even when the page stays.
    currentPage_ = -1;
    showPage(target);
}

}  // namespace pawvilla
