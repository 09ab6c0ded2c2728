// The skill tree's rebuild as an adventure start runs it inside the frozen
// tick (floor 1 of a type-15 dungeon, the tick's view and snapshot, staged
// writes): the rebuild alone, and the rebuild with the enemy pick and the
// state block's write. Reports the game calls and the allocations of a run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <tuple>

#include "allocation_count.h"
#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/reproduce/tree.h"
#include "tick_timing.h"

namespace {

using Tree = hacks::VeyraHackTree;

enum class TreeRebuildRun : std::uint8_t { kRebuild, kAdventureStart };

void RunTreeRebuild(Tree& hack, TreeRebuildRun run) {
    const game::ObjTableView view;
    game::ReadGameSnapshot();
    const game::StagedWrites staged;
    hack.initTree();
    if (run == TreeRebuildRun::kRebuild) return;
    hack.AcquireRandomEnemyNode();
    hack.WriteTreeState();
}

template <TreeRebuildRun run>
void BM_TreeRebuild(benchmark::State& bench) {
    sim::OnDeepFloor(15, 1, 0, [&](sim::Game& game) {
        std::optional<Tree> hack;
        sim::SelectAsMenu(hack);
        // The block as an adventure before left it, so each run's write changes it.
        const auto between = [&] { game.Mem().Fill(hack->stateAddress, std::tuple_size_v<Tree::TreeStateBlock>, 0xFF); };
        sim::TimeRuns(bench, game, between, [&] { RunTreeRebuild(*hack, run); });
        between();
        const bench::Allocations before = bench::AllocationsNow();
        RunTreeRebuild(*hack, run);
        bench.counters["allocs/run"] = static_cast<double>((bench::AllocationsNow() - before).count);
        bench.counters["nodes"] = static_cast<double>(hack->treeApi.nodes.size());
    });
}
BENCHMARK_TEMPLATE(BM_TreeRebuild, TreeRebuildRun::kRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeRebuild, TreeRebuildRun::kAdventureStart)->Unit(benchmark::kMicrosecond);

}  // namespace
