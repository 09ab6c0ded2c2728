// MadMonster2 on a full floor 55 of a type-16 dungeon: the per-object pass
// on a new turn with 60 monsters the pass has never stamped (wild counters
// drawn, +444 and +208 set) and 200 new items (cannonball piles and
// bracelets among them), the tick after it (the same turn), against the base
// hack and the hack without its object rules; and the floor-start tick (the
// statuses of 161 types stored and written, the map rows, the script bytes).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/mad_monster.h"
#include "hacks/monster/mad_monster2.h"
#include "tick_timing.h"

namespace {

using MadMonster2 = hacks::VeyraHackMadMonster2;

// Enemies of families 74 to 132 and a boss (family 140).
constexpr std::uint32_t kMonsterIds[] = {169, 171, 180, 189, 200, 218, 230, 246, 260, 282, 300, 328, 342};
// Cannonballs, listed and other bracelets, weapons, shields, grass, scrolls, staffs.
constexpr std::uint16_t kItemKinds[] = {145, 90, 98, 107, 100, 2, 45, 150, 200, 360};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 55, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

template <typename Hack, sim::PassWrites writes>
void BM_MadMonster2FullFloor(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        Hack hack;
        hack::TheHackContext().turn = 10;
        sim::TimeFirstObjectPass(bench, game, hack, writes);
    });
}

template <typename Hack>
void BM_MadMonster2SecondTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        Hack hack;
        hack::TheHackContext().turn = 11;
        sim::TimeSameTurnPass(bench, game, hack);
    });
}

template <typename Hack>
void BM_MadMonster2FloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kFloor.type, kFloor.floor, sim::FloorStartRun::kFirst);
}

using MadMonster2WithoutObjectRules = sim::WithoutObjectRules<MadMonster2>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_MadMonster2FullFloor, MadMonster2, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MadMonster2FullFloor, MadMonster2WithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MadMonster2FullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MadMonster2FullFloor, MadMonster2, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MadMonster2FullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MadMonster2SecondTick, MadMonster2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MadMonster2SecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MadMonster2FloorStartTick, MadMonster2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MadMonster2FloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
