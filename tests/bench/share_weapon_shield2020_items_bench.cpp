// The MonsterPlus2020 group's floor-start item hooks on floor 40 of type 16:
// the weights and item patches, the item tables built and written into the
// dungeon's lists, staged inside the tick's view as the driver's floor start
// runs them. Each run starts from the game as built and an empty control.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/pop_control.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "hacks/monster/monsterplus/monster_plus2020.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

constexpr std::uint8_t kItemsType = 16;
constexpr std::uint16_t kItemsFloor = 40;

template <typename Hack>
void BM_Items2020FloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kItemsType, kItemsFloor, 0, [&](sim::Game& game) {
        Hack hack;
        sim::TimeOverBuiltGame(
            bench, game,
            [&] {
                const game::ObjTableView view;
                game::ReadGameSnapshot();
                const game::StagedWrites staged;
                hack.Cds1Item();
                hack.SetItemPopControlData();
                hack.itemPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
            },
            [&] { hack.itemPop.Clear(); });
    });
}

BENCHMARK_TEMPLATE(BM_Items2020FloorStart, hacks::VeyraHackShareWeaponShield2020Shield)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Items2020FloorStart, hacks::VeyraHackMonsterPlus2020)->Unit(benchmark::kMicrosecond);

}  // namespace
