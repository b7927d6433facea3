/*
 * Builds the picture layers of a level's room and starts the music when the room's component
 * starts. build() is static: it makes the Room node, fills it and attaches a LevelRoom at the end,
 * whose start() then asks for the music.
 */
#include "game/scenes/LevelRoom.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Node.h"
#include "game/audio/MainMusic.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "game/scenes/ScreenKit.h"

namespace pawvilla {

void LevelRoom::start() {
    if (MainMusic* music = MainMusic::instance()) music->PlayMusic();
}

void LevelRoom::build(Node& parent, const std::string& level) {
    const std::string folder = "Images/Levels/" + level + "/" + level;
    const std::string backdrop = folder + "_backdrop";
    const std::string locked = folder + "_extension_locked";

    Node& room = kit::area(parent, "Room", {0, 0}, {1, 1});
    // The room art is drawn for the phone's portrait screen and fills it.
    kit::picture(kit::area(room, "Backdrop", {0, 0}, {1, 1}), backdrop, kit::sky);
    kit::picture(kit::area(room, "Interior", {0, 0}, {1, 1}), folder, kit::peach);

    // The list is read once, while building. A level added to it later keeps its cover until the
    // room is built again.
    const auto expanded = PrefsCodec::GetStringArray(Keys::expandedLevels);
    if (std::find(expanded.begin(), expanded.end(), level) == expanded.end()) {
        Node& cover = kit::area(room, "ExtensionLocked", {0, 0}, {1, 1});
        kit::picture(cover, locked, Color::clear());
    }
    room.addComponent<LevelRoom>();
}

}  // namespace pawvilla
