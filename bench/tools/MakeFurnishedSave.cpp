// Writes a save of the furnished room of the benchmarks with some cats seated from now on, for
// measuring the desktop game on it (hosts/desktop/tools/measure-idle-cpu.sh --cats N):
//   make-furnished-save SAVE CATS [HOURS]
// The terms are accepted, the tutorial is finished, the bowls are full and no new visit comes
// within a day, so the room stays as it was set up while it is measured.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "bench/FurnishedRoom.h"
#include "platform/store/SqliteKeyValueStore.h"

using namespace pawvilla;

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "--version")) {
        std::printf(
            "make-furnished-save SAVE CATS: a furnished room's save with CATS cats seated from now\n");
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-furnished-save SAVE CATS (a new file; CATS from 0 to 8)\n");
        return 2;
    }
    const std::string path = argv[1];
    const int cats = std::atoi(argv[2]);
    if (std::filesystem::exists(path)) {
        std::fprintf(stderr, "make-furnished-save: %s exists already; give a new file\n", path.c_str());
        return 2;
    }
    auto opened = SqliteKeyValueStore::open(path);
    if (!opened.store) {
        std::fprintf(stderr, "make-furnished-save: cannot make the save %s\n", path.c_str());
        return 1;
    }
    std::shared_ptr<KeyValueStore> store = std::move(opened.store);
    bench::FurnishedRoomOptions options;
    options.start = DateTime::localFromUnix(std::time(nullptr));
    options.store = store;
    int seated = 0;
    {
        bench::FurnishedRoom room(cats, true, options);
        seated = int(room.seatedViews());
        for (int i = 0; i < 10; ++i) room.step();
    }
    if (!store->commit()) {
        std::fprintf(stderr, "make-furnished-save: the save %s could not be written\n", path.c_str());
        return 1;
    }
    std::printf("%s: the furnished room with %d cats seated\n", path.c_str(), seated);
    return seated >= cats ? 0 : 1;
}
