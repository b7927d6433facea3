#pragma once
// A cloud tree of JSON documents. A location is a list of path segments ({"users_saves", id}),
// never one joined string, so that no segment (a user id, say) can reach outside its place;
// implementations escape each segment for their own addressing. Completions may arrive on
// another thread.
//
// Every stored value has a version, and a write names the version it replaces: a write from a
// reader that missed a newer value is refused as stale, so two devices writing at once never
// overwrite each other; the loser reads again and merges.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

using CloudPath = std::vector<std::string>;

struct CloudReadResult {
    enum class Outcome { Ok, Failed, Cancelled };
    Outcome outcome = Outcome::Failed;
    std::optional<std::string> json;  // when Ok: the value's JSON, none for an empty location
    std::string error;
    std::int64_t version = 0;  // when Ok: the version read (0 for an empty location)
};

enum class CloudWriteOutcome { Written, Stale, Failed };

class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;
    virtual void read(const CloudPath& path, std::function<void(CloudReadResult)> done) = 0;
    // Replaces the value at `path` when it still has `expectedVersion` (0: still empty). `done`
    // (optional) learns the outcome.
    virtual void write(const CloudPath& path, const std::string& json, std::int64_t expectedVersion,
                       std::function<void(CloudWriteOutcome)> done = {}) = 0;
};

}  // namespace pawvilla
