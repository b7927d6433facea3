#include "tests/platform/StoreFactories.h"

#include "platform/store/MemoryKeyValueStore.h"

namespace pawvilla {

std::vector<StoreFactory> storeFactories() {
    std::vector<StoreFactory> out;
    out.push_back({"Memory", [] { return std::make_unique<MemoryKeyValueStore>(); },
                   [](KeyValueStore& s) {
                       return std::make_unique<MemoryKeyValueStore>(
                           dynamic_cast<MemoryKeyValueStore&>(s).committed());
                   }});
    return out;
}

}  // namespace pawvilla
