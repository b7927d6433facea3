// The save's cost per frame: the host commits at the end of every frame that changed something.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/SqliteKeyValueStore.h"

namespace pawvilla {
namespace {

// Owns a fresh temporary directory for one benchmark run and deletes it with its contents at the
// end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pawvilla-bench-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer itself, so after success pattern
        // holds the real path; an empty path marks failure.
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code overload reports failure through ec instead of throwing a filesystem
        // error out of a destructor.
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

std::vector<std::string> keys(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("AvailableFood_place_" + std::to_string(i));
    return out;
}

void BM_CommitFrameOf50Keys(benchmark::State& state) {
    // Declared before the store, so it is destroyed after it and the directory outlives the
    // database.
    ScratchFolder folder;
    auto r = SqliteKeyValueStore::open(folder.path + "/save.db");
    if (!r.store) {
        state.SkipWithError(r.status.message.c_str());
        return;
    }
    auto& store = *r.store;
    const auto names = keys(50);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < names.size(); ++i) {
            // Values depend on the frame, so each commit has 50 changed keys, 25 of either type:
            // frame 4 writes 4 to even indexes and 1.0 to odd ones.
            if (i % 2) {
                store.setFloat(names[i], float(frame) * 0.25f);
            } else {
                store.setInt(names[i], frame);
            }
        }
        if (!store.commit()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * int64_t(names.size()));
}
BENCHMARK(BM_CommitFrameOf50Keys)->Unit(benchmark::kMicrosecond);

// Opening a save of a long-played game: every key is read into memory at start.
void BM_OpenSave(benchmark::State& state) {
    ScratchFolder folder;
    const std::string path = folder.path + "/save.db";
    {
        // This inner scope destroys the writing store before the timed loop opens the same path.
        auto r = SqliteKeyValueStore::open(path);
        for (const auto& k : keys(int(state.range(0))))
            r.store->setString(k, R"({"locations": [{"id": "sofa", "space": "s1", "x": 0.5}]})");
        r.store->commit();
    }
    for (auto _ : state) {
        auto r = SqliteKeyValueStore::open(path);
        // No key named "x" was written, so this is a lookup that misses.
        benchmark::DoNotOptimize(r.store->hasKey("x"));
    }
}
BENCHMARK(BM_OpenSave)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pawvilla
