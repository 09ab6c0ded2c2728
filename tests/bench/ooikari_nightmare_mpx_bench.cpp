// OoikariNightmareMPX in the tick. The per-object pass on a full floor of a
// type-16 dungeon (60 monsters, 200 items, a worn weapon and shield): the
// tick of the same turn, where its ObjConvertAll meets all 512 records with
// no misfortune drawn, and a new turn with every record new (weapons and
// shields cursed, monster counters cut and anger set). Against the base
// hack and against the hack whose ObjConvertAll is the base's, for the
// hack's own shares. Then the driver's ticks: the floor start (161 statuses
// stored and written, the count words, MAIN values and pop tables), a tick
// of the same turn and a new-turn tick.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/ooikari_nightmare_mpx.h"
#include "tick_timing.h"

namespace {

using Nightmare = hacks::VeyraHackOoikariNightmareMPX;

// Enemies of families 76 to 128.
constexpr std::uint32_t kMonsterIds[] = {171, 183, 189, 204, 208, 213, 228, 239, 258, 264, 267, 271, 274, 291};
// Weapons and shields among grasses, scrolls, staffs and pots.
constexpr std::uint16_t kItemKinds[] = {2, 6, 22, 45, 50, 79, 150, 166, 178, 200, 212, 360, 388};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 42, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 6, .wornShield = 50};

// The floor started on its own floor; the bells rung up to 450 total turns.
template <typename Hack>
void Prepare(Hack& hack) {
    hack::TheHackContext().floor = kFloor.floor;
    if constexpr (std::is_base_of_v<Nightmare, Hack>) hack.eventState.lastTotalTurns = 450;
}

// The hack's ObjConvertAll is the base's: the share of the misfortunes'
// pass is the difference.
class NightmareWithoutObjConvertAll : public Nightmare {
public:
    Mask ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertAll(obj, ext, objAddress);
    }
};

template <typename Hack>
void BM_NightmareSameTurnPass(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}
BENCHMARK_TEMPLATE(BM_NightmareSameTurnPass, Nightmare)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareSameTurnPass, NightmareWithoutObjConvertAll)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareSameTurnPass, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_NightmareNewTurnPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, sim::PassWrites::kDirect);
}
BENCHMARK_TEMPLATE(BM_NightmareNewTurnPass, Nightmare)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareNewTurnPass, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kTickFloor = 60;

template <typename Hack>
void BM_NightmareFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kTickFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_NightmareFloorStartTick, Nightmare)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_NightmareSameTurnTick(benchmark::State& bench) {
    sim::TimeSameTurnTicks<Hack>(bench, kType, kTickFloor);
}
BENCHMARK_TEMPLATE(BM_NightmareSameTurnTick, Nightmare)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareSameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_NightmareNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kTickFloor);
}
BENCHMARK_TEMPLATE(BM_NightmareNewTurnTick, Nightmare)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
