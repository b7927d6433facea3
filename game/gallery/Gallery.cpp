/*
 * Builds and runs two book-like screens: the gallery of cat cards and the profile of one cat. A
 * click on a familiar cat's card hands the cat to CatProfile, and the profile screen reads it back
 * from there. The builders create the nodes and store references to them in CatsRenderer and
 * Profile, whose start methods then do the run-time part. The gallery's page number lives in the
 * game context, so it can be restored on return. registerGallery adds the button that leads from
 * the level to the gallery.
 */
#include "game/gallery/Gallery.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PageSnapper.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "game/album/Album.h"
#include "game/cats/Cat.h"
#include "game/catview/CatImage.h"
#include "game/catview/CatProfile.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/level/LevelHooks.h"
#include "game/ui/BookScreen.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/InterfaceRoot.h"
#include "platform/Platform.h"

namespace pawvilla {

using namespace kit;

namespace {

// Kept in the game context and not in CatsRenderer, so the page number does not go away with the
// component.
struct GalleryMemory {
    int page = 0;  // the page open when a profile was opened from it
};

std::string replaceAll(std::string text, const std::string& mark, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the mark is not
    // replaced again: turning "x" into "xx" ends after one step instead of growing forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

bool familiarCat(const Cat& cat) {
    return GameState::getVisitsForCat(cat.id) > 0;
}

// A cat's still picture in `parent`, scaled to about `height` units tall.
CatImage& catView(Node& parent, const std::shared_ptr<Cat>& cat, float height) {
    Node& holder = parent.createChild("Portrait");
    holder.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    holder.setSizeDelta({height, height});
    CatImage& view = CatImage::create(holder);
    // Cards and the profile open pages themselves; the view only shows the cat.
    view.activated = false;
    view.setCat(cat, nullptr, nullptr, false);
    Image* still = view.staticPart.get();
    // Measured after setCat, so that the cat's picture is in place. The whole view stands in when
    // there is no static part.
    const Vec2 size = still ? still->node().size() : view.node().size();
    // The longer side is brought to `height`, so a wide picture ends up lower than that. With 250,
    // a picture of 200 by 400 is scaled by 0.625 to 125 by 250, and one of 500 by 250 is halved to
    // 250 by 125.
    const float longest = std::max(size.x, size.y);
    if (longest > 0) holder.setScale(height / longest);
    return view;
}

// Keeps a screen's button subscriptions for as long as the screen lives.
class SubscriptionHolder : public Component {
public:
    std::vector<Subscription> subscriptions;
};

}  // namespace

// Orders cats by first visit, then familiar before unfamiliar, then by name; cats equal in all
// three keep their given order. Null entries are left out, which fillCards relies on when it reads
// each cat's id. The keys are collected once up front, so the comparisons do not ask GameState
// again and again.
std::vector<std::shared_ptr<Cat>> getSortedCats(const std::vector<std::shared_ptr<Cat>>& cats) {
    struct Key {
        DateTime first;
        bool familiar;
        std::string name;
        std::shared_ptr<Cat> cat;
    };
    std::vector<Key> keys;
    for (const auto& c : cats)
        if (c) keys.push_back({GameState::getFirstVisitDate(c->id), familiarCat(*c), c->getName(), c});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.familiar != b.familiar) return a.familiar;
        return a.name < b.name;
    });
    std::vector<std::shared_ptr<Cat>> out;
    for (auto& k : keys) out.push_back(std::move(k.cat));
    return out;
}

std::vector<std::shared_ptr<Cat>> getSortedCats() {
    return getSortedCats(GameState::getAllCats());
}

// --- the card ---

void CatGalleryItem::awake() {
    // The button is looked up just this once, so it has to be on the node before this component is
    // added, as fillCards does. Without one the card cannot be clicked.
    if (Button* b = node().getComponent<Button>()) click_ = b->onClick.subscribe([this] { open(); });
}

// Writes into `name` and `photo`, so both have to be set before the call. A cat that has not
// visited yet gets the unknown label in place of its name, and `familiar` then also keeps open
// from doing anything.
void CatGalleryItem::setCat(std::shared_ptr<Cat> c) {
    cat = std::move(c);
    familiar = cat && familiarCat(*cat);
    if (Text* t = name.get())
        t->setText(familiar ? cat->getName() : platform().localization->text("Gallery_Unknown"));
    if (CatImage* view = photo.get()) view->setCat(cat, nullptr, nullptr, false);
}

void CatGalleryItem::open() {
    if (!familiar || !cat) return;
    playClick();
    CatProfile::open(cat);
}

// --- the gallery ---

void CatsRenderer::fillCards() {
    Node* content = pagesContent.get();
    if (!content) return;
    const std::vector<std::shared_ptr<Cat>> cats = getSortedCats();
    // Rounds up, so a last page that is only partly filled still counts. At least one page is
    // kept, which also keeps the divisions by `pages` below valid when there are no cats.
    const int pages = std::max(1, (int(cats.size()) + kCardsOnPage - 1) / kCardsOnPage);
    Node* viewport = content->parent();
    const float width = viewport ? viewport->size().x : 980;
    // The content is as many viewports wide as there are pages, and each page takes an equal
    // fraction of it: of three pages, the second spans one third to two thirds.
    content->setSizeDelta({width * float(pages), 0});
    content->setPosition({0, 0});
    Resources& res = engine().resources();
    const SpriteRef metFrame = res.findSprite("Images/Photos/gallery_card");
    const SpriteRef unknownFrame = res.findSprite("Images/Photos/gallery_card_unknown");
    int met = 0;
    for (int p = 0; p < pages; ++p) {
        Node& page = area(*content, "page" + std::to_string(p), {float(p) / float(pages), 0},
                          {float(p + 1) / float(pages), 1});
        for (int i = 0; i < kCardsOnPage; ++i) {
            const size_t index = size_t(p * kCardsOnPage + i);
            if (index >= cats.size()) break;
            const std::shared_ptr<Cat>& cat = cats[index];
            const int col = i % 2, row = i / 2;
            // Two columns, filled row by row from the top. Card 3 is in column 1, row 1, and spans
            // 0.54 to 0.96 across and 0.35 to 0.65 up. Rows start at 0.68, 0.35 and 0.02, so a
            // fourth would fall below the page; a larger kCardsOnPage needs a new layout.
            const Vec2 min{0.04f + 0.5f * float(col), 0.68f - 0.33f * float(row)};
            Node& card = area(page, "CatCard_" + std::to_string(cat->id), min, {min.x + 0.42f, min.y + 0.3f});
            Image& frame = card.addComponent<Image>();
            frame.setRaycastTarget(true);
            card.addComponent<Button>();
            CatGalleryItem& item = card.addComponent<CatGalleryItem>();
            item.frame = &frame;
            Node& well = area(card, "Well", {0.1f, 0.25f}, {0.9f, 0.95f});
            item.photo = &catView(well, cat, 250);
            Text& name = area(card, "Name", {0.12f, 0.07f}, {0.88f, 0.22f}).addComponent<Text>();
            name.setFontSize(40);
            name.setFontStyle(FontStyle::Bold);
            name.setColor(cocoa);
            name.setBestFit(true);
            name.setMinFontSize(18);
            item.name = &name;
            // Comes after frame, photo and name are set, because setCat fills them. It also sets
            // `familiar`, which the count and the choice of frame below read.
            item.setCat(cat);
            if (item.familiar) ++met;
            // If the frame picture was not found, a plain colour still tells met cats from unknown
            // ones.
            if (const SpriteRef& s = item.familiar ? metFrame : unknownFrame) {
                frame.setSprite(s);
            } else {
                frame.setColor(item.familiar ? cream : Color{0.85f, 0.83f, 0.88f, 1});
            }
        }
    }
    if (Text* t = metLabel.get()) {
        std::string text = platform().localization->text("Gallery_Met");
        // {0} is the number of cats met and {1} the number of all cats, so a text of "{0} / {1}"
        // with 4 of 20 met reads "4 / 20".
        text = replaceAll(replaceAll(text, "{0}", std::to_string(met)), "{1}", std::to_string(cats.size()));
        t->setText(text);
    }
}

void CatsRenderer::start() {
    platform().analytics->logEvent("c_opened_scene",
                                   {{"scene_name", "CatNotepad"}, {"scene", SceneNames::catsGallery}});
    GalleryMemory& memory = gameContext().get<GalleryMemory>();
    if (PageSnapper* snap = pager.get()) {
        // The flag is used up here, so one return restores the page once. An ordinary visit starts
        // again from page 0. The cards have to exist by now, which buildGalleryScene ensures by
        // calling fillCards itself.
        if (GameState::needToRestoreState()) {
            GameState::setNeedToRestoreState(false);
            snap->goToPage(memory.page, false);
        } else {
            memory.page = 0;
        }
        // Subscribed after the jump, so only page changes from here on are recorded. The callback
        // captures nothing and looks the memory up again each time.
        pageChanged_ =
            snap->onPageChanged.subscribe([](int page) { gameContext().get<GalleryMemory>().page = page; });
    }
}

void CatsRenderer::onDestroy() {
    pageChanged_ = {};
}

// --- the profile ---

float Profile::temperamentValue(int t) {
    // Fixed places on the bar, from Choleric at the empty end to Melancholic at the full end. A
    // number that matches no case ends at 0, the same as Choleric.
    switch (static_cast<Temperament>(t)) {
        case Temperament::Sanguine:
            return 0.5f;
        case Temperament::Phlegmatic:
            return 0.9f;
        case Temperament::Melancholic:
            return 1.0f;
        case Temperament::Choleric:
            return 0.0f;
    }
    return 0.0f;
}

void Profile::start() {
    if (Button* b = album.get())
        albumClick_ = b->onClick.subscribe([] {
            // The cat is read at the click and not captured. Its id is handed to the album before
            // the scene change is requested.
            playClick();
            const std::shared_ptr<Cat>& cat = CatProfile::cat();
            if (!cat) return;
            Album::catId() = cat->id;
            GameState::showScene(SceneNames::album, true, false);
        });
    fill();
    platform().analytics->logEvent("c_opened_scene",
                                   {{"scene_name", "CatDetails"}, {"scene", SceneNames::catDetails}});
    // The celebration is built every time and removed here unless this opening asked for it.
    // Clearing the flag afterwards keeps the next opening from celebrating again.
    if (!CatProfile::showAnimation())
        if (Node* c = celebration.get()) c->destroy();
    CatProfile::showAnimation() = false;
}

void Profile::update(float dt) {
    // The celebration turns slowly and breathes while it is there.
    Node* c = celebration.get();
    // start may have destroyed the node, and one that is on its way out can still be reached
    // through the reference.
    if (!c || c->isDestroying()) return;
    time_ += dt;
    if (Node* burst = c->findChild("Burst")) {
        burst->setRotation(-time_ * 20.0f);
        // The scale swings between 0.95 and 1.05, with one full breath for about every 1.57 that
        // time_ grows.
        burst->setScale(1.0f + 0.05f * std::sin(time_ * 4.0f));
    }
}

// Copies the current cat into whichever widgets are set and skips the others. With no cat it
// changes nothing.
void Profile::fill() {
    const std::shared_ptr<Cat>& cat = CatProfile::cat();
    if (!cat) return;
    if (CatImage* view = photo.get()) view->setCat(cat, nullptr, nullptr, false);
    if (Text* t = catName.get()) t->setText(cat->getName());
    if (Text* t = temperament.get()) t->setText(cat->getTemperamentString());
    if (ProgressBar* bar = temperamentBar.get()) bar->setValue(temperamentValue(int(cat->temperament)));
    if (Text* t = sociability.get()) t->setText(std::to_string(cat->sociability));
    // Sociability has no fixed maximum, so the bar is measured against the most sociable of all
    // cats, met or not: 30 against a highest of 60 fills half. If no cat has a value above 0, the
    // bar stays empty instead of dividing by zero.
    int largest = 0;
    for (const auto& c : GameState::getAllCats())
        if (c) largest = std::max(largest, c->sociability);
    if (ProgressBar* bar = sociabilityBar.get())
        bar->setValue(largest > 0 ? float(cat->sociability) / float(largest) : 0.0f);
    if (Text* t = story.get()) t->setText(cat->getStory());
    // The gift shows once it is the player's: a minigame's gift only after the game was won.
    bool showGift = !cat->getGiftId().empty();
    if (showGift && !cat->gift_minigame.empty())
        showGift = GameState::getGiftStatus(cat->getGiftId()) == GameState::GiftStatus::Received;
    // Null both when the gift is held back and when the cat has no gift picture, so one test below
    // hides the box in either case.
    SpriteRef giftPicture = showGift ? cat->getGiftItem() : nullptr;
    if (Image* gift = giftItem.get()) {
        gift->setSprite(giftPicture);
        gift->setNativeSize();
    }
    if (Node* box = giftBox.get()) box->setActive(giftPicture != nullptr);
}

// --- the screens ---

void buildGalleryScene(Node& root) {
    BookScreen::Book cards = BookScreen::build(root, "Screen_Gallery");

    Text& met = area(root, "MetLabel", {0.25f, 0.035f}, {0.75f, 0.085f}).addComponent<Text>();
    met.setFontSize(40);
    met.setFontStyle(FontStyle::Bold);
    met.setColor(cocoa);
    met.setBestFit(true);
    BookScreen::Arrows arrows = BookScreen::arrows(root);

    CatsRenderer& renderer = root.createChild("CatsRenderer").addComponent<CatsRenderer>();
    // fillCards reads the content and the label, so these references have to be set before the
    // call.
    renderer.pager = &cards.snapper;
    renderer.pagesContent = &cards.content;
    renderer.metLabel = &met;
    // The cards are there from the first frame on.
    renderer.fillCards();
    auto& keep = root.createChild("PageButtons").addComponent<SubscriptionHolder>();
    keep.subscriptions = BookScreen::turnPages(arrows, cards.snapper);
    area(root, "Interface", {0, 0}, {1, 1}).addComponent<InterfaceRoot>();
}

void buildProfileScene(Node& root) {
    picture(area(root, "Background", {0, 0}, {1, 1}), "Images/Photos/album_bg", peach);
    Button& back =
        iconButton(root, "BackButton", "", {0.1f, 0.915f}, 0.15f, "Images/Service/btn_back", peach);
    back.node().addComponent<BackButton>();

    Node& page = area(root, "Page", {0.04f, 0.04f}, {0.96f, 0.86f});
    picture(page, "Images/Photos/profile_page", cream);

    // Created before its widgets, whose references are filled in further down. Profile::start
    // reads them, so it has to run after this function has finished.
    Profile& profile = root.createChild("Profile").addComponent<Profile>();

    // The celebration sits behind the portrait.
    Node& celebration = square(page, "Celebration", {0.5f, 0.8f}, 0.62f);
    // Profile::update finds this node by its name, so renaming it stops the motion. The ribbon
    // below is a sibling and not a child, so it does not turn with the burst.
    Node& burst = area(celebration, "Burst", {0, 0}, {1, 1});
    picture(burst, "Images/Photos/celebration", Color::clear()).setPreserveAspect(true);
    Node& cheer = area(celebration, "Cheer", {0.05f, 0.9f}, {0.95f, 1.02f});
    picture(cheer, "Images/Service/ribbon", rose);
    label(cheer, "Text", "Profile_NewFriend", {0.14f, 0.2f}, {0.86f, 0.8f}, 0.024f, white, FontStyle::Bold);
    profile.celebration = &celebration;

    // Nearly the same centre as the celebration but smaller, 0.44 against 0.62, so the burst shows
    // around the portrait.
    Node& frame = square(page, "Photo", {0.5f, 0.79f}, 0.44f);
    picture(frame, "Images/Photos/portrait_frame", cream).setPreserveAspect(true);
    const std::shared_ptr<Cat>& cat = CatProfile::cat();
    profile.photo = &catView(frame, cat, 300);

    Node& ribbon = area(root, "Header", {0.18f, 0.875f}, {0.98f, 0.955f});
    picture(ribbon, "Images/Service/ribbon", rose);
    Text& name = area(ribbon, "CatName", {0.16f, 0.22f}, {0.84f, 0.8f}).addComponent<Text>();
    name.setFontSize(56);
    name.setFontStyle(FontStyle::Bold);
    name.setColor(white);
    name.setBestFit(true);
    profile.catName = &name;

    // Builds one titled bar: title and value in the upper half, the bar below. The value text and
    // the bar go back through the two references into Profile's fields, for fill to use later.
    // Each row is 0.08 tall, so the rows at 0.5 and 0.4 leave a gap of 0.02.
    auto row = [&](const char* nodeName, const char* titleKey, float y, const char* fillArt, Color fallback,
                   Ref<Text>& value, Ref<ProgressBar>& bar) {
        Node& r = area(page, nodeName, {0.08f, y}, {0.92f, y + 0.08f});
        label(r, "Title", titleKey, {0, 0.5f}, {0.5f, 1}, 0.022f, cocoa, FontStyle::Bold)
            .setAlignment(HAlign::Left, VAlign::Middle);
        Text& v = area(r, "Value", {0.5f, 0.5f}, {1, 1}).addComponent<Text>();
        v.setFontSize(40);
        v.setColor(cocoa);
        v.setBestFit(true);
        v.setAlignment(HAlign::Right, VAlign::Middle);
        value = &v;
        Node& b = area(r, "Bar", {0, 0.02f}, {1, 0.42f});
        picture(b, "Images/Service/bar_bg", cream);
        Image& fill = picture(area(b, "Fill", {0, 0}, {1, 1}), fillArt, fallback);
        // The bar drives this image's fill amount, so the image needs the filled type; the
        // horizontal method makes it grow sideways.
        fill.setType(ImageType::Filled);
        fill.setFillMethod(FillMethod::Horizontal);
        ProgressBar& progress = b.addComponent<ProgressBar>();
        progress.setFill(&fill);
        bar = &progress;
    };
    row("TemperamentRow", "Profile_Temperament", 0.5f, "Images/Photos/bar_temperament", rose,
        profile.temperament, profile.temperamentBar);
    row("SociabilityRow", "Profile_Sociability", 0.4f, "Images/Photos/bar_sociability", leaf,
        profile.sociability, profile.sociabilityBar);

    Text& story = area(page, "Story", {0.08f, 0.15f}, {0.66f, 0.38f}).addComponent<Text>();
    story.setFontSize(38);
    story.setColor(cocoa);
    story.setWrap(true);
    story.setBestFit(true);
    story.setMinFontSize(20);
    story.setAlignment(HAlign::Left, VAlign::Top);
    profile.story = &story;

    Node& gift = area(page, "Gift", {0.68f, 0.17f}, {0.94f, 0.37f});
    picture(gift, "Images/Service/panel_inset", cream);
    label(gift, "Title", "Profile_Gift", {0.04f, 0.76f}, {0.96f, 0.98f}, 0.016f, cocoa, FontStyle::Bold);
    Node& giftPicture = gift.createChild("GiftItem");
    // Both anchors are the same point, so the size does not follow the panel but comes from
    // setNativeSize in fill.
    giftPicture.setAnchors({0.5f, 0.4f}, {0.5f, 0.4f});
    Image& giftImage = giftPicture.addComponent<Image>();
    giftImage.setPreserveAspect(true);
    profile.giftItem = &giftImage;
    // The whole panel, so that hiding it takes the title along with the picture. The story keeps
    // its width either way.
    profile.giftBox = &gift;

    Button& albumButton = button(page, "CatAlbumButton", "Profile_Album", {0.28f, 0.03f}, {0.72f, 0.12f},
                                 "Images/Service/button_blue", sky, 0.026f);
    // The click is connected in Profile::start, not here.
    profile.album = &albumButton;
    area(root, "Interface", {0, 0}, {1, 1}).addComponent<InterfaceRoot>();
}

void registerGallery() {
    // The hook runs when a level is built, so it has to be registered before that. Each call
    // appends another hook, so this should be called once, or the level gets a second button.
    levelHooks().buildIntoLevel.push_back([](Node& root) {
        Node* ui = root.findDescendant("LevelInterface");
        // A root without this node is left as it is, with no gallery button.
        if (!ui) return;
        // Under the settings cog: the cats the house has met.
        Button& b = iconButton(*ui, "GalleryButton", "Screen_Gallery", slot::gallery, 0.13f,
                               "Images/Service/btn_cats", peach);
        b.node().addComponent<OpenSceneButton>(SceneNames::catsGallery);
    });
}

}  // namespace pawvilla
