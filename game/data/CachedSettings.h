#pragma once
// A snapshot of the ten settings the visit model reads for every cat and place it weighs. The
// replay of the hours the game was closed can evaluate thousands of candidates; holding these in
// plain fields spares a service lookup and a text parse per read.
#include <cstdint>

namespace pawvilla {

struct CachedSettings {
    // Reads every field through the CloudSettings getters (which read the service, since no
    // snapshot is current while one is being taken), in declaration order.
    static CachedSettings read();

    float goodsPriceCoefficient = 0;
    float sociabilityEffect = 0;
    float visitThreshold = 0;
    float goodsLikeCoefficient = 0;
    float foodEffect = 0;
    int32_t visitLimitation = 0;
    int32_t maxVisitors = 0;
    int32_t uniqueCatsPerDay = 0;
    int32_t uniqueCatsDelay = 0;
    int32_t uniqueCatsInterval = 0;
};

}  // namespace pawvilla
