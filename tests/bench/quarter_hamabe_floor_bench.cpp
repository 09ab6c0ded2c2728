// QHFrightNight's floor share on floor 95 of a type-16 dungeon: the floor
// start's trap values, map and house assignment alone, staged over the game
// as built; the new turn's night cycle and night trap value alone inside the
// tick's view, the total turn count one higher each run (the phases and
// their messages come round), against the view alone; and the driver's
// whole new-turn tick at night against the class with the base's hooks.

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
constexpr std::uint8_t kFloorShareType = 16;
// Inside the deep bands of the map, at night.
constexpr std::uint16_t kFloorShareFloor = 95;
constexpr std::uint32_t kFloorShareNightTotalTurns = 1700;

// The class with the base's hooks of the floor share.
class FrightNightWithoutFloorShare : public FrightNight {
public:
    void Cds1Trap() override { hack::VeyraHack::Cds1Trap(); }
    void Cds1Map() override { hack::VeyraHack::Cds1Map(); }
    void Cds1House() override { hack::VeyraHack::Cds1House(); }
    void OnNewTurn() override { hack::VeyraHack::OnNewTurn(); }
    void Cds3Trap() override { hack::VeyraHack::Cds3Trap(); }
};

void BM_QHFrightNightFloorShareFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kFloorShareType, kFloorShareFloor, 0, [&](sim::Game& game) {
        FrightNight hack;
        hack.SetMonsterHousePopData();
        sim::TimeOverBuiltGame(bench, game, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            const game::StagedWrites staged;
            hack.Cds1Trap();
            hack.Cds1Map();
            hack.Cds1House();
        });
    });
}
BENCHMARK(BM_QHFrightNightFloorShareFloorStart)->Unit(benchmark::kMicrosecond);

// The floor started; each run a new turn one total turn later, `hooks` alone.
template <typename Hooks>
void TimeNightCycleHooks(benchmark::State& bench, Hooks hooks) {
    sim::OnDeepFloor(kFloorShareType, kFloorShareFloor, 0, [&](sim::Game& game) {
        std::uint32_t total = kFloorShareNightTotalTurns;
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, total);
        std::optional<FrightNight> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 1;
        sim::TimeRuns(
            bench, game,
            [&] {
                game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
                game.SetWorkArea(game::GameWorkArea::kTotalTurns, ++total);
            },
            [&] {
                const game::ObjTableView view;
                game::ReadGameSnapshot();
                hooks(*hack);
            });
    });
}

void BM_QHFrightNightNightCycleNewTurn(benchmark::State& bench) {
    TimeNightCycleHooks(bench, [](FrightNight& hack) {
        hack.OnNewTurn();
        hack.Cds3Trap();
    });
}
BENCHMARK(BM_QHFrightNightNightCycleNewTurn)->Unit(benchmark::kMicrosecond);
void BM_QHFrightNightNightCycleNewTurnViewOnly(benchmark::State& bench) {
    TimeNightCycleHooks(bench, [](FrightNight&) {});
}
BENCHMARK(BM_QHFrightNightNightCycleNewTurnViewOnly)->Unit(benchmark::kMicrosecond);

// The driver's tick at each new turn of the night.
template <typename Hack>
void BM_QHFrightNightFloorShareNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kFloorShareType, kFloorShareFloor, kFloorShareNightTotalTurns);
}
BENCHMARK_TEMPLATE(BM_QHFrightNightFloorShareNewTurnTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightFloorShareNewTurnTick, FrightNightWithoutFloorShare)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
