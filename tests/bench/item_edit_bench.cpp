// One kind change with its definition from the game, and the rebuild of the
// pot-contents map that runs every tick, against the simulated game.

#include <benchmark/benchmark.h>

#include "game/memory/game_address.h"
#include "game/records/item_edits.h"
#include "game/records/obj_record_io.h"
#include "game/records/record_field.h"
#include "hack/tsubo_contents.h"
#include "support/bench_game.h"
#include "support/program_records.h"

namespace {

void BM_ChangeItemKindFromTheGame(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    fixture.Sim().Item(300).Kind(5);
    game::ObjRecordBuffer record{};
    game::ReadObjRecord(fixture.Sim().Record(300), record);
    // Two weapons in turn, so that every change reads its definition anew.
    std::uint16_t kind = 5;
    int changed = 0;
    const auto readsBefore = fixture.Sim().Proc().readCalls;
    for (auto _ : bench) {
        kind = kind == 5 ? 6 : 5;
        changed += game::ChangeItemKind(game::ObjView(record), kind) ? 1 : 0;
        benchmark::DoNotOptimize(record);
    }
    bench.counters["changed"] = changed == static_cast<int>(bench.iterations()) ? 1 : 0;
    bench.counters["reads"] = static_cast<double>(fixture.Sim().Proc().readCalls - readsBefore) /
                              static_cast<double>(bench.iterations());
}
BENCHMARK(BM_ChangeItemKindFromTheGame)->Unit(benchmark::kMicrosecond);

void BM_RebuildTsuboContentsMap(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    for (std::uint32_t k = 0; k < 20; ++k) {
        fixture.Sim().Item(300 + k).Kind(390).Contents({fixture.Sim().Record(400 + k)});
    }
    for (auto _ : bench) hack::RebuildTsuboContentsMap();
}
BENCHMARK(BM_RebuildTsuboContentsMap)->Unit(benchmark::kMicrosecond);

}  // namespace
