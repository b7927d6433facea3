// The stored photo facts of GameState, beside the photos that set them.
#include "game/data/GameState.h"
#include "game/data/Keys.h"
#include "game/data/PrefsCodec.h"

namespace pawvilla {

void GameState::onPhotoCreated() {
    PrefsCodec::SetBool(Keys::photoCreated, true);
}

bool GameState::wasPhotoCreated() {
    return PrefsCodec::GetBool(Keys::photoCreated);
}

}  // namespace pawvilla
