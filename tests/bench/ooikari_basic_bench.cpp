// OoikariBasic in the driver's tick: its floor start (455 statuses built
// from the pristine block and written into the game's status table, family
// 91's two speed operands) and the steady tick after it, in which the
// driver writes the store again (the game holds it already), against the
// base hack for the hack's own share; the builder and the store's write
// alone; and its floor hook on a full floor of families 73-132, new and on
// the tick after.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/ooikari_basic.h"
#include "status_store_timing.h"
#include "tick_timing.h"

namespace {

using OoikariBasic = hacks::VeyraHackOoikariBasic;

constexpr std::uint8_t kType = 15;
constexpr std::uint16_t kFloor = 30;
constexpr std::uint16_t kTurnAfterStart = 5;

template <typename Hack>
void BM_OoikariBasicFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_OoikariBasicFloorStartTick, OoikariBasic)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariBasicFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The floor started, a new turn, then the ticks of that turn.
template <typename Hack>
void BM_OoikariBasicSteadyTick(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, kTurnAfterStart);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [] {});
    });
}
BENCHMARK_TEMPLATE(BM_OoikariBasicSteadyTick, OoikariBasic)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariBasicSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

void BM_OoikariBasicStatusBuilder(benchmark::State& bench) { sim::TimeStatusBuilder<OoikariBasic>(bench); }
BENCHMARK(BM_OoikariBasicStatusBuilder)->Unit(benchmark::kMicrosecond);

// The store's write as the steady tick makes it.
void BM_OoikariBasicStatusStoreWrite(benchmark::State& bench) { sim::TimeStatusStoreWrite<OoikariBasic>(bench); }
BENCHMARK(BM_OoikariBasicStatusStoreWrite)->Unit(benchmark::kMicrosecond);

// Families 73-132: the calm family 92, the held and the unheld ones.
constexpr std::uint32_t kMonsterIds[] = {166, 168, 169, 170, 171, 181, 203, 209, 210, 213,
                                         217, 222, 240, 259, 268, 271, 289, 301, 320, 328};
constexpr std::uint16_t kItemKinds[] = {2, 45, 129, 170, 220};
constexpr sim::FullFloor kFullFloor{.type = kType, .floor = kFloor, .monsterIds = kMonsterIds,
                                    .itemKinds = kItemKinds, .wornWeapon = 2, .wornShield = 45};

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<OoikariBasic, Hack>) hack.Cds1MonsterStatus();
    hack::TheHackContext().floor = kFullFloor.floor;
}

template <typename Hack>
void BM_OoikariBasicFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFullFloor, Prepare<Hack>, sim::PassWrites::kStaged);
}
BENCHMARK_TEMPLATE(BM_OoikariBasicFullFloor, OoikariBasic)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariBasicFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_OoikariBasicSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFullFloor, Prepare<Hack>);
}
BENCHMARK_TEMPLATE(BM_OoikariBasicSecondTick, OoikariBasic)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariBasicSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
