// The stored state of the minigames: the Tangram model in play and whether it was solved.
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"
#include "platform/Platform.h"

namespace pawvilla {

std::string GameState::getLastTangram() {
    return platform().store->getString(Keys::lastTangram, "");
}

void GameState::setLastTangram(const std::string& id) {
    platform().store->setString(Keys::lastTangram, id);
    PrefsCodec::SetBool(Keys::tangramFinished, false);
}

bool GameState::isTangramFinished() {
    return PrefsCodec::GetBool(Keys::tangramFinished);
}

void GameState::onTangramFinished() {
    PrefsCodec::SetBool(Keys::tangramFinished, true);
}

}  // namespace pawvilla
