// The skill tree's item and monster hooks on a full floor of a type-15
// dungeon at floor 52 with 60 nodes acquired: 60 monsters with their
// statuses stored, 200 items of which 20 are ヤリ. The pass over the floor
// seen anew on a new turn (every monster unmarked, every spear without its
// text), and the driver's whole frozen tick on such a new turn and on a tick
// of the same turn once everything is marked. Each against the class with
// the base's object hooks, for the hooks' own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/tree.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

using Tree = hacks::VeyraHackTree;
using TreeWithoutObjectRules = sim::WithoutObjectRules<Tree>;

constexpr std::uint32_t kTreeMonsterIds[] = {170, 171, 189, 200, 218, 246, 260, 282, 300, 301};
// One kind in ten a spear: 20 of the 200.
constexpr std::uint16_t kTreeItemKinds[] = {22, 3, 49, 85, 129, 215, 360, 388, 150, 210};
constexpr sim::FullFloor kTreeFloor{.type = 15, .floor = 52, .monsterIds = kTreeMonsterIds,
                                    .itemKinds = kTreeItemKinds, .wornWeapon = 3, .wornShield = 49};
constexpr std::int32_t kAcquiredNodes = 60;

// Nodes 1-60 acquired as the read-back marks them.
void AcquireNodes(Tree& tree) {
    hacks::HttpApiTree& store = tree.treeApi;
    const std::lock_guard lock(store.storeMutex);
    for (std::int32_t id = 1; id <= kAcquiredNodes; ++id) store.nodes.at(id).acquired = true;
}

template <typename Hack>
void Prepare(Hack& hack) {
    AcquireNodes(hack);
    sim::StorePristineStatuses(hack, kTreeFloor);
}

// The pass over the floor as built, on a new turn.
template <typename Hack>
void BM_TreeObjectsNewFloorPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(
        bench, kTreeFloor,
        [](Hack& hack) {
            hack.Init();
            Prepare(hack);
        },
        sim::PassWrites::kDirect);
}

enum class TreeTick : std::uint8_t { kNewTurnAnew, kSameTurn };

// The floor started through the driver, the statuses stored after it and
// the floor's objects put back as they were before it; then the whole tick:
// on a new turn over the floor as built (restored before each run), or on
// the same turn once everything is marked.
template <typename Hack, TreeTick tick>
void BM_TreeObjectsTick(benchmark::State& bench) {
    sim::OnFullFloor(kTreeFloor, [&](sim::Game& game) {
        const game::GameAddress table = game.Record(0);
        const std::vector<std::uint8_t> objects =
            game.Mem().Bytes(table, game::ObjTable::kRecordCount * game::ObjTable::kRecordSize);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        Prepare(*hack);
        game.Mem().SetBytes(table, objects);
        if (tick == TreeTick::kSameTurn) {
            sim::RunTick(*hack);
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        std::uint16_t turns = 11;
        sim::TimeOverBuiltGame(
            bench, game, [&] { sim::RunTick(*hack); },
            [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

BENCHMARK_TEMPLATE(BM_TreeObjectsNewFloorPass, Tree)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeObjectsNewFloorPass, TreeWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeObjectsTick, Tree, TreeTick::kNewTurnAnew)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeObjectsTick, TreeWithoutObjectRules, TreeTick::kNewTurnAnew)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeObjectsTick, Tree, TreeTick::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeObjectsTick, TreeWithoutObjectRules, TreeTick::kSameTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
