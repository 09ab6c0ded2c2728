// The Kobamidani pair's monster, trap and house tables in the driver's tick on
// floor 40 of a type-16 dungeon, the dungeon state's word +20 set so that the
// houses are written: the first floor-start tick after the menu selects the
// hack (the tables built, merged and written, the section-7 rows and five
// house kinds written), and the new-turn ticks that follow (the tables
// written again). Against the hack whose four table slots are the base's, for
// this share alone; and a steady tick.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"
#include "tick_timing.h"

namespace {

using Kobamidani = hacks::VeyraHackKobamidani;
using Kobamidani30 = hacks::VeyraHackKobamidani30;

template <typename Hack>
class WithoutPopTables : public Hack {
public:
    void SetMonsterPopControlData() override { hack::VeyraHack::SetMonsterPopControlData(); }
    void SetTrapPopControlData() override { hack::VeyraHack::SetTrapPopControlData(); }
    void SetMonsterHousePopData() override { hack::VeyraHack::SetMonsterHousePopData(); }
    void Cds1House() override { hack::VeyraHack::Cds1House(); }
};

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 40;

void SetHouseWord(sim::Game& game) {
    game.Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::ObjRecord::kTextBase, std::uint32_t{1});
}

template <typename Hack>
void BM_KobamidaniPopFirstFloorStartTick(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        SetHouseWord(game);
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
    });
}
BENCHMARK_TEMPLATE(BM_KobamidaniPopFirstFloorStartTick, Kobamidani)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniPopFirstFloorStartTick, Kobamidani30)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniPopFirstFloorStartTick, WithoutPopTables<Kobamidani>)
    ->Unit(benchmark::kMicrosecond);

// The house word matters only at the floor start.
template <typename Hack>
void BM_KobamidaniPopNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_KobamidaniPopNewTurnTick, Kobamidani)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniPopNewTurnTick, WithoutPopTables<Kobamidani>)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_KobamidaniPopSteadyTick(benchmark::State& bench) {
    sim::TimeSameTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_KobamidaniPopSteadyTick, Kobamidani)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniPopSteadyTick, WithoutPopTables<Kobamidani>)->Unit(benchmark::kMicrosecond);

}  // namespace
