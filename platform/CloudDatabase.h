#pragma once
// A cloud tree of JSON documents. A location is a list of path segments ({"users_saves", id}),
// never one joined string, so that no segment (a user id, say) can reach outside its place;
// implementations escape each segment for their own addressing. Completions may arrive on
// another thread.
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
};

class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;
    virtual void read(const CloudPath& path, std::function<void(CloudReadResult)> done) = 0;
    // Replaces the value at `path`. `done` (optional) learns whether the write was accepted.
    virtual void write(const CloudPath& path, const std::string& json,
                       std::function<void(bool ok)> done = {}) = 0;
};

}  // namespace pawvilla
