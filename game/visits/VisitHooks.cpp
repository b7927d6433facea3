#include "game/visits/VisitHooks.h"

namespace pawvilla {

VisitHooks& visitHooks() {
    static VisitHooks hooks;
    return hooks;
}

void resetVisitHooks() {
    visitHooks() = VisitHooks{};
}

}  // namespace pawvilla
