/*
 * Builds the small world the cat-view tests run in and reads back what it shows and plays. The
 * constructor clears the shared game state, writes the pictures and prepares the roster and
 * catalogue as strings; openHouse() puts those two on disk, starts the engine and builds the
 * scene, so it has to run before any helper that touches the cell, the view or a frame. A visit
 * takes two steps, stored in GameState by record() and placed on the cell by seatVisit(), and
 * arrive() does both. Time moves only through play() and frames(), which step the clock and the
 * engine together.
 */
#include "tests/catview/CatViewFixture.h"

#include "engine/Scene.h"
#include "game/audio/MainMusic.h"
#include "game/cats/Cat.h"
#include "game/catview/CatEffect.h"
#include "game/catview/CatProfile.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/UniqueId.h"
#include "game/visits/VisitSeating.h"

namespace pawvilla {

namespace {

// The same word serves as name and visual type, and it is also the picture folder and the
// catalogue entry, so the four must be spelled alike.
std::string rosterCat(int id, const std::string& set, const std::string& type) {
    return "<cat><id>" + std::to_string(id) + "</id><name>" + set + "</name><type>" + type +
           "</type><visual_type>" + set + "</visual_type></cat>";
}

}  // namespace

CatViewTest::CatViewTest() {
    // Roster and game state are shared by the whole process, so whatever an earlier test left
    // there is cleared before anything is set up.
    CatRoster::reset();
    GameState::resetContext();
    CatOnCell::install();
    audio = std::make_shared<FakeAudio>(4, PAWVILLA_ASSETS_DIR);
    audio->followPlatformClock();
    platform().audio = audio;

    roster = "<?xml version=\"1.0\"?>\n<CatCollection><cats>" + rosterCat(kTabby, "Tabby", "Ordinary") +
             rosterCat(kKissy, "Kissy", "Ordinary") + rosterCat(kActor, "Stan", "Unique") +
             rosterCat(kFloater, "Felicia", "Unique") + "</cats></CatCollection>\n";
    // Each pose listed here has a matching sheet() call below; a pose added to one needs adding to
    // the other.
    catalogue = R"({"animations": [
        {"name": "Tabby", "animations": ["Animation_1", "Animation_3", "Animation_8", "Animation_9"]},
        {"name": "Kissy", "animations": ["Animation_Kissy_1"]},
        {"name": "Stan", "animations": ["Animation_1"]},
        {"name": "Felicia", "animations": ["Animation_1"]}]})";

    picture("Images/Cats/Tabby/default");
    picture("Images/Cats/Tabby/silhouette");
    picture("Images/Cats/silhouette");
    sheet("Tabby", "Animation_1", {"Static", "Back_1", "Back_2", "Patch_1", "Patch_2"});
    sheet("Tabby", "Animation_3", {"Static", "Back_1", "Patch_1"}, 280, 200);
    sheet("Tabby", "Animation_8", {"Static", "Back_1", "Patch_1"});
    // Numbered past 9 on purpose: frames sort by number, not by text. The pose is 200 wide,
    // which moves an actor borrowing it lower.
    sheet("Tabby", "Animation_9", {"Static", "Back_10", "Back_2", "Patch_1"}, 200, 280);
    picture("Images/Cats/Kissy/default");
    sheet("Kissy", "Animation_Kissy_1", {"Static", "Patch_1", "Patch_2", "Patch_3", "Patch_4"}, 220, 340);
    // Unique cats have their portrait under default_unique, where ordinary ones use default.
    picture("Images/Cats/Stan/default_unique", 360, 360);
    sheet("Stan", "Animation_1", {"Static", "Back_1", "Patch_1"});
    picture("Images/Cats/Felicia/default_unique", 360, 360);
    sheet("Felicia", "Animation_1", {"Static", "Back_1", "Patch_1"});
    picture("Images/Cats/Hats/SantaHat", 190, 150);
    picture("Images/Cats/Hats/AntlersHatMerged", 150, 190);
    for (int i = 0; i < 4; ++i) picture("Images/Service/effect_puff_" + std::to_string(i), 120, 120);
    picture("Images/Items/Basket/back", 300, 200);
    picture("Images/Items/Basket/front", 300, 100);
    picture("Images/Items/Basket/back_sunk", 300, 180);
}

CatViewTest::~CatViewTest() {
    // The engine goes first, so the scene's objects are destroyed while the roster and game state
    // they may refer to still exist.
    engine.reset();
    // A tap that opens the profile leaves its cat in this static holder, which would otherwise
    // outlive the test.
    CatProfile::cat().reset();
    CatRoster::reset();
    GameState::resetContext();
}

void CatViewTest::picture(const std::string& path, int w, int h) {
    writePngHeaderFile(assets.file(path + ".png"), w, h);
}

void CatViewTest::sheet(const std::string& set, const std::string& animation,
                        const std::vector<std::string>& names, int w, int h) {
    for (const std::string& name : names) picture("Images/Cats/" + set + "/" + animation + "/" + name, w, h);
}

// The strings are written here and not in the constructor, so a test can still change them, or add
// pictures, before it opens the house.
void CatViewTest::openHouse() {
    writeTextFile(assets.file("cats.xml"), roster);
    writeTextFile(assets.file("Images/Cats/cats.json"), catalogue);
    EngineConfig config;
    config.assetsRoot = assets.path();
    config.clock = tp.clock;
    engine = std::make_unique<Engine>(config);

    // The builder runs when the scene is loaded, not when it is registered; item_, cell_ and
    // patch_ are unset until then.
    engine->registerScene("House", [this](Scene& scene) {
        Node& root = scene.root();
        root.createChild("MainMusic").addComponent<MainMusic>();
        Node& room = root.createChild("Room");
        Node& item = room.createChild("Basket");
        item.setPosition({0, -200});
        Image& back = item.createChild("Background").addComponent<Image>();
        Node& cellNode = item.createChild("Cell");
        cellNode.setPosition({10, 60});
        cellNode.addComponent<UniqueId>(kCell);
        CellForCat& c = cellNode.addComponent<CellForCat>();
        // Animation_2 is left out on purpose: seating a visit with that pose is how the tests get
        // a visit the cell has to drop.
        for (const char* a : {"Animation_1", "Animation_8", "Animation_9", "Animation_Kissy_1"})
            c.setAnimationEnabled(a, true);
        // Sleeping stretched out sinks the cushion: state 1; the others keep the default look.
        c.setAnimationEnabled("Animation_3", true);
        for (const char* a : {"Animation_1", "Animation_8", "Animation_9", "Animation_Kissy_1"})
            c.animationsStatesDict[a] = 0;
        Image& front = item.createChild("Patch").addComponent<Image>();
        ItemWithCells& goods = item.addComponent<ItemWithCells>();
        goods.id = "S_Basket";
        goods.background = &back;
        goods.patch = &front;
        ItemState empty, sunk;
        empty.backgroundImage = engine->resources().sprite("Images/Items/Basket/back");
        empty.patchImage = engine->resources().sprite("Images/Items/Basket/front");
        sunk.backgroundImage = engine->resources().sprite("Images/Items/Basket/back_sunk");
        sunk.patchImage = empty.patchImage;
        // The order matters: state 0 is the ordinary look and state 1 the sunk cushion, as the
        // cell's poses number them.
        goods.states = {empty, sunk};
        item_ = &item;
        cell_ = &c;
        patch_ = &front;
    });
    // An empty scene is enough, as the tests only check that a tap asks for it.
    engine->registerScene(CatProfile::kSceneName, [](Scene&) {});
    ASSERT_TRUE(engine->loadScene("House"));
    // These frames let the new scene settle without moving the fake clock, so now() is the same
    // before and after opening.
    engine->frame(0.016f);
    engine->frame(0.016f);
}

CatVisit CatViewTest::record(int catId, const std::string& animation, double minutes, const std::string& hat,
                             int imitationCatId, const std::string& imitationAnimation) {
    std::shared_ptr<Cat> cat = GameState::getCatById(catId);
    // EXPECT with an early return, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(cat) << "no cat " << catId;
    if (!cat) return {};
    // A visit is stored as not caught only with a complete disguise: another cat's id and a pose.
    // Tabby with Animation_9 for the actor gives false; a plain visit has id 0 and gives true.
    const bool caught = imitationCatId == 0 || imitationCatId == catId || imitationAnimation.empty();
    std::optional<CatVisit> v =
        GameState::saveCatVisit(*cat, kCell, now() + TimeSpan::fromMinutes(minutes), now(), animation,
                                imitationCatId, imitationAnimation, caught, hat);
    EXPECT_TRUE(v.has_value());
    return v.value_or(CatVisit{});
}

CatVisit CatViewTest::arrive(int catId, const std::string& animation, double minutes,
                             const std::string& hat) {
    CatVisit v = record(catId, animation, minutes, hat);
    // The same length is passed in seconds, so the departure timer agrees with the leaving time
    // stored by record().
    seatVisit(v, minutes * 60, true, now());
    return v;
}

void CatViewTest::seatVisit(const CatVisit& visit, double seconds, bool effect, const DateTime& at) {
    VisitSeating::seatOnCell(cell(), seconds, effect, at, visit);
}

bool CatViewTest::hasDepartureTimer() {
    SeatedVisit* seated = cell().node().getComponent<SeatedVisit>();
    return seated && seated->departure.isRunning();
}

void CatViewTest::play(double seconds, float dt) {
    // Whole frames only, so the time is rounded up: 0.07 s at 0.05 takes two frames. The small
    // margin keeps a rounding error in the sum from adding one more.
    for (double t = 0; t < seconds - 1e-9; t += dt) {
        // The clock moves before the frame, so code run in that frame already sees the new time.
        tp.clock->advanceSeconds(dt);
        engine->frame(dt);
    }
}

void CatViewTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        tp.clock->advanceSeconds(dt);
        engine->frame(dt);
    }
}

std::vector<std::string> CatViewTest::frameChanges(double seconds) {
    std::vector<std::string> out;
    int last = -1;
    // Samples once per 0.05 s, the default step of frames(), so a picture shown for less than that
    // can be missed. Stops early when the cat has left.
    for (double s = 0; s < seconds; s += 0.05) {
        CatImage* v = view();
        if (!v) break;
        // The empty check records the first sample even if the frame number happens to equal the
        // starting -1.
        if (v->currentFrame() != last || out.empty()) {
            last = v->currentFrame();
            out.push_back(shown(v->animatedPart.get()) + "/" + shown(v->animatedPatch.get()));
        }
        frames(1);
    }
    return out;
}

std::string CatViewTest::shown(const Image* image) {
    // No image, no picture and a fully transparent image all read as "", so callers need no null
    // check but cannot tell the three apart.
    if (!image || !image->sprite() || image->alpha() <= 0) return "";
    // The name is the last part of the path without folders: Images/Cats/Tabby/default reads as
    // "default".
    return image->sprite()->name;
}

size_t CatViewTest::playsOf(const std::string& sound) const {
    size_t n = 0;
    for (const FakeAudio::Play& p : audio->plays())
        if (p.path == sound) ++n;
    return n;
}

size_t CatViewTest::effectsShown() const {
    // Counts the effects alive right now, unlike playsOf(), which counts over the whole test.
    return engine->findObjectsOfType<CatEffect>().size();
}

}  // namespace pawvilla
