#pragma once
// What the advertising asks of features above it: the hint scheduler stops while a rewarded
// video plays and goes on once it has closed. An empty hook is skipped.
#include <functional>

namespace pawvilla {

struct AdsHooks {
    std::function<void(bool enabled)> switchHints;
};

AdsHooks& adsHooks();

}  // namespace pawvilla
