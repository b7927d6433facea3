/*
 * Keeps one fixed table of player kinds and answers lookups by enum value and by name, plus the
 * list of names. The table is built once, on first use, and the lookups walk it in the same order,
 * so an entry added there reaches them all. Callers get copies, so changing a returned profile
 * leaves the table as it was.
 */
#include "game/sim/PlayerProfile.h"

namespace pawvilla {
namespace {

// The gap spread is not a parameter, so these profiles keep the header's default of 0.3.
PlayerProfile profile(PlayerKind kind, const char* name, const char* description, double gapFactor,
                      double sessionMinutes, float refillBelow, int itemsPerSession, bool buysBetterFood,
                      bool buysRooms) {
    PlayerProfile p;
    p.kind = kind;
    p.name = name;
    p.description = description;
    p.gapFactor = gapFactor;
    p.sessionMinutes = sessionMinutes;
    p.refillBelow = refillBelow;
    p.itemsPerSession = itemsPerSession;
    p.buysBetterFood = buysBetterFood;
    p.buysRooms = buysRooms;
    return p;
}

// In the order the command line lists them.
const std::vector<PlayerProfile>& profiles() {
    static const std::vector<PlayerProfile> all = {
        profile(
            PlayerKind::Casual, "casual",
            "comes back half as often as the settings expect, refills bowls below a quarter, buys one item a "
            "session and better food, never a room",
            2.0, 2.0, 0.25f, 1, true, false),
        profile(
            PlayerKind::Engaged, "engaged",
            "comes back as often as the settings expect, refills bowls below half, buys up to two items a "
            "session, better food, the extension and new rooms",
            1.0, 4.0, 0.5f, 2, true, true),
        profile(
            PlayerKind::Idle, "idle",
            "comes back a quarter as often as the settings expect, collects gifts, refills empty bowls with "
            "the food it has and buys one item a session, never better food or rooms",
            4.0, 1.0, 0.0f, 1, false, false),
    };
    return all;
}

}  // namespace

PlayerProfile playerProfile(PlayerKind kind) {
    for (const PlayerProfile& p : profiles())
        if (p.kind == kind) return p;
    // A kind without an entry gets the first one, casual, rather than an error.
    return profiles().front();
}

// The match is exact and case-sensitive: "idle" is found, "Idle" gives none.
std::optional<PlayerKind> playerKindNamed(const std::string& name) {
    for (const PlayerProfile& p : profiles())
        if (p.name == name) return p.kind;
    return std::nullopt;
}

std::vector<std::string> playerKindNames() {
    std::vector<std::string> names;
    for (const PlayerProfile& p : profiles()) names.push_back(p.name);
    return names;
}

}  // namespace pawvilla
