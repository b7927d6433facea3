// The simulator opens the game at every simulated session, on files that do not change: what the
// first opening read from them (the goods catalogue's records, the cats) the later ones share.
#include <gtest/gtest.h>

#include <memory>

#include "game/cats/Cat.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/goods/Bowl.h"
#include "game/goods/ItemWithCells.h"
#include "game/sim/GameSession.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Platform.h"
#include "tests/support/LogCapture.h"

namespace pawvilla {
namespace {

TEST(GameSession, LaterOpeningsShareWhatTheFirstReadFromTheFiles) {
    LogCapture quiet;
    gameContext().reset();
    HeadlessPlatformOptions options;
    options.start = DateTime::fromYmd(2026, 12, 22, 10, 0, 0);
    options.assetsRoot = PAWVILLA_ASSETS_DIR;
    HeadlessPlatform composed = makeHeadlessPlatform(options);
    auto clock = composed.clock;
    installPlatform(std::move(composed.platform));
    {
        GameSession session(PAWVILLA_ASSETS_DIR, clock);
        session.open();
        ASSERT_FALSE(GameState::getAllItems().empty());
        ASSERT_FALSE(GameState::getBowls().empty());
        ASSERT_FALSE(GameState::getAllCats().empty());
        // Held here, so a record built anew could not take the old one's address.
        const std::shared_ptr<ItemWithCells> item = GameState::getAllItems().back();
        const std::shared_ptr<Bowl> bowl = GameState::getBowls().front();
        const std::shared_ptr<Cat> cat = GameState::getAllCats().back();
        const size_t items = GameState::getAllItems().size();
        session.close();

        session.open();
        EXPECT_EQ(session.settledScene(), GameState::getLevel());
        EXPECT_EQ(GameState::getAllItems().size(), items);
        EXPECT_EQ(GameState::getAllItems().back(), item);
        EXPECT_EQ(GameState::getBowls().front(), bowl);
        EXPECT_EQ(GameState::getAllCats().back(), cat);
        session.close();
    }
    gameContext().reset();
    installPlatform({});
}

}  // namespace
}  // namespace pawvilla
