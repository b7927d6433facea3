#include "platform/Platform.h"

namespace pawvilla {
namespace {
Platform& storage() {
    static Platform p;
    return p;
}
}  // namespace

Platform& platform() {
    return storage();
}
void installPlatform(Platform p) {
    storage() = std::move(p);
}

}  // namespace pawvilla
