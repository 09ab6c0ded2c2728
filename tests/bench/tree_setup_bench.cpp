// The skill-tree hack's every-tick hooks on a full floor of a type-15
// dungeon (60 monsters, 200 items, weapon 2 and shield 50 worn) on floor 12,
// 60 nodes acquired (the seal nodes 37-40 among them) and ten hero bonuses
// queued before each tick: the save and hero hooks alone against the tick's
// snapshot read alone, for their own share, and the driver's tick of the
// same turn.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/records/chara_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/reproduce/tree.h"
#include "tick_timing.h"

namespace {

using Tree = hacks::VeyraHackTree;

constexpr std::uint32_t kTreeBenchMonsterIds[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kTreeBenchItemKinds[] = {191, 206, 228, 2, 45, 150, 360, 100, 22, 25};
constexpr std::uint16_t kTreeBenchFloor = 12;
constexpr std::size_t kTreeBenchAcquired = 60;
// Two of each code.
constexpr Tree::HeroBonus kTreeBenchBonuses[] = {{1, 0}, {10, 1}, {5, 2}, {100, 3}, {50, 4},
                                                 {1, 0}, {10, 1}, {5, 2}, {100, 3}, {50, 4}};

// 60 nodes marked acquired, the seal nodes first.
void AcquireTreeBenchNodes(Tree& hack) {
    hacks::HttpApiTree& store = hack.treeApi;
    std::size_t marked = 0;
    for (const std::int32_t id : {37, 38, 39, 40}) {
        store.FindNode(id).acquired = true;
        ++marked;
    }
    for (auto& [id, node] : store.nodes) {
        if (marked == kTreeBenchAcquired) break;
        if (node.acquired) continue;
        node.acquired = true;
        ++marked;
    }
}

// Before each tick: the hero's values as built and the ten bonuses queued.
struct TreeBenchHero {
    game::GameAddress hero;
    std::vector<std::uint8_t> built;
};
TreeBenchHero TreeBenchHeroOf(sim::Game& game) {
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    game.Mem().Set(hero + game::CharaRecord::kHp, 50);
    game.Mem().Set(hero + game::CharaRecord::kMaxHp, 60);
    game.Mem().Set(hero + game::CharaRecord::kStrength, 8);
    game.Mem().Set(hero + game::CharaRecord::kMaxStrength, 8);
    game.Mem().Set(hero + game::CharaRecord::kMaxFullness, 100);
    return {hero, game.Mem().Bytes(hero, game::ObjLayout::kSize)};
}
void QueueTreeBenchBonuses(sim::Game& game, Tree& hack, const TreeBenchHero& hero) {
    game.Mem().SetBytes(hero.hero, hero.built);
    hack.bonusQueue.assign(std::begin(kTreeBenchBonuses), std::end(kTreeBenchBonuses));
}

template <typename Body>
void OnTreeBenchFloor(Body body) {
    const sim::FullFloor full{.type = 15, .floor = kTreeBenchFloor, .monsterIds = kTreeBenchMonsterIds,
                              .itemKinds = kTreeBenchItemKinds, .wornWeapon = 2, .wornShield = 50};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Tree> hack;
        sim::SelectAsMenu(hack);
        AcquireTreeBenchNodes(*hack);
        sim::RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 12);
        sim::RunTick(*hack);
        sim::RunTick(*hack);
        body(game, *hack, TreeBenchHeroOf(game));
    });
}

// The save and hero hooks as the driver runs them, staged inside the tick's
// view; against the view and the snapshot read alone.
enum class TreeBenchHooks : std::uint8_t { kNone, kEveryTick };

template <TreeBenchHooks hooks>
void BM_TreeEveryTickHooks(benchmark::State& bench) {
    OnTreeBenchFloor([&](sim::Game& game, Tree& hack, const TreeBenchHero& hero) {
        sim::TimeRuns(bench, game, [&] { QueueTreeBenchBonuses(game, hack, hero); }, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            if (hooks == TreeBenchHooks::kNone) return;
            const game::StagedWrites staged;
            hack.OnTick();
            hack.Cds2Veyra();
        });
    });
}
BENCHMARK_TEMPLATE(BM_TreeEveryTickHooks, TreeBenchHooks::kEveryTick)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeEveryTickHooks, TreeBenchHooks::kNone)->Unit(benchmark::kMicrosecond);

// The driver's whole tick of the same turn, the bonuses queued or not.
enum class TreeBenchQueue : std::uint8_t { kEmpty, kTenBonuses };

template <TreeBenchQueue queue>
void BM_TreeSteadyTick(benchmark::State& bench) {
    OnTreeBenchFloor([&](sim::Game& game, Tree& hack, const TreeBenchHero& hero) {
        sim::TimeTicks(bench, game, hack, [&] {
            if (queue == TreeBenchQueue::kTenBonuses) QueueTreeBenchBonuses(game, hack, hero);
        });
    });
}
BENCHMARK_TEMPLATE(BM_TreeSteadyTick, TreeBenchQueue::kTenBonuses)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreeSteadyTick, TreeBenchQueue::kEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
