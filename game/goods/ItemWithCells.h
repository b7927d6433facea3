#pragma once
// A piece of furniture cats use: the goods side of it (its packs, its purchase and placement
// records, its two picture layers and its states). The cells where cats sit, the state
// switching and the state animations belong to the same class and read their fields in the
// same `readFields` / `readState`: add them there.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/goods/Goods.h"

namespace pawvilla {

class Bowl;
class Cat;
class CatAnimation;
class CellForCat;
class IItemAnimation;
class Image;
class SpaceGroup;

// What an item offers to cats.
enum class ActivityType : int32_t { House = 0, Game = 1, Bed = 2 };

// One look of an item. State 0 is the empty item; the others are shown while cats sit on it.
struct ItemState {
    SpriteRef backgroundImage;  // back layer, drawn behind the cats
    SpriteRef patchImage;       // front layer, drawn over them
    // The state's own motion: frames for the two layers, or a programmed motion by name.
    bool animated = false;
    std::string itemAnimationClass;
    std::vector<SpriteRef> backgroundAnimatedPatchAnim;
    std::vector<SpriteRef> patchImageAnim;
    // The larger of the two frame counts.
    int getFrames() const;
};

class ItemWithCells : public Goods {
public:
    // The content pack that releases the item over time ("ShopPack1" ...); empty: from the start.
    std::string shopPackId;
    // The holiday pack that offers the item until the holiday's end; empty for ordinary items.
    std::string holidayShopPackId;

    Ref<Image> background;  // the back layer of a shown copy
    Ref<Image> patch;       // the front layer
    std::vector<ItemState> states;

    GoodsType getGoodsType() const override { return GoodsType::item; }
    // The back picture of the first state.
    SpriteRef getDefaultSprite() const override;
    // The back and the front layer, in this order.
    std::vector<Image*> getActiveImages() const override;
    void buy() override;
    // Localised by id, else `title`.
    std::string getTitle() const override;
    // Hands the item to the active level for placing and opens it.
    void inventoryAction() override;
    void place(const std::string& spaceId) override;
    bool isPlaced() const override;
    bool isGoodsBought() const override;

    // --- cells, states and their animations (game/items/ItemWithCellsCells.cpp) ---
    // For the item "EmptyItem": the place that holds it, fixed in the level data.
    std::string staticSpaceId;
    // A large item offers each cell separately; a small one is taken whole by one cat.
    bool largeItem = false;
    ActivityType activityType = ActivityType::House;
    // An extra back layer used only by animated states (optional).
    Ref<Image> backgroundAnimation;

    // The cells by id, collected from the item's children on first use.
    const std::map<std::string, CellForCat*>& getCatCells();
    CellForCat* getCell(const std::string& cellId);
    std::vector<std::string> getAllCellsIds();
    bool containsCell(const std::string& cellId);
    // How many cats the item holds at once: every cell of a large item, one for a small one.
    int getCellsCount();
    // Free cells; none of a small item's once any of them is taken.
    std::vector<std::string> getNotOccupiedCells();
    // Cells with an enabled animation outside `animations` (`blackList`) or inside it.
    std::vector<std::string> getAllCellsWithAnimationSupport(const std::vector<std::string>& animations,
                                                             bool blackList);
    // Cells whose seat lies inside `screenArea` (a photo's frame).
    std::vector<std::string> getVisibleCells(const Rect& screenArea);
    // Every animation any cell of the item can show.
    const std::set<std::string>& getAllAllowedAnimations();
    // Cats whose leaving time has come leave.
    void setCurrentTime(const DateTime& time);
    // The animation `cat` would play on that cell, or none.
    std::optional<std::string> generateAnimation(const std::string& cellId, const Cat& cat,
                                                 const std::vector<std::string>& animations, bool blackList);
    // The bowl that feeds the item: the one of the group of places the item stands in (in
    // one-bowl mode the first bowl of the level); null when there is none.
    Bowl* getNearestBowl();

    // Shows a state; the handler of every cell's state change. A state 0 while a cat still sits
    // on the item changes nothing; an unknown state is logged and ignored.
    void setState(int state, std::shared_ptr<const CatAnimation> catAnimation);
    // Cycles the frames of the current animated state, timed by the cat's animation.
    void startAnimation(std::shared_ptr<const CatAnimation> catAnimation);
    int getCurrentState() const { return currentState_; }
    bool isStateUpdated() const { return stateUpdated_; }
    // The programmed motion of the current state, or null.
    IItemAnimation* getItemMotion() const;
    // A long press on either layer reaches `listener` with this item.
    void addLongPressListener(std::function<void(ItemWithCells&)> listener);

    void start() override;

protected:
    void readFields(FieldReader& fields) override;
    // The fields of one state object of "states".
    virtual void readState(FieldReader& fields, ItemState& state);

private:
    // The fields of the cells' side, read with the goods' fields.
    void readCellFields(FieldReader& fields);
    void readStateMotion(FieldReader& fields, ItemState& state);

    std::map<std::string, CellForCat*> catCells_;
    bool cellsCollected_ = false;
    std::vector<Subscription> cellSubscriptions_;
    int currentState_ = 0;
    RoutineHandle stateAnimation_;
    bool stateUpdated_ = false;
    std::optional<std::set<std::string>> allAllowedAnimations_;
    std::vector<Ref<SpaceGroup>> spaceGroups_;
    bool spaceGroupsCollected_ = false;
    Ref<IItemAnimation> itemMotion_;
};

}  // namespace pawvilla
