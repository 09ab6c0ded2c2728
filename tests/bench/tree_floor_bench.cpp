// The skill-tree hack's floor start on a full floor of a type-15 dungeon
// (60 monsters, 200 items) on floor 60, with 60 nodes acquired (node 44 and
// every enemy node 89-147): its item, map, spawn and status hooks (about 455
// statuses) inside the tick's view, staged, with the store's write, for the
// hack's own share; and the driver's whole floor-start tick, the first after
// the selection and the same floor started again, against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <type_traits>

#include "allocation_count.h"
#include "full_floor_bench.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/tree.h"
#include "tick_timing.h"

namespace {

using Tree = hacks::VeyraHackTree;

constexpr std::uint32_t kTreeFloorBenchMonsterIds[] = {169, 171, 180, 189, 200, 203, 209, 217, 218, 246};
constexpr std::uint16_t kTreeFloorBenchItemKinds[] = {191, 206, 228, 2, 45, 150, 360, 100, 22, 25};
// Deep enough for the speed nodes.
constexpr std::uint16_t kTreeFloorBenchFloor = 60;
constexpr std::int32_t kTreeFloorBenchFirstEnemyNode = 89;
constexpr std::int32_t kTreeFloorBenchLastEnemyNode = 147;
constexpr std::int32_t kTreeFloorBenchItemNode = 44;

constexpr sim::FullFloor kTreeFloorBenchFull{.type = 15, .floor = kTreeFloorBenchFloor,
                                             .monsterIds = kTreeFloorBenchMonsterIds,
                                             .itemKinds = kTreeFloorBenchItemKinds, .wornWeapon = 2,
                                             .wornShield = 50};

// The 60 nodes acquired as the read-back marks them.
void AcquireTreeFloorBenchNodes(Tree& hack) {
    hacks::HttpApiTree& store = hack.treeApi;
    const auto acquire = [&](std::int32_t id) { store.nodes.at(id).acquired = true; };
    acquire(kTreeFloorBenchItemNode);
    for (std::int32_t id = kTreeFloorBenchFirstEnemyNode; id <= kTreeFloorBenchLastEnemyNode; ++id) acquire(id);
}

// Also the allocations of the status hook's last run (the store's nodes
// are kept from the floor start before).
void BM_TreeFloorStartShare(benchmark::State& bench) {
    sim::OnFullFloor(kTreeFloorBenchFull, [&](sim::Game& game) {
        std::optional<Tree> hack;
        sim::SelectAsMenu(hack);
        AcquireTreeFloorBenchNodes(*hack);
        bench::Allocations statusAllocations;
        sim::TimeStatusFloorStartShare(bench, game, *hack, [&] {
            hack->Cds1Item();
            hack->Cds1Map();
            hack->Cds1MonsterSetting();
            const bench::Allocations before = bench::AllocationsNow();
            hack->Cds1MonsterStatus();
            statusAllocations = bench::AllocationsNow() - before;
        });
        bench.counters["statusAllocations"] = static_cast<double>(statusAllocations.count);
        bench.counters["statuses"] = static_cast<double>(hack->monsterStatus.Statuses().size());
    });
}

template <typename Hack>
void SelectTreeFloorBenchHack(std::optional<Hack>& hack) {
    sim::SelectAsMenu(hack);
    if constexpr (std::is_same_v<Hack, Tree>) AcquireTreeFloorBenchNodes(*hack);
}

// The first tick after the menu selects the hack: the whole floor start
// (the store's nodes made anew) and the pass over the full floor.
template <typename Hack>
void BM_TreeFloorStartTick(benchmark::State& bench) {
    sim::OnFullFloor(kTreeFloorBenchFull, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, SelectTreeFloorBenchHack<Hack>);
    });
}

// The ticks after it while the floor turn counter stays 0: the floor start
// again over the store's kept nodes, every status as the game holds it.
template <typename Hack>
void BM_TreeFloorStartAgainTick(benchmark::State& bench) {
    sim::OnFullFloor(kTreeFloorBenchFull, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        game::ReadGameSnapshot();
        std::optional<Hack> hack;
        SelectTreeFloorBenchHack(hack);
        sim::TimeTicks(bench, game, *hack, [] {});
    });
}

BENCHMARK(BM_TreeFloorStartShare)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeFloorStartTick, Tree)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeFloorStartAgainTick, Tree)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeFloorStartAgainTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
