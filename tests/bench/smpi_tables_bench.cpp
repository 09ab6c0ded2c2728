// The ShinsouMPI hacks' tables in the driver's tick: Hard's whole floor-start
// tick (the custom definitions, every Cds1 hook, the houses, the three tables
// filled and written, the store's write into the game), which the driver
// repeats while the floor's turn counter is 0; 106F's fill of its three
// tables (once per dungeon type); and 106F's tick at a new turn on floor 5000
// (its tables written anew, the new-turn hooks), against the base hack for
// the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "object_pass_timing.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"
#include "tick_timing.h"

namespace {

using Hard = hacks::VeyraHackShinsouMPIHard;
using H106F = hacks::VeyraHackSMPIH106F;

constexpr std::uint8_t kHardType = 16;
constexpr std::uint16_t kHardFloor = 67;
constexpr std::uint8_t k106FType = 23;
constexpr std::uint16_t k106FFloor = 5000;

// The hack as the menu selects it.
template <typename Hack>
void Select(std::optional<Hack>& hack) {
    hack.emplace();
    hack->Init();
    hack->InitTokushuGouseiTable();
}

// The game on the floor of a dungeon of the type's deep floors, at `turns`.
template <typename Body>
void OnDeepFloor(std::uint8_t type, std::uint16_t floor, std::uint16_t turns, Body body) {
    sim::OnBenchFloor([](sim::Game&) {}, [&](sim::Game& game) {
        sim::CustomDungeon dungeon{game, sim::DeepDungeonSpec(type)};
        dungeon.Enter(floor);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        game::ReadGameSnapshot();
        body(game);
    });
}

void BM_SmpiHardFloorStartTick(benchmark::State& bench) {
    OnDeepFloor(kHardType, kHardFloor, 0, [&](sim::Game& game) {
        std::optional<Hard> hack;
        sim::TimeFirstTick(bench, game, hack, Select<Hard>);
    });
}
BENCHMARK(BM_SmpiHardFloorStartTick)->Unit(benchmark::kMicrosecond);

void BM_SmpiHardRepeatedFloorStartTick(benchmark::State& bench) {
    OnDeepFloor(kHardType, kHardFloor, 0, [&](sim::Game& game) {
        std::optional<Hard> hack;
        Select(hack);
        sim::TimeTicks(bench, game, *hack, [] {});
    });
}
BENCHMARK(BM_SmpiHardRepeatedFloorStartTick)->Unit(benchmark::kMicrosecond);

void BM_Smpi106FFill(benchmark::State& bench) {
    OnDeepFloor(k106FType, k106FFloor, 0, [&](sim::Game&) {
        std::optional<H106F> hack;
        Select(hack);
        for (auto _ : bench) {
            hack->SetMonsterPopControlData();
            hack->SetTrapPopControlData();
            hack->SetItemPopControlData();
        }
        bench.counters["monster entries"] = static_cast<double>(hack->monsterPop.table.size());
    });
}
BENCHMARK(BM_Smpi106FFill)->Unit(benchmark::kMicrosecond);

// The floor started, then ticks at new turns.
template <typename Hack>
void BM_Smpi106FNewTurnTick(benchmark::State& bench) {
    OnDeepFloor(k106FType, k106FFloor, 0, [&](sim::Game& game) {
        std::optional<Hack> hack;
        Select(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 1;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}
BENCHMARK_TEMPLATE(BM_Smpi106FNewTurnTick, H106F)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Smpi106FNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
