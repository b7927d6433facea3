/*
 * Turns level files into scenes the player can enter. LevelScenes::get reads a file once and keeps
 * either its data or its faults; build then puts up the services and the dialog manager, followed
 * by the room or a panel that names the faults. buildRoom creates the nodes from back to front and
 * hands the placement controller the layers it works on. registerLevelScenes ties this to the
 * engine with a startup look over the files, a check of the level about to open, and a fallback
 * factory for scene names that have a level file. The cache is shared by all of these.
 */
#include "game/level/LevelScenes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "base/Log.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "game/catview/ProgrammedMotions.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/data/StartupHooks.h"
#include "game/goods/GoodsHooks.h"
#include "game/goods/GoodsRegistration.h"
#include "game/goods/ItemWithCells.h"
#include "game/items/BallAcrobatAnimation.h"
#include "game/items/CellForCat.h"
#include "game/items/UniqueId.h"
#include "game/level/DragAndDropScript.h"
#include "game/level/ExtensionZone.h"
#include "game/level/GlobalItemListener.h"
#include "game/level/LevelData.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelInterface.h"
#include "game/level/PlacingScript.h"
#include "game/level/SpaceGroup.h"
#include "game/level/SpaceToPlaceItem.h"
#include "game/level/TwoSpacesContainer.h"
#include "game/photos/PhotoMode.h"
#include "game/ui/SceneButtons.h"
#include "game/ui/ScreenKit.h"
#include "game/ui/dialogs/DialogComponents.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/InterfaceRoot.h"

namespace pawvilla {
namespace {

using nlohmann::json;

// What reading one file gave. The level is dropped as soon as there is an error, so a level that
// is present has no faults. Failures are kept as well, and a faulty or absent file is not read
// again until reset().
struct Cached {
    std::optional<LevelData> level;
    std::vector<std::string> errors;
};

// The game context hands out its data by type, so the map gets a struct of its own to be found by.
struct LevelCache {
    // Entries of a std::map do not move when others are added. A LevelData pointer from get()
    // therefore holds while more levels are read, and ends when reset() clears the map.
    std::map<std::string, Cached> levels;
};

std::map<std::string, Cached>& cache() {
    return gameContext().get<LevelCache>().levels;
}

// Comes without the extension: the scene "Attic" gives "Levels/Attic", and the callers add
// ".json".
std::string pathOf(const std::string& scene) {
    return std::string(LevelScenes::kFolder) + "/" + scene;
}

// Room units (top-left, y down) to the room node's own space (bottom-left, y up).
Vec2 toRoom(Vec2 p) {
    // Only y is turned round. In a room 2000 units high, a point 300 below the top lands 1700
    // above the bottom.
    return {p.x, kRoomSize.y - p.y};
}

// Stretched over the whole parent with no margin. The layers of the room are made this way, so a
// child anchored at the bottom left corner of any of them can use the room's own coordinates.
Node& fill(Node& parent, const std::string& name) {
    Node& n = parent.createChild(name);
    n.setAnchors({0, 0}, {1, 1});
    n.setSizeDelta({0, 0});
    return n;
}

// Takes no taps by default, so that a picture covering the whole room does not block what lies
// under it; buildRoom turns taps back on for the backdrop.
Image& roomPicture(Node& parent, const std::string& name, const std::string& sprite, Color fallback) {
    Node& n = fill(parent, name);
    Image& image = n.addComponent<Image>();
    image.setRaycastTarget(false);
    if (SpriteRef s = engine().resources().sprite(sprite)) {
        image.setSprite(std::move(s));
    } else {
        // A missing picture leaves a plain area of the fallback colour and the room still opens.
        // The locked extension passes a clear colour, so there nothing is seen.
        image.setColor(fallback);
    }
    return image;
}

// Food is asked first, so a place marked both for food and for large items gets the food ring.
const char* ringPicture(const LevelPlace& p) {
    if (p.spaceForFood) return "Images/Service/ring_food";
    if (p.spaceForLargeItem) return "Images/Service/ring_large";
    return "Images/Service/ring";
}

// The ring of a place: a tap area over the place's box, the ring on the floor and an arrow
// bobbing above. Shown only while the place accepts the goods being placed.
Node& buildRing(Node& place, const LevelPlace& p) {
    Node& ring = fill(place, "Ring_" + p.uniqueId);
    // A clear image gives the tap area something to be hit on without showing it. It starts with
    // taps off, and the ring itself starts inactive.
    Image& area = ring.addComponent<Image>();
    area.setColor(Color::clear());
    area.setRaycastTarget(false);

    Node& floor = ring.createChild("RingPicture");
    // Centred on the middle of the place's bottom edge. That is also the place's pivot, so the
    // ring lies around the anchor point given in the level.
    floor.setAnchors({0.5f, 0}, {0.5f, 0});
    floor.setPivot({0.5f, 0.5f});
    Image& picture = floor.addComponent<Image>();
    picture.setRaycastTarget(false);
    if (SpriteRef s = engine().resources().sprite(ringPicture(p))) {
        // Slightly wider than the box, but not under 120: a box 200 wide gives a ring of 210,
        // while a box 100 wide would give 105 and is raised to 120.
        const float width = std::max(p.box.x * 1.05f, 120.0f);
        floor.setSizeFromPicture(s, width);
        picture.setSprite(std::move(s));
    }
    floor.addComponent<Pulse>();

    Node& arrow = ring.createChild("Arrow");
    arrow.setAnchors({0.5f, 1}, {0.5f, 1});
    arrow.setPivot({0.5f, 0});
    arrow.setSizeDelta({96, 96});
    arrow.setPosition({0, 12});
    Image& arrowPicture = arrow.addComponent<Image>();
    arrowPicture.setRaycastTarget(false);
    if (SpriteRef s = engine().resources().findSprite("Images/Service/arrow"))
        arrowPicture.setSprite(std::move(s));
    arrow.addComponent<Bob>();

    ring.setActive(false);
    return ring;
}

// Puts a copy of a catalogue item under the place's own node, where PlacingScript::start looks for
// it. An item missing from the catalogue is logged and leaves the place empty; the rest of the
// room is still built.
void buildAuthoredItem(Node& placeNode, const LevelPlace& p, const std::string& file) {
    std::shared_ptr<ItemWithCells> record = GameState::getItemById(p.authoredItem);
    if (!record) {
        log::error(file + ": place \"" + p.uniqueId + "\": no item \"" + p.authoredItem +
                   "\" in the catalogue");
        return;
    }
    Goods* copy = record->createCopy(placeNode);
    auto* item = dynamic_cast<ItemWithCells*>(copy);
    if (!item) return;
    item->node().setPosition({0, 0});
    item->staticSpaceId = p.uniqueId;
    // The seat's cells take the ids the level gives them: the same item sits at several seats.
    std::vector<CellForCat*> cells = item->node().getComponentsInChildren<CellForCat>(true);
    if (cells.size() != p.authoredCells.size())
        log::error(file + ": place \"" + p.uniqueId + "\": the item \"" + p.authoredItem + "\" has " +
                   std::to_string(cells.size()) + " cells, the level names " +
                   std::to_string(p.authoredCells.size()));
    // Ids go to the cells by index, up to the end of the shorter list. With three cells and two
    // names, the first two cells are renamed and the third keeps the id it was copied with.
    for (size_t i = 0; i < cells.size() && i < p.authoredCells.size(); ++i)
        if (UniqueId* id = cells[i]->node().getComponent<UniqueId>()) id->uniqueId = p.authoredCells[i];
}

// The node stands with its bottom middle on the anchor point, so its position is where the goods
// touch the floor. PlacingScript sorts the places by this position to decide which goods cover
// which.
Node& buildPlace(Node& parent, const LevelPlace& p, const std::string& file) {
    Node& n = parent.createChild(p.uniqueId);
    n.setAnchors({0, 0}, {0, 0});
    n.setPivot({0.5f, 0});
    n.setSizeDelta(p.box);
    n.setPosition(toRoom(p.anchor));
    n.addComponent<UniqueId>(p.uniqueId);
    SpaceToPlaceItem& place = n.addComponent<SpaceToPlaceItem>();
    place.spaceForFood = p.spaceForFood;
    place.spaceForLargeItem = p.spaceForLargeItem;
    place.spaceForUniqueCat = p.spaceForUniqueCat;
    // Places of a unique cat do not accept goods from the player (see
    // PlacingScript::updateSpacesState), so they get no ring and their circle stays unset.
    if (!p.spaceForUniqueCat) place.circle = &buildRing(n, p);
    if (!p.authoredItem.empty()) buildAuthoredItem(n, p, file);
    return n;
}

// Describes the decoration as a template and lets the template code make the node. A fault here
// costs the decoration or its motion, not the room.
void buildDecoration(Node& layer, const LevelDecoration& d, const std::string& file) {
    const std::string context = file + ": decoration \"" + d.name + "\"";
    // Level files measure y downwards, in the pivot too. A pivot of (0.5, 1), the bottom middle in
    // the file, becomes (0.5, 0) here.
    json node = {{"name", d.name},
                 {"active", d.active},
                 {"anchorMin", {0, 0}},
                 {"anchorMax", {0, 0}},
                 {"pivot", {d.pivot.x, 1 - d.pivot.y}},
                 {"position", {d.position.x, kRoomSize.y - d.position.y}}};
    // A decoration that moves may be tapped (the crab runs off); a still one lets taps through.
    json image = {{"type", "Image"}, {"sprite", d.picture}, {"raycastTarget", !d.motion.empty()}};
    // A size counts only when both sides are above zero; 300 by 0 is treated as no size, and the
    // picture's own size is used.
    if (d.size.x > 0 && d.size.y > 0) {
        node["size"] = {d.size.x, d.size.y};
    } else {
        image["nativeSize"] = true;
    }
    node["components"] = json::array({image});
    Templates::Result r = engine().templates().fromJson(node, context);
    if (!r.node) return;
    // The layer takes over the node here, so from now on it is reached through the returned
    // pointer.
    Node* added = layer.addChild(std::move(r.node));
    if (d.motion.empty()) return;
    if (!ProgrammedMotions::has(d.motion)) {
        log::warning(context + ": no motion \"" + d.motion + "\"; it stands still");
        return;
    }
    std::vector<std::string> errors;
    // Faults in the motion's fields are gathered in a list: logged here, and added to the report
    // by validateAll, which runs the same call.
    ProgrammedMotions::attach(d.motion, *added, d.motionFields, context, errors);
    for (const auto& e : errors) log::error(e);
}

// Each fault gets a line of its own. The text fits itself to the panel, since one file can have
// many faults.
void buildError(Scene& scene, const std::vector<std::string>& errors) {
    Node& panel = kit::area(scene.root(), "LevelDataError", {0.06f, 0.2f}, {0.94f, 0.8f});
    kit::picture(panel, "Images/Service/panel", kit::cream);
    std::string text = "This room cannot open:\n";
    for (const auto& e : errors) text += e + "\n";
    Node& n = kit::area(panel, "Message", {0.06f, 0.06f}, {0.94f, 0.94f});
    Text& t = n.addComponent<Text>(text);
    t.setFontSize(28);
    t.setColor(kit::cocoa);
    t.setBestFit(true);
    t.setAlignment(HAlign::Left, VAlign::Top);
}

// The order of creation is the order of drawing: backdrop, back decorations, room, items, front
// decorations, the locked picture, places, interface, photo mode, dialogs. Moving a block changes
// what covers what.
void buildRoom(Scene& scene, const LevelData& level) {
    Node& root = scene.root();
    const Vec2 screen = engine().screenSize();
    Node& room = root.createChild("Level");
    room.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    room.setPivot({0.5f, 0.5f});
    room.setSizeDelta(kRoomSize);
    // The smaller ratio wins, so the whole room fits and keeps its shape. A room of 1000 by 2000
    // on a screen of 1080 by 1920 gives 1.08 and 0.96; at 0.96 it is 960 wide, with 60 left free
    // on each side.
    room.setScale(std::min(screen.x / kRoomSize.x, screen.y / kRoomSize.y));

    // The room can be dragged where it does not fill the screen; the backdrop takes the drag.
    roomPicture(room, "Backdrop", level.backdrop, kit::sky).setRaycastTarget(true);
    room.addComponent<DragAndDropScript>();
    Node& back = fill(room, "BackDecorations");
    roomPicture(room, "Room", level.room, kit::peach);
    Node& items = fill(room, "Items");
    Node& front = fill(room, "FrontDecorations");
    // Any layer name other than "back" puts the decoration in front. Within a layer the order of
    // the file is kept, later ones on top.
    for (const LevelDecoration& d : level.decorations)
        buildDecoration(d.layer == "back" ? back : front, d, level.file);
    // Needs both a locked picture in the file and a room not yet expanded; otherwise neither the
    // picture nor the tap area is made.
    if (!level.extensionLocked.empty() && !GameState::isLevelExpanded(level.scene)) {
        roomPicture(room, "ExtensionLocked", level.extensionLocked, Color::clear());
        // The closed part of the room is out of reach: a tap there opens the room shop, where the
        // extension is bought.
        Node& closed = room.createChild("ExtensionLockedArea");
        closed.setAnchors({0, 0}, {0, 0});
        closed.setPivot({0, 0});
        closed.setSizeDelta(level.extensionZone.size);
        // The zone is given by its top left corner and size, while the node is placed by its
        // bottom left corner. In a room 2000 high, a zone starting at 1200 and 500 high has its
        // bottom at 2000 - 1200 - 500 = 300.
        closed.setPosition({level.extensionZone.min.x,
                            kRoomSize.y - level.extensionZone.min.y - level.extensionZone.size.y});
        closed.addComponent<Image>().setColor(Color::clear());
        closed.addComponent<Button>();
        closed.addComponent<OpenSceneButton>(SceneNames::interiorShop);
    }

    Node& spaces = fill(room, "Spaces");
    // Unlike the locked picture, the zone is also made in a room that has been expanded.
    Node& zone = spaces.createChild("ExtensionZoneArea");
    zone.setAnchors({0, 0}, {0, 0});
    zone.setPivot({0, 0});
    zone.setSizeDelta(level.extensionZone.size);
    zone.setPosition(
        {level.extensionZone.min.x, kRoomSize.y - level.extensionZone.min.y - level.extensionZone.size.y});
    zone.addComponent<ExtensionZone>();

    for (const LevelSpaceGroup& g : level.spaceGroups) {
        Node& groupNode = fill(spaces, g.name);
        SpaceGroup& group = groupNode.addComponent<SpaceGroup>();
        std::map<std::string, Node*> pairs;
        for (const LevelPlace& p : g.spaces) {
            Node* parent = &groupNode;
            // Places of one pair share a node under the group, while a place without a pair hangs
            // from the group itself. The first place of the pair finds an empty slot in the map
            // and creates the node; the next one finds it there. The slot is taken by reference so
            // that the new node is stored in the map.
            if (const LevelPairContainer* pair = level.pairOf(p.uniqueId)) {
                Node*& pairNode = pairs[pair->id];
                if (!pairNode) {
                    pairNode = &fill(groupNode, pair->id);
                    pairNode->addComponent<TwoSpacesContainer>();
                }
                parent = pairNode;
            }
            Node& placeNode = buildPlace(*parent, p, level.file);
            if (p.uniqueId == g.spaceForBowl) group.spaceForBowl = placeNode.getComponent<SpaceToPlaceItem>();
        }
        // Collecting waits until the loop has created all places of the group and put them under
        // their nodes.
        group.collectSpaces();
        for (auto& [id, pairNode] : pairs) pairNode->getComponent<TwoSpacesContainer>()->collectSpaces();
    }

    Node& regular = LevelInterface::buildRegular(root);
    Node& placing = LevelInterface::buildPlacing(root);

    // The layers are set after the component has been added, so PlacingScript::awake must not
    // count on them; it first uses them in start().
    PlacingScript& controller = root.createChild("PlacingScript").addComponent<PlacingScript>();
    controller.itemsLayer = &items;
    controller.placingInterface = &placing;
    controller.regularInterface = &regular;

    // Hooks may be empty, and calling an empty std::function throws.
    for (const auto& build : levelHooks().buildIntoLevel)
        if (build) build(root);
    // Photo mode lies over the room and its interface, under the dialogs.
    PhotoMode::buildInto(root);

    Node& ui = fill(root, "Interface");
    ui.addComponent<InterfaceRoot>();
}

}  // namespace

// A name with a slash is refused, so only files directly in the folder count. The contents are not
// looked at: a faulty file is still known, and its scene opens with the error panel.
bool LevelScenes::knows(Resources& resources, const std::string& scene) {
    return !scene.empty() && Resources::isSafePath(scene) && scene.find('/') == std::string::npos &&
           resources.resolveText(pathOf(scene) + ".json").has_value();
}

// Overwrites `errors` on every call, with an empty list when the level is whole. Callers that
// gather faults over several levels therefore pass a fresh list each time and append it
// themselves.
const LevelData* LevelScenes::get(Resources& resources, const std::string& scene,
                                  std::vector<std::string>* errors) {
    auto it = cache().find(scene);
    if (it == cache().end()) {
        Cached c;
        if (auto text = resources.text(pathOf(scene) + ".json")) {
            LevelReadResult r = readLevelData(*text, pathOf(scene) + ".json");
            c.errors = std::move(r.errors);
            c.level = std::move(r.level);
            // The name inside has to match the file name, because buildRoom asks by the inner name
            // whether the room is expanded. Attic.json with the scene "Cellar" counts as faulty.
            if (c.level && c.level->scene != scene)
                c.errors.push_back(pathOf(scene) + ".json: \"scene\" is \"" + c.level->scene + "\"");
            if (!c.errors.empty()) c.level.reset();
        } else {
            c.errors.push_back(pathOf(scene) + ".json: not found");
        }
        // A file that was not found is stored too, so one added afterwards goes unnoticed until
        // reset().
        it = cache().emplace(scene, std::move(c)).first;
    }
    if (errors) *errors = it->second.errors;
    return it->second.level ? &*it->second.level : nullptr;
}

// The services and the dialog manager come before the level is looked up, so the scene with the
// error panel has them as well.
void LevelScenes::build(Scene& scene, const std::function<void(Scene&)>& services) {
    if (services) services(scene);
    scene.root().createChild("DialogManager").addComponent<DialogManager>();
    std::vector<std::string> errors;
    const LevelData* level = get(engine().resources(), scene.name(), &errors);
    if (!level) {
        for (const auto& e : errors) log::error(e);
        buildError(scene, errors);
        return;
    }
    buildRoom(scene, *level);
}

// Goes further than get(): it also checks the pictures, motions and items that a level refers to.
// It does not stop at the first fault but gathers them all for one report.
std::vector<std::string> LevelScenes::validateAll(Engine& e) {
    std::vector<std::string> errors;
    const auto folder = e.resources().root() / kFolder;
    std::vector<std::string> scenes;
    // With an error code, a missing folder gives an empty loop instead of an exception, and is
    // reported below as a fault of its own.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
    if (ec) errors.push_back(std::string(kFolder) + ": " + ec.message());
    // The order of a directory listing is not fixed; sorting keeps the report the same from run to
    // run.
    std::sort(scenes.begin(), scenes.end());

    // One entry per cell: an item with three cells appears three times, each time with another
    // cell id.
    std::vector<std::pair<std::string, std::string>> itemCells;
    for (const auto& item : GameState::getAllItems())
        for (CellForCat* cell : item->node().getComponentsInChildren<CellForCat>(true))
            itemCells.emplace_back(item->id, cell->getCellId());

    for (const auto& scene : scenes) {
        std::vector<std::string> own;
        const LevelData* level = get(e.resources(), scene, &own);
        errors.insert(errors.end(), own.begin(), own.end());
        if (!level) continue;
        for (const auto& err : checkLevelIds(*level, itemCells)) errors.push_back(err);
        auto picture = [&](const std::string& path, const std::string& what) {
            // An empty path means the level has no such picture and is passed over.
            if (!path.empty() && !e.resources().hasSprite(path))
                errors.push_back(level->file + ": " + what + " \"" + path + "\" does not exist");
        };
        picture(level->backdrop, "picture");
        picture(level->room, "picture");
        picture(level->extensionLocked, "picture");
        for (const auto& d : level->decorations) {
            picture(d.picture, "decoration picture");
            if (d.motion.empty()) continue;
            if (!ProgrammedMotions::has(d.motion)) {
                errors.push_back(level->file + ": decoration \"" + d.name + "\": no motion \"" + d.motion +
                                 "\"");
                continue;
            }
            // Attached to a throwaway node just to have the motion's fields checked; the node goes
            // at the end of this turn of the loop.
            Node scratch(d.name);
            ProgrammedMotions::attach(d.motion, scratch, d.motionFields,
                                      level->file + ": decoration \"" + d.name + "\"", errors);
        }
        for (const auto& g : level->spaceGroups)
            for (const auto& p : g.spaces) {
                if (p.authoredItem.empty()) continue;
                auto item = GameState::getItemById(p.authoredItem);
                if (!item) {
                    errors.push_back(level->file + ": place \"" + p.uniqueId + "\": no item \"" +
                                     p.authoredItem + "\" in the catalogue");
                } else if (item->node().getComponentsInChildren<CellForCat>(true).size() !=
                           p.authoredCells.size()) {
                    // buildAuthoredItem would only log this and name as many cells as it can; here
                    // it counts as a fault.
                    errors.push_back(level->file + ": place \"" + p.uniqueId +
                                     "\": \"cells\" must name each cell of \"" + p.authoredItem + "\"");
                }
            }
    }
    return errors;
}

// Ends the life of every LevelData that get() has handed out, so no such pointer may be used
// afterwards.
void LevelScenes::reset() {
    cache().clear();
}

void registerLevelComponents(ComponentRegistry& registry) {
    registry.add<UniqueId>("UniqueId");
    registry.add<CellForCat>("CellForCat");
    registry.add<BallAcrobatAnimation>("BallAcrobatAnimation");
    registry.add<GlobalItemListener>("GlobalItemListener");
}

void registerPlacementHooks() {
    GoodsHooks& hooks = goodsHooks();
    hooks.levelSpaceGroups = [] {
        PlacingScript* placing = PlacingScript::instance();
        // Without a placement controller the answer is an empty list, so the caller has no null to
        // handle.
        return placing ? placing->placeGroups() : std::vector<PlaceGroup>{};
    };
    hooks.handOverOldLevelBowls = [](std::vector<BowlCarrier> bowls) {
        // Kept in the requests because the level that will receive the bowls may not be built yet;
        // its PlacingScript takes them in start().
        PlacingScript::requests().oldLevelBowls = std::move(bowls);
    };
}

void registerLevelScenes(Engine& e, std::function<void(Scene&)> services) {
    registerLevelComponents(e.componentRegistry());
    // Levels show goods and dialogs (confirmations, the refill dialog).
    registerGoodsComponents(e.componentRegistry());
    registerDialogComponents(e.componentRegistry());
    registerPlacementHooks();

    // The loader and the pause listener ask the next level opening for the rating popup (unless a
    // host or test installed its own request first).
    if (!startupHooks().requestRatingPopup)
        startupHooks().requestRatingPopup = [] { PlacingScript::requests().showRating = true; };

    // At the cold start: a look over every level file, so that a broken one is reported with its
    // file and entry before anyone opens it.
    auto& loaders = startupHooks().loaders;
    // Registering again replaces the earlier loader instead of adding a second one.
    std::erase_if(loaders, [](const StartupLoader& l) { return l.name == "levels"; });
    // The loader and the factory run after this function has returned, so the engine must outlive
    // them.
    Engine* checked = &e;
    loaders.push_back({"levels", [checked] {
                           std::vector<std::string> errors;
                           const auto folder = checked->resources().root() / LevelScenes::kFolder;
                           std::error_code ec;
                           for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
                               if (entry.path().extension() != ".json") continue;
                               std::vector<std::string> own;
                               // This also fills the cache, so opening a level later does not read
                               // its file again.
                               LevelScenes::get(checked->resources(), entry.path().stem().string(), &own);
                               errors.insert(errors.end(), own.begin(), own.end());
                           }
                           if (!errors.empty()) {
                               std::string all;
                               for (const auto& err : errors) all += (all.empty() ? "" : "; ") + err;
                               // All faults go into one exception, joined by "; ", so that a
                               // single start shows the whole list.
                               throw std::runtime_error(all);
                           }
                       }});

    // The level the loader is about to open: its file must be there and whole, with its room picture.
    startupHooks().checkLevel = [](const std::string& scene) {
        // An empty list means the level may open; that is also the answer when no engine exists.
        std::vector<std::string> problems;
        Engine* engine = Engine::instance();
        if (!engine) return problems;
        Resources& resources = engine->resources();
        const std::string file = std::string(LevelScenes::kFolder) + "/" + scene + ".json";
        if (!Resources::isSafePath(file) || !LevelScenes::knows(resources, scene)) {
            problems.push_back((resources.root() / file).string() + ": the room's level file was not found");
            return problems;
        }
        const LevelData* level = LevelScenes::get(resources, scene, &problems);
        if (level && !level->room.empty() && !resources.hasSprite(level->room))
            problems.push_back(level->file + ": picture \"" + level->room + "\" does not exist");
        return problems;
    };

    Engine* owner = &e;
    // The services are copied into the second lambda, because they are needed anew for each level
    // that opens.
    e.setFallbackSceneFactory(
        [owner](const std::string& name) { return LevelScenes::knows(owner->resources(), name); },
        [services](Scene& scene) { LevelScenes::build(scene, services); });
}

}  // namespace pawvilla
