#include "game/sim/GameSession.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/SceneNames.h"
#include "game/data/StartupHooks.h"
#include "game/hints/HintsController.h"
#include "game/level/AwaySummary.h"
#include "game/rating/ReviewPrompt.h"
#include "game/scenes/GameScenes.h"
#include "game/sim/Simulation.h"
#include "platform/Platform.h"
#include "platform/SteppedClock.h"

namespace pawvilla {

GameSession::GameSession(std::filesystem::path assets, std::shared_ptr<SteppedClock> clock)
    : assets_(std::move(assets)),
      clock_(std::move(clock)),
      pictures_(std::make_shared<RememberingImageInfoSource>(std::make_shared<HeaderImageInfoSource>())),
      templates_(std::make_shared<TemplateDocuments>()),
      resources_(std::make_shared<Resources>(assets_, pictures_)) {}

GameSession::~GameSession() {
    engine_.reset();
}

Engine& GameSession::engine() {
    return *engine_;
}

std::string GameSession::settledScene() const {
    if (!engine_ || !engine_->pendingSceneName().empty()) return "";
    return engine_->currentSceneName();
}

void GameSession::open() {
    gameContext().reset();
    GoodsCatalogue::reuse(catalogue_);
    CatRoster::reuse(cats_);
    EngineConfig config;
    config.assetsRoot = assets_;
    config.screenSize = {1080, 1920};  // the logical screen the art and level data are laid out on
    config.clock = clock_;
    config.imageInfo = pictures_;
    config.templateDocuments = templates_;
    config.resources = resources_;
    engine_ = std::make_unique<Engine>(config);
    registerGameScenes(*engine_);
    // The simulated player reads no hints: its rooms have no hint scheduler.
    HintsController::memory().leftOut = true;
    // Nor the card that sums up a long absence (it would sit over the room it taps).
    AwaySummary::leftOut() = true;
    // Nor the review prompt.
    ReviewPrompt::leftOut() = true;
    engine_->loadScene(SceneNames::loader);

    // Start-up takes a few frames (the catalogue loads over several); a minute is far more.
    const bool reached = waitUntil(
        [this] {
            if (!startupHooks().startFailure.empty()) return true;
            const std::string scene = settledScene();
            if (scene == SceneNames::consent) tap("AcceptButton");
            return !scene.empty() && scene == GameState::getLevel();
        },
        60.0);
    if (!startupHooks().startFailure.empty()) throw SimulationError(startupHooks().startFailure);
    if (!reached)
        throw SimulationError("the game did not reach its room " + GameState::getLevel() + " (stopped at " +
                              engine_->currentSceneName() + ")");
    // The room's components start in the next frame; the player looks at it for a moment.
    for (int i = 0; i < 30; ++i) frame();
}

void GameSession::close() {
    if (!engine_) return;
    engine_->quit();
    frame();
    if (auto kept = GoodsCatalogue::keep()) catalogue_ = std::move(kept);
    if (!cats_) cats_ = CatRoster::keep();
    engine_.reset();
}

void GameSession::frame() {
    clock_->stepFrame();
    engine_->frame(float(clock_->frameSeconds()));
}

void GameSession::idle(TimeSpan span, double frameSeconds) {
    const int64_t frameTicks = std::max<int64_t>(TimeSpan::TicksPerMillisecond,
                                                 int64_t(frameSeconds * double(TimeSpan::TicksPerSecond)));
    for (int64_t left = span.ticks; left > 0;) {
        const TimeSpan step{std::min(frameTicks, left)};
        clock_->advance(step);
        engine_->frame(float(step.totalSeconds()));
        left -= step.ticks;
    }
}

bool GameSession::waitUntil(const std::function<bool()>& done, double seconds) {
    const int frames = int(seconds * clock_->framesPerSecond());
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

bool GameSession::waitForScene(const std::string& scene, double seconds) {
    if (!waitUntil([&] { return settledScene() == scene; }, seconds)) return false;
    // The new scene's components start in the frame after it opened.
    frame();
    return settledScene() == scene;
}

bool GameSession::tap(Node& node) {
    if (!engine_ || !node.activeInHierarchy() || node.isDestroyingInHierarchy()) return false;
    const Vec2 centre = node.worldTransform().apply(node.localRect().center());
    // A finger only lands where the node shows: whatever is in front of it would take the tap.
    Node* hit = engine_->hitTest(centre);
    if (!hit || (hit != &node && !hit->isDescendantOf(node))) return false;
    // A button that does not take presses yet (its dialog is still coming in) is waited for.
    for (Node* n = hit; n; n = n == &node ? nullptr : n->parent()) {
        if (const Button* b = n->getComponent<Button>(); b && !b->isInteractable()) return false;
    }
    engine_->tapAt(centre);
    return true;
}

bool GameSession::tap(const std::string& nodeName) {
    if (!engine_) return false;
    Node* node = engine_->find(nodeName);
    return node && tap(*node);
}

}  // namespace pawvilla
