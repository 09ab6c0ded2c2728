// MonsterPlusAllstar's whole floor-start tick, as the driver runs it while the
// game is frozen: the custom definitions, every Cds1 hook (the statuses with
// their routine links and patches), the three tables filled and written, the
// every-tick hooks, the store's write into the game and the per-object pass.
// The driver repeats the floor start at every tick while the floor's turn
// counter is 0: the first start finds the game as built and the hack just
// selected, the repeats find what the start before wrote.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "hack/hack_context.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

using Allstar = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;

constexpr std::uint8_t kType = 16;
// A search floor of the first golden room.
constexpr std::uint16_t kFloor = 13;

void OnFloorStart(sim::Game& game) {
    game.EnterDungeon(kType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
}

// The hack as the menu selects it.
void FreshHack(std::optional<Allstar>& hack) {
    hack.emplace();
    hack->Init();
    hack->InitTokushuGouseiTable();
}

void BM_AllstarFloorStartTick(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloorStart, [&](sim::Game& game) {
        std::optional<Allstar> hack;
        sim::TimeFirstTick(bench, game, hack, FreshHack);
        bench.counters["statuses"] = static_cast<double>(hack->monsterStatus.Statuses().size());
    });
}
BENCHMARK(BM_AllstarFloorStartTick)->Unit(benchmark::kMicrosecond);

void BM_AllstarRepeatedFloorStartTick(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloorStart, [&](sim::Game& game) {
        std::optional<Allstar> hack;
        FreshHack(hack);
        sim::TimeTicks(bench, game, *hack, [] {});
    });
}
BENCHMARK(BM_AllstarRepeatedFloorStartTick)->Unit(benchmark::kMicrosecond);

}  // namespace
