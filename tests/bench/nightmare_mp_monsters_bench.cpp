// NightmareMP's monsters: the floor start's share inside the tick's view and
// staged as the floor start stages it (454 statuses through the floor rules,
// the special-attack values, and the store's first write over the game's
// table as built); the class's whole floor-start tick; the new turn's staff
// and pop-set draws alone inside the tick's view; and a tick of the same turn.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/reproduce/nightmare_mp.h"
#include "tick_timing.h"

namespace {

using NightmareMP = hacks::VeyraHackNightmareMP;
constexpr std::uint8_t kNightmareType = 16;
// Inside the late bands of the rows and the pop set's floors.
constexpr std::uint16_t kNightmareFloor = 75;

void BM_NightmareMonstersFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kNightmareType, kNightmareFloor, 0, [&](sim::Game& game) {
        NightmareMP hack;
        sim::TimeStatusFloorStartShare(bench, game, hack, [&] {
            hack.Cds1MonsterStatus();
            hack.Cds1MonsterAttack();
        });
    });
}

void BM_NightmareMonstersFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<NightmareMP>(bench, kNightmareType, kNightmareFloor, sim::FloorStartRun::kFirst);
}

void BM_NightmareMonstersNewTurnDraws(benchmark::State& bench) {
    sim::TimeNewTurnHooks<NightmareMP>(bench, kNightmareType, kNightmareFloor, [](NightmareMP& hack) {
        hack.Cds3MonsterSetting();
        hack.Cds3MonsterAttack();
    });
}

void BM_NightmareMonstersSameTurnTick(benchmark::State& bench) {
    sim::TimeSameTurnTicks<NightmareMP>(bench, kNightmareType, kNightmareFloor);
}

BENCHMARK(BM_NightmareMonstersFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NightmareMonstersFloorStartTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NightmareMonstersNewTurnDraws)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NightmareMonstersSameTurnTick)->Unit(benchmark::kMicrosecond);

}  // namespace
