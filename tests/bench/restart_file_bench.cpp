// The restart file of a full record (every inventory entry an item): its
// bytes built in memory (archive and scramble), the whole write (a new file
// flushed to the disk and renamed over the old one) and the read with its
// checks.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/temp_dir.h"
#include "ui/restart/restart_file.h"

namespace {

constexpr std::int32_t kKey = 0x3A5C1E27;

ui::RestartRecord FullRecord() {
    ui::RestartRecord record;
    record.state = 1;
    record.hero.level = 30;
    std::uint16_t kind = 1;
    for (auto& row : record.inventory) {
        for (game::ItemData& item : row) {
            item.kind = kind++;
            item.number = kind;
            item.sealCapacity = 8;
            item.seals = {1, 2, 3, 4, 5};
        }
    }
    return record;
}

void BM_RestartFileBytes(benchmark::State& state) {
    const ui::RestartRecord record = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(ui::RestartFileBytes(record, kKey));
}
BENCHMARK(BM_RestartFileBytes)->Unit(benchmark::kMicrosecond);

void BM_WriteRestartFile(benchmark::State& state) {
    const ui::RestartRecord record = FullRecord();
    const support::TempDir folder("veyra_restart_bench_");
    const auto path = folder.Path() / "$rst";
    for (auto _ : state) ui::WriteRestartFile(record, path, kKey);
}
BENCHMARK(BM_WriteRestartFile)->Unit(benchmark::kMicrosecond);

void BM_ReadRestartFile(benchmark::State& state) {
    const support::TempDir folder("veyra_restart_bench_");
    const auto path = folder.Path() / "$rst";
    ui::WriteRestartFile(FullRecord(), path, kKey);
    for (auto _ : state) benchmark::DoNotOptimize(ui::ReadRestartFile(path, kKey));
}
BENCHMARK(BM_ReadRestartFile)->Unit(benchmark::kMicrosecond);

}  // namespace
