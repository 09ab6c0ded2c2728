// The skill-tree hack's GET of "/api/hackData" as its job runs in the frozen
// tick: the full tree the hack builds when selected, a few nodes bought.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "hacks/reproduce/tree.h"
#include "tick_timing.h"

namespace {

constexpr std::int32_t kTreeJsonBenchBought[] = {1, 2, 3, 4, 12, 13, 23, 34, 45, 56};

void BM_TreeHackDataJson(benchmark::State& bench) {
    sim::OnDeepFloor(15, 5, 10, [&](sim::Game& game) {
        std::optional<hacks::VeyraHackTree> hack;
        sim::SelectAsMenu(hack);
        hacks::HttpApiTree& store = hack->treeApi;
        store.SetPoint(100);
        for (const std::int32_t id : kTreeJsonBenchBought) store.Acquire(id, hacks::SkillBudget::kPlayer);
        store.Acquire(89, hacks::SkillBudget::kEnemy);
        const game::ObjTableView view;
        sim::TimeRuns(bench, game, [] {}, [&] { benchmark::DoNotOptimize(store.HackDataJson()); });
    });
}
BENCHMARK(BM_TreeHackDataJson)->Unit(benchmark::kMicrosecond);

}  // namespace
