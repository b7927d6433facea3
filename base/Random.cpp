#include "base/Random.h"

namespace pawvilla {

Random::Random(uint64_t s) : engine_(s) {}

void Random::seed(uint64_t s) {
    engine_.seed(s);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a 2^24 grid so that both ends can come up, as an inclusive range promises.
    uint64_t step = engine_() >> 40;
    double t = double(step) / double((1u << 24) - 1);
    if (t > 1.0) t = 1.0;
    return float(minInclusive + (maxInclusive - minInclusive) * t);
}

double Random::value() {
    return double(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

uint64_t Random::nextSeed() {
    return engine_();
}

Random& Random::shared() {
    static Random instance;
    return instance;
}

}  // namespace pawvilla
