#pragma once
// The game's one source of randomness. Everything that draws goes through `Random::shared()`
// (or an instance handed in), so tests and the simulator can fix the sequence with a seed.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace pawvilla {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed);

    void seed(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // Double in [0, 1).
    double value();
    // A fresh 64-bit seed drawn from this source (used to seed a child source).
    uint64_t nextSeed();

    // In place: each position from the first is swapped with one drawn uniformly from it to the end,
    // using a freshly seeded source.
    template <typename T>
    void shuffle(std::vector<T>& list) {
        Random fresh(nextSeed());
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            size_t j = size_t(fresh.range(int(i), int(list.size())));
            std::swap(list[i], list[j]);
        }
    }

    // The process-wide source. Hosts seed it from the clock; tests seed it by hand.
    static Random& shared();

private:
    std::mt19937_64 engine_;
};

}  // namespace pawvilla
