// The patches a hack's per-tick hook calls, against the simulated game: every
// member writes its sites anew on every call.

#include <benchmark/benchmark.h>

#include "game/attach/game_process_state.h"
#include "game/patches/backpack_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/rmap_patches.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

void BM_PatchMembersOfOneTick(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    // Built once ahead of the loop, so its construction stays out of the measured time.
    const Data::Array<int> kinds{357, 360, 361};
    for (auto _ : bench) {
        PatchChr27525(357, 360, 361);
        PatchChr27525Random(kinds, kinds, kinds);
        PatchItemEquipRefusal(1);
        PatchItemTransformRefusal(1);
        PatchCampBraceletSwapPrompt(1);
        PatchRmapBFF3E(7, true);
        SetBackpackEntryOff(31, true);
        // The result is otherwise unused; DoNotOptimize keeps the compiler from discarding it.
        benchmark::DoNotOptimize(IsBackpackEntryOn(29));
        // Emptied in each iteration so logged writes do not pile up over the run; this sits inside
        // the timed loop, so its cost counts too.
        game.ClearWriteLog();
    }
    // Repeats the reset made before the fixture, so later benchmarks in this process do not start
    // from records left by this one.
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_PatchMembersOfOneTick);

}  // namespace
