// The cloud service under load on loopback: 200 clients, each signed in to its own account, each
// merging its save 20 times (a read, then a write over the version read). Reports requests per
// second and the 99th-percentile latency of one request. Run with --benchmark_filter=Sqlite or
// Postgres; the PostgreSQL run needs DATABASE (a libpq connection string) in PAWVILLA_BENCH_PG.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "hosts/cloud/CloudService.h"
#include "hosts/cloud/PostgresCloudStorage.h"
#include "hosts/cloud/SqliteCloudStorage.h"
#include "platform/cloud/CloudHttp.h"

namespace {

using namespace pawvilla;
using namespace pawvilla::cloud;
using Clock = std::chrono::steady_clock;

// One account and one thread per client. When nothing fails, a pass times 200 * 20 * 2 = 8000
// requests.
constexpr int kClients = 200;
constexpr int kMerges = 20;

// Runs one pass per iteration against a service started in this process. Timing is paused during
// set-up and teardown, so the benchmark's own time covers just the merges. A failed start or
// sign-in skips the benchmark with the reason.
void runLoad(benchmark::State& state, const std::function<std::shared_ptr<CloudStorage>()>& open) {
    initCredentials();
    ServiceOptions options;
    options.passwordCost = PasswordCost::minimal();
    options.attemptsPerAddress = 1 << 30;  // every client comes from 127.0.0.1
    options.threads = 64;
    for (auto _ : state) {
        state.PauseTiming();
        auto storage = open();
        CloudService service(storage, options);
        std::string why;
        // Port 0 lets the system pick a free port, so the address below can be built only after
        // the start succeeds.
        if (!service.start("127.0.0.1", 0, &why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        const CloudHttp http("http://127.0.0.1:" + std::to_string(service.port()));
        std::vector<std::pair<std::string, std::string>> sessions;  // token, data path
        for (int c = 0; c < kClients; ++c) {
            const auto r = http.post(
                "/v1/signin/account",
                nlohmann::json{{"name", "load" + std::to_string(c)}, {"password", "load-test-1"}}.dump());
            const auto body = nlohmann::json::parse(r.body, nullptr, false);
            if (r.status != 200) {
                state.SkipWithError(("sign-in failed: " + r.error).c_str());
                return;
            }
            // Filled in client order before any thread starts and only read afterwards, so the
            // threads index it without a lock.
            sessions.emplace_back(body["token"],
                                  "/v1/data/users_saves/" + body["save_id"].get<std::string>());
        }
        std::mutex mutex;
        std::vector<double> latencies;
        std::atomic<int> failures{0};
        state.ResumeTiming();
        const auto start = Clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] {
                std::vector<double> mine;
                std::vector<std::string> items;
                const auto& [token, path] = sessions[size_t(c)];
                // Failed calls are timed too, so they count in the latencies and in the request
                // rate.
                auto timed = [&](auto call) {
                    const auto t0 = Clock::now();
                    auto r = call();
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                    return r;
                };
                for (int m = 0; m < kMerges; ++m) {
                    const auto read = timed([&] { return http.get(path, token); });
                    if (read.status != 200) {
                        // The atomic increment returns the old count, so just one thread sees 0
                        // and prints.
                        if (failures++ == 0)
                            std::fprintf(stderr, "first failure: %d %s\n", read.status, read.error.c_str());
                        // Without a successful read there is no version to write over, so this
                        // merge times one request instead of two.
                        continue;
                    }
                    // The save grows by one item per successful read, up to 20, and is serialized
                    // outside the timed call.
                    items.push_back("item" + std::to_string(m));
                    const std::string body = nlohmann::json{{"items", items}}.dump();
                    const auto write = timed([&] { return http.put(path, body, token, read.etag); });
                    if (write.status != 200 && failures++ == 0)
                        std::fprintf(stderr, "first failure: %d %s\n", write.status, write.error.c_str());
                }
                // Taken once per thread, after its last request, so waiting for it adds nothing to
                // a measured latency.
                std::lock_guard lock(mutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        for (auto& t : clients) t.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        std::sort(latencies.begin(), latencies.end());
        state.counters["requests_per_s"] = double(latencies.size()) / seconds;
        // With 8000 sorted samples the index is 7999 * 0.99 = 7919.01, cut to 7919.
        state.counters["p99_ms"] =
            latencies.empty() ? 0 : latencies[size_t(double(latencies.size() - 1) * 0.99)];
        state.counters["p50_ms"] = latencies.empty() ? 0 : latencies[latencies.size() / 2];
        state.counters["failed"] = failures.load();
        service.stop();
        // The timer must be running again when the iteration ends.
        state.ResumeTiming();
    }
}

void CloudLoadSqlite(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / "pawvilla-cloud-bench.db";
    runLoad(state, [&] {
        // The side files go with the database, so no accounts or log from an earlier run carry
        // over. Removing a missing file is not an error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        return std::make_shared<SqliteCloudStorage>(file.string());
    });
}

void CloudLoadPostgres(benchmark::State& state) {
    const char* conninfo = std::getenv("PAWVILLA_BENCH_PG");
    if (!conninfo) {
        state.SkipWithError("set PAWVILLA_BENCH_PG to a libpq connection string of an empty database");
        return;
    }
    runLoad(state, [&] {
        auto storage = std::make_shared<PostgresCloudStorage>(conninfo);
        return storage;
    });
}

}  // namespace

// The requests run on other threads, so real time is reported rather than the main thread's CPU
// time.
BENCHMARK(CloudLoadSqlite)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(CloudLoadPostgres)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
