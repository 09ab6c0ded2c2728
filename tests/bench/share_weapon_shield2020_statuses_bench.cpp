// The MonsterPlus2020 group's floor-start monster statuses on a full floor 85
// of type 16 whose monsters are the table's families: the status hook (the
// rows and ンドゥバ's 99 levels, the shield side's drop change after them)
// into an emptied store and the store's first write over the game's table as
// built, inside the tick's view and staged as the floor start runs them; and,
// on the typical game, the store's write of the ticks after it.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"
#include "status_store_timing.h"
#include "tick_timing.h"

namespace {

using Shield = hacks::VeyraHackShareWeaponShield2020Shield;
using Weapon = hacks::VeyraHackShareWeaponShield2020Weapon;

// 店主 (family 73) to サンダーランス.
constexpr auto kStatuses2020Monsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kStatuses2020Items[] = {3, 15, 50, 72, 160, 208, 352, 395};

constexpr sim::FullFloor kStatuses2020FullFloor{.type = 16, .floor = 85, .monsterIds = kStatuses2020Monsters,
                                                .itemKinds = kStatuses2020Items, .wornWeapon = 15,
                                                .wornShield = 50};

template <typename Hack>
void BM_Statuses2020FloorStart(benchmark::State& bench) {
    sim::OnFullFloor(kStatuses2020FullFloor, [&](sim::Game& game) {
        Hack hack;
        sim::TimeStatusFloorStartShare(bench, game, hack, [&] { hack.Cds1MonsterStatus(); });
        bench.counters["statuses"] = static_cast<double>(hack.monsterStatus.Statuses().size());
    });
}

// Every tick's write of the store once the game holds it.
void BM_Statuses2020StoreWrite(benchmark::State& bench) { sim::TimeStatusStoreWrite<Shield>(bench); }

BENCHMARK_TEMPLATE(BM_Statuses2020FloorStart, Shield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Statuses2020FloorStart, Weapon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Statuses2020StoreWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
