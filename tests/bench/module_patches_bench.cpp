// The item, menu, main-script and bracelet patches and the work-area writes a
// hack's hooks make, against the simulated game, as the frozen tick runs them.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/work_area_routines.h"
#include "support/bench_game.h"
#include "support/program_records.h"

using namespace game;

namespace {

// Each row's member gets the same whole list, so one list has to serve all the rows of a table.
void ApplyAll(std::span<const PristineValueMember> rows, const std::vector<int>& values) {
    for (const PristineValueMember& row : rows) ApplyValueMember(*row.member, values);
}

// The program records are reset before the fixture is built and again after the loop, so patched
// records do not carry over into the next benchmark; both resets stay outside the timing.
void BM_ItemModuleMembersOfOneHook(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    const std::vector<int> values(4, 30);
    // Nothing is reset between passes, so from the second pass on the same values go over records
    // already patched by the first.
    for (auto _ : bench) {
        ApplyAll(ItemModuleValueMembers(), values);
        PatchItem7BE38(20);
        PatchItem7C98D(3, 7);
        PatchCampADA19(true);
        benchmark::DoNotOptimize(ScrollShortNameSite(230, 1));
        // Clearing inside the loop keeps one pass's writes from piling onto the next, and its cost
        // counts in the measured time.
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ItemModuleMembersOfOneHook);

void BM_MainModuleMembersAndWorkArea(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    // Records 300 to 399 get kinds 1 to 79 in turn: k = 78 gives 79, k = 79 starts again at 1, so
    // kinds 1 to 21 occur twice.
    for (std::uint32_t k = 0; k < 100; ++k) game.Item(300 + k).Kind(static_cast<std::uint16_t>(1 + k % 79));
    const std::vector<int> values(3, 30);
    // Built once before the loop, so that its allocation is not timed.
    const Data::Array<std::uint8_t> state(std::vector<std::uint8_t>(114, 7));
    for (auto _ : bench) {
        ApplyAll(MainModuleValueMembers(), values);
        PatchMain14183(3);
        PatchMain1000E(5, 6);
        PatchMainFF79(30);
        PatchMain862C(true, false);
        PatchChr2B520(0);
        PatchChr2BF5C(0.5);
        PatchChr2D290(true);
        WriteDungeonStateBytes158E(state);
        WriteItemCounts();
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_MainModuleMembersAndWorkArea);

// The reported time is the sum of four calls, each starting from the sites as the call before left
// them.
void BM_BraceletSitesForcedAndRedirected(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(PatchBraceletSites(81, 1));
        benchmark::DoNotOptimize(PatchBraceletSites(81, -1));
        benchmark::DoNotOptimize(PatchBraceletSitesAlt(96, 120));
        // Here both arguments are the same number, unlike the call above, and the next pass starts
        // from this result.
        benchmark::DoNotOptimize(PatchBraceletSitesAlt(96, 96));
        game.ClearWriteLog();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_BraceletSitesForcedAndRedirected);

}  // namespace
