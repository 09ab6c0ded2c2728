// FloorEnemy's per-object rules through the pass on a full floor ending in 9
// without event: 60 monsters the pass has never recorded (hybrids, the
// bosses, the friendly tank), 200 new items; and the tick after it
// (everything named and stamped, the same turn). Against the base hack for
// the hack's own share, and against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/floor_enemy.h"

namespace {

using FloorEnemy = hacks::VeyraHackFloorEnemy;

// Plain enemies of families 76 to 128, the child tank (197) among them.
constexpr std::uint32_t kMonsterIds[] = {171, 173, 180, 189, 197, 200, 218, 230, 246, 260, 282, 300, 313};
// Weapons, shields, grasses, scrolls, staffs and ンドゥバ.
constexpr std::uint16_t kItemKinds[] = {2, 6, 22, 45, 50, 85, 150, 166, 178, 200, 212, 218, 360, 569};
constexpr sim::FullFloor kFloor{.type = 15, .floor = 29, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

// The floor decided without event, as its first tick leaves it.
template <typename Hack>
void Prepare(Hack&) {
    hack::HackContext& context = hack::TheHackContext();
    context.floor = kFloor.floor;
    context.floorEvent = 0xFF;
}

template <typename Hack, sim::PassWrites writes>
void BM_FloorEnemyFullFloor(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 10;
        sim::TimeFirstObjectPass(bench, game, hack, writes);
    });
}

template <typename Hack>
void BM_FloorEnemySecondTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        Hack hack;
        Prepare(hack);
        hack::TheHackContext().turn = 11;
        sim::TimeSameTurnPass(bench, game, hack);
    });
}

using FloorEnemyWithoutObjectRules = sim::WithoutObjectRules<FloorEnemy>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_FloorEnemyFullFloor, FloorEnemy, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorEnemyFullFloor, FloorEnemyWithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorEnemyFullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorEnemyFullFloor, FloorEnemy, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorEnemyFullFloor, FloorEnemyWithoutObjectRules, PassWrites::kDirect)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorEnemyFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorEnemySecondTick, FloorEnemy)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorEnemySecondTick, FloorEnemyWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorEnemySecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
