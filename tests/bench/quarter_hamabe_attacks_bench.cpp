// QHFrightNight's monster attacks at night on floor 95: the floor start's
// steps alone, staged over the game as built; the new turn's draws alone
// inside the tick's view, against the view alone; and the driver's whole
// new-turn tick, against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;
constexpr std::uint8_t kAttacksType = 16;
// Inside every deep band of the steps, and at night.
constexpr std::uint16_t kAttacksFloor = 95;
constexpr std::uint32_t kAttacksNightTotalTurns = 1700;

void BM_QHFrightNightAttacksFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kAttacksType, kAttacksFloor, 0, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, kAttacksNightTotalTurns);
        FrightNight hack;
        sim::TimeOverBuiltGame(bench, game, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            const game::StagedWrites staged;
            hack.Cds1MonsterAttack();
        });
    });
}

// The floor started; each run a new turn of the night, `hooks` alone.
template <typename Hooks>
void TimeNightNewTurnHooks(benchmark::State& bench, Hooks hooks) {
    sim::TimeNewTurnHooks<FrightNight>(bench, kAttacksType, kAttacksFloor, hooks, kAttacksNightTotalTurns);
}

void BM_QHFrightNightAttacksNewTurn(benchmark::State& bench) {
    TimeNightNewTurnHooks(bench, [](FrightNight& hack) { hack.Cds3MonsterAttack(); });
}
void BM_QHFrightNightAttacksNewTurnViewOnly(benchmark::State& bench) {
    TimeNightNewTurnHooks(bench, [](FrightNight&) {});
}

// The driver's tick at each new turn of the night.
template <typename Hack>
void BM_QHFrightNightAttacksNewTurnTick(benchmark::State& bench) {
    sim::OnDeepFloor(kAttacksType, kAttacksFloor, 0, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, kAttacksNightTotalTurns);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 1;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

BENCHMARK(BM_QHFrightNightAttacksFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QHFrightNightAttacksNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QHFrightNightAttacksNewTurnViewOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightAttacksNewTurnTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightAttacksNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
