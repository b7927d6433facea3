#pragma once
// The kinds of player a simulation can play. Each says how often the player comes back (against
// the session gaps the settings expect), how long it stays, and what it does while the game is
// open: every kind collects its gifts; refilling, buying and moving on to new rooms depend on
// the kind.
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

enum class PlayerKind { Casual, Engaged, Idle };

struct PlayerProfile {
    PlayerKind kind = PlayerKind::Engaged;
    std::string name;
    // One line for the report.
    std::string description;

    // Gaps between sessions are the settings' expected gaps times this (1: as the settings expect).
    double gapFactor = 1.0;
    // Each gap is drawn from [1 - spread, 1 + spread] times its expected length.
    double gapSpread = 0.3;
    // Minutes the game stays open, before the spread of the same share.
    double sessionMinutes = 3.0;

    // A bowl is refilled when it holds less than this share of a full bowl (0: only when empty).
    float refillBelow = 0.5f;
    // Items bought per session at most (the cheapest affordable one each time).
    int itemsPerSession = 1;
    // Buys a portion of better food when it can afford one and still has the coins for an item.
    bool buysBetterFood = true;
    // Buys the room's extension and then further rooms, once every place in reach is taken.
    bool buysRooms = true;
};

PlayerProfile playerProfile(PlayerKind kind);
// "casual", "engaged", "idle"; none for any other name.
std::optional<PlayerKind> playerKindNamed(const std::string& name);
std::vector<std::string> playerKindNames();

}  // namespace pawvilla
