// YarukaYarareruka's floor start through the driver on a deep floor of type
// 16 (about 450 statuses stored and written, the special attacks' values
// and scripts, the tables and houses), first after the menu selects it and
// repeated while the turn counter stays 0; then the steady tick after it
// (the floor started, the turn moved on, no new turn). Against the base
// hack for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/records/obj_table.h"
#include "hacks/monster/yaruka_yarareruka.h"
#include "tick_timing.h"

namespace {

using Yaruka = hacks::VeyraHackYarukaYarareruka;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 60;

template <typename Hack, sim::FloorStartRun run>
void BM_YarukaFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, run);
}

template <typename Hack>
void BM_YarukaSteadyTick(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 5);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [] {});
    });
}

using sim::FloorStartRun;
BENCHMARK_TEMPLATE(BM_YarukaFloorStartTick, Yaruka, FloorStartRun::kFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YarukaFloorStartTick, hack::VeyraHack, FloorStartRun::kFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YarukaFloorStartTick, Yaruka, FloorStartRun::kRepeated)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YarukaFloorStartTick, hack::VeyraHack, FloorStartRun::kRepeated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YarukaSteadyTick, Yaruka)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YarukaSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
