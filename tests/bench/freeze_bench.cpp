// Freezing and releasing a real process through the platform layer, as one
// tick does: the stand-in game, started here and ended after.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_host.h"
#include "support/standin/standin_process.h"

namespace {

void BM_FreezeAndReleaseStandIn(benchmark::State& bench) {
    const auto systemHost = platform::CreateSystemGameHost();
    standin::StandInProcess standIn;
    if (const std::string failure = standIn.Start(*systemHost); !failure.empty()) {
        bench.SkipWithError(failure.c_str());
        return;
    }
    platform::GameHost& host = standIn.Host();
    const std::uint32_t pid = standIn.Pid();
    const std::vector<std::uint32_t> tids = host.ListThreads(pid);
    std::int64_t failures = 0;
    for (auto _ : bench) {
        std::vector<std::unique_ptr<platform::ThreadHandle>> threads;
        for (const std::uint32_t tid : tids) {
            if (auto thread = host.OpenThread(pid, tid)) threads.push_back(std::move(thread));
        }
        for (auto& thread : threads) failures += thread->Suspend() ? 0 : 1;
        for (auto& thread : threads) thread->Resume();
    }
    bench.counters["threads"] = static_cast<double>(tids.size());
    bench.counters["failed"] = static_cast<double>(failures);
    standIn.QuitAndWait();
}
BENCHMARK(BM_FreezeAndReleaseStandIn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
