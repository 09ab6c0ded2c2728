// Reflect, Chest and MonsterHouse in the tick. Reflect's and Chest's
// per-object rules through the pass on a full floor at a new turn: 60
// monsters of families 73 to 132 the pass has never recorded (Reflect draws
// an ability for each; Chest gives each the routines of the turn), 200 new
// items, shields among them holding the seals Reflect removes. Reflect's and
// MonsterHouse's floor-start ticks as the menu selects them. Against the
// base hack for the hack's own share, and against the hack without its
// object rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "hack/hack_context.h"
#include "hacks/monster/chest.h"
#include "hacks/monster/monster_house.h"
#include "hacks/monster/reflect.h"
#include "tick_timing.h"

namespace {

using Reflect = hacks::VeyraHackReflect;
using Chest = hacks::VeyraHackChest;
using MonsterHouse = hacks::VeyraHackMonsterHouse;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 30;

// Families 73 to 132, the ghost (222) and family 132 among them.
constexpr std::uint32_t kMonsterIds[] = {167, 171, 173, 180, 189, 197, 200, 213, 218,
                                         222, 230, 246, 260, 282, 300, 313, 326};
// Shields (kind 72 among them), weapons, bracelets, grass, scrolls, staffs.
constexpr std::uint16_t kItemKinds[] = {45, 2, 51, 85, 53, 150, 72, 200, 79, 360, 77, 22};
constexpr sim::FullFloor kFullFloor{.type = kType, .floor = kFloor, .monsterIds = kMonsterIds,
                                    .itemKinds = kItemKinds, .wornWeapon = 13, .wornShield = 49};

// Every shield holds four of the seals Reflect removes among others.
void SealShields(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const std::uint32_t index = sim::FullFloor::kFirstItem + k;
        if (!game::IsShieldKind(kItemKinds[k % std::size(kItemKinds)])) continue;
        game.Item(index).Seals({65, 12, 56, 7, 53, 65});
    }
}

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<Reflect, Hack>) hack.Init();
    hack::TheHackContext().floor = kFloor;
    hack::TheHackContext().turn = 10;
}

// A new turn: every record as built on each pass.
template <typename Hack>
void BM_NewTurnFullFloor(benchmark::State& bench) {
    sim::OnFullFloor(kFullFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        SealShields(game);
        Hack hack;
        Prepare(hack);
        sim::TimeFirstObjectPass(bench, game, hack);
    });
}

template <typename Hack>
void BM_FloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}

using ReflectWithoutObjectRules = sim::WithoutObjectRules<Reflect>;
using ChestWithoutObjectRules = sim::WithoutObjectRules<Chest>;

BENCHMARK_TEMPLATE(BM_NewTurnFullFloor, Reflect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NewTurnFullFloor, ReflectWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NewTurnFullFloor, Chest)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NewTurnFullFloor, ChestWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NewTurnFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorStartTick, Reflect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorStartTick, MonsterHouse)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
