#pragma once
// One opening of the real game, headless: a fresh engine with the game's scenes, started at the
// loader as a new process would be, on the platform the simulation installed and its stepped
// clock. It steps frames, taps nodes where a finger would (their centre, through the engine's
// own hit test), waits for scenes, and closes the game the way a player does.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "engine/ImageInfoSource.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "game/cats/CatRoster.h"
#include "game/goods/GoodsCatalogue.h"

namespace pawvilla {

class Engine;
class Node;
class SteppedClock;

class GameSession {
public:
    GameSession(std::filesystem::path assets, std::shared_ptr<SteppedClock> clock);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Starts the game as a new process and plays through the start-up (accepting the terms on
    // the first launch) until the active level is shown. Throws SimulationError when it is not.
    void open();
    // Quits the game and ends the "process".
    void close();
    bool isOpen() const { return engine_ != nullptr; }

    Engine& engine();
    // The scene on screen, once no other one is about to open.
    std::string settledScene() const;

    // One frame of 1/60 s.
    void frame();
    // Time passes with the game open and the player idle, in frames of `frameSeconds`.
    void idle(TimeSpan span, double frameSeconds = 1.0);
    // Frames of 1/60 s until `done` holds, for at most `seconds` of play; whether it held.
    bool waitUntil(const std::function<bool()>& done, double seconds = 10.0);
    bool waitForScene(const std::string& scene, double seconds = 10.0);

    // A tap at the node's centre, made only when the node (or a child) is what shows there;
    // whether it was made.
    bool tap(Node& node);
    bool tap(const std::string& nodeName);

private:
    std::filesystem::path assets_;
    std::shared_ptr<SteppedClock> clock_;
    // What every opening reads from files that do not change between openings: picture sizes,
    // template documents, the cats and the goods catalogue's records, read once for the whole simulation
    // and shared by the openings, which only read them. Each opening still builds its levels and
    // rules anew.
    std::shared_ptr<ImageInfoSource> pictures_;
    std::shared_ptr<TemplateDocuments> templates_;
    std::shared_ptr<Resources> resources_;
    std::shared_ptr<const GoodsCatalogue::Kept> catalogue_;
    std::shared_ptr<const CatRoster::Kept> cats_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace pawvilla
