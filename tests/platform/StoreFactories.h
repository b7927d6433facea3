#pragma once
// The store implementations the shared store tests run against.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"

namespace pawvilla {

struct StoreFactory {
    std::string name;
    std::function<std::unique_ptr<KeyValueStore>()> make;
    // A new store holding what `committedStore` committed, as a restart would find it. Like a
    // restart, it may close `committedStore` first (a save has one writer at a time).
    std::function<std::unique_ptr<KeyValueStore>(std::unique_ptr<KeyValueStore>& committedStore)> reopen;
};

std::vector<StoreFactory> storeFactories();

// Test names show the store's name rather than its bytes.
inline void PrintTo(const StoreFactory& f, std::ostream* os) {
    *os << f.name;
}

}  // namespace pawvilla
