#include "game/sim/PlayerProfile.h"

namespace pawvilla {

PlayerProfile playerProfile(PlayerKind kind) {
    PlayerProfile p;
    p.kind = kind;
    switch (kind) {
        case PlayerKind::Engaged:
            p.name = "engaged";
            p.description =
                "comes back as often as the settings expect, refills bowls below half, buys up to two items "
                "a "
                "session, better food, the extension and new rooms";
            p.gapFactor = 1.0;
            p.sessionMinutes = 4.0;
            p.refillBelow = 0.5f;
            p.itemsPerSession = 2;
            p.buysBetterFood = true;
            p.buysRooms = true;
            break;
        case PlayerKind::Casual:
            p.name = "casual";
            p.description =
                "comes back half as often as the settings expect, refills bowls below a quarter, buys one "
                "item a "
                "session and better food, never a room";
            p.gapFactor = 2.0;
            p.sessionMinutes = 2.0;
            p.refillBelow = 0.25f;
            p.itemsPerSession = 1;
            p.buysBetterFood = true;
            p.buysRooms = false;
            break;
        case PlayerKind::Idle:
            p.name = "idle";
            p.description =
                "comes back a quarter as often as the settings expect, collects gifts, refills empty bowls "
                "with "
                "the food it has and buys one item a session, never better food or rooms";
            p.gapFactor = 4.0;
            p.sessionMinutes = 1.0;
            p.refillBelow = 0.0f;
            p.itemsPerSession = 1;
            p.buysBetterFood = false;
            p.buysRooms = false;
            break;
    }
    return p;
}

std::optional<PlayerKind> playerKindNamed(const std::string& name) {
    if (name == "casual") return PlayerKind::Casual;
    if (name == "engaged") return PlayerKind::Engaged;
    if (name == "idle") return PlayerKind::Idle;
    return std::nullopt;
}

std::vector<std::string> playerKindNames() {
    return {"casual", "engaged", "idle"};
}

}  // namespace pawvilla
