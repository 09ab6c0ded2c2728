// Freezing and releasing a real process through the platform layer, as one
// tick does: the stand-in game, started here and ended after.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/attach/game_process.h"
#include "game/attach/game_process_state.h"
#include "game/attach/game_tick_guard.h"
#include "platform/game_host.h"
#include "support/program_records.h"
#include "support/standin/standin_process.h"

namespace {

// Starts the stand-in; when it does not start, the benchmark is skipped.
bool StartStandIn(standin::StandInProcess& standIn, platform::GameHost& systemHost, benchmark::State& bench) {
    const std::string failure = standIn.Start(systemHost);
    if (!failure.empty()) bench.SkipWithError(failure.c_str());
    return failure.empty();
}

void BM_FreezeAndReleaseStandIn(benchmark::State& bench) {
    const auto systemHost = platform::CreateSystemGameHost();
    standin::StandInProcess standIn;
    if (!StartStandIn(standIn, *systemHost, bench)) return;
    platform::GameHost& host = standIn.Host();
    const std::uint32_t pid = standIn.Pid();
    const std::vector<std::uint32_t> tids = host.ListThreads(pid);
    std::int64_t failures = 0;
    for (auto _ : bench) {
        std::vector<std::unique_ptr<platform::ThreadHandle>> threads;
        std::vector<platform::ThreadHandle*> batch;
        for (const std::uint32_t tid : tids) {
            if (auto thread = host.OpenThread(pid, tid)) {
                batch.push_back(thread.get());
                threads.push_back(std::move(thread));
            }
        }
        for (const auto& result : host.SuspendThreads(batch)) failures += result ? 0 : 1;
        for (auto& thread : threads) thread->Resume();
    }
    bench.counters["threads"] = static_cast<double>(tids.size());
    bench.counters["failed"] = static_cast<double>(failures);
    standIn.QuitAndWait();
}
BENCHMARK(BM_FreezeAndReleaseStandIn)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The tool's whole hold on the stand-in in one tick: attach (process lookup
// every 20th tick, open, name check, root and snapshot reads), freeze, release.
void BM_TickOnStandIn(benchmark::State& bench) {
    const auto systemHost = platform::CreateSystemGameHost();
    standin::StandInProcess standIn;
    if (!StartStandIn(standIn, *systemHost, bench)) return;
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    std::int64_t failures = 0;
    {
        game::GameProcess game(standIn.Host());
        for (auto _ : bench) {
            game::GameTickGuard tick(game);
            failures += tick.Freeze() && game::TheGameProcessState().state == 5 ? 0 : 1;
        }
    }
    bench.counters["failed"] = static_cast<double>(failures);
    sim::ResetProgramRecords();
    standIn.QuitAndWait();
}
BENCHMARK(BM_TickOnStandIn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
