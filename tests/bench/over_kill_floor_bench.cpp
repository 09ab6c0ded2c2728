// OverKill's floor start on a full floor 91 of a type-15 dungeon (60
// monsters, 200 items): the whole first frozen tick after the menu selects
// it (the view, the snapshot and the driver's floor start with every Cds1
// hook and the pop tables), with its game reads and writes; then the share
// of the floor-start hooks of the item, map and attack tables, and of the
// statuses, each as the floor start runs them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "hacks/limit/over_kill.h"
#include "tick_timing.h"

namespace {

using OverKill = hacks::VeyraHackOverKill;

constexpr auto kOverKillBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kOverKillBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 414, 566};
constexpr sim::FullFloor kOverKillBenchFloor{.type = 15, .floor = 91, .monsterIds = kOverKillBenchMonsters,
                                             .itemKinds = kOverKillBenchItems, .wornWeapon = 37, .wornShield = 49};

// Against the base hack on the same floor for OverKill's own share.
template <typename Hack>
void BM_OverKillFloorStartTick(benchmark::State& bench) {
    sim::OnFullFloor(kOverKillBenchFloor, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
    });
}
BENCHMARK_TEMPLATE(BM_OverKillFloorStartTick, OverKill)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

void BM_OverKillFloorStartTables(benchmark::State& bench) {
    sim::OnFullFloor(kOverKillBenchFloor, [&](sim::Game& game) {
        OverKill hack;
        sim::TimeStagedFloorStartHooks(bench, game, [&] {
            hack.Cds1Item();
            hack.Cds1Map();
            hack.Cds1MonsterAttack();
        });
    });
}
BENCHMARK(BM_OverKillFloorStartTables)->Unit(benchmark::kMicrosecond);

void BM_OverKillFloorStartStatuses(benchmark::State& bench) {
    sim::OnFullFloor(kOverKillBenchFloor, [&](sim::Game& game) {
        OverKill hack;
        sim::TimeStatusFloorStartShare(bench, game, hack, [&] { hack.Cds1MonsterStatus(); });
    });
}
BENCHMARK(BM_OverKillFloorStartStatuses)->Unit(benchmark::kMicrosecond);

}  // namespace
