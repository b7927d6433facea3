/*
 * Marks a shop pack as activated with a stored flag and records the moment as an event time under
 * the pack id.
 */
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "platform/Platform.h"

namespace pawvilla {

void GameState::activateShopPack(const std::string& packId) {
    PrefsCodec::SetBool(Keys::packActivated(packId), true);
    setEventTime(packId, platform().clock->now());
}

bool GameState::isPackActivated(const std::string& packId) {
    return PrefsCodec::GetBool(Keys::packActivated(packId));
}

}  // namespace pawvilla
