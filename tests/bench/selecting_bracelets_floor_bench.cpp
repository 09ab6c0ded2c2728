// SelectingBracelets on a full floor 60 of a type-16 dungeon (the deep floors' damage reaction): 60 monsters, 200
// new items, bracelets 106 and 94 worn. The floor-start tick and ticks of new turns, each the whole frozen tick with
// its game reads and writes; against the class with the base's floor-start, pop and new-turn hooks and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hacks/escape/selecting_bracelets.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using SelectingBracelets = hacks::VeyraHackSelectingBracelets;

// The class with the base's floor-start, pop and new-turn hooks: its own share is the difference.
class SbWithoutFloorRules : public SelectingBracelets {
public:
    void Cds1Veyra() override { hack::VeyraHack::Cds1Veyra(); }
    void Cds1Trap() override { hack::VeyraHack::Cds1Trap(); }
    void Cds1Item() override { hack::VeyraHack::Cds1Item(); }
    void Cds1Map() override { hack::VeyraHack::Cds1Map(); }
    void Cds1MonsterStatus() override { hack::VeyraHack::Cds1MonsterStatus(); }
    void Cds3Veyra() override { hack::VeyraHack::Cds3Veyra(); }
    void Cds3Item() override { hack::VeyraHack::Cds3Item(); }
    void SetMonsterPopControlData() override { hack::VeyraHack::SetMonsterPopControlData(); }
    void SetTrapPopControlData() override { hack::VeyraHack::SetTrapPopControlData(); }
};

constexpr auto kSbFloorBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSbFloorBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390};

// Bracelets 106 and 94 in the two bracelet slots.
void WearSbFloorBenchBracelets(sim::Game& game) {
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    const std::uint16_t bracelets[] = {106, 94};
    for (std::uint32_t k = 0; k < 2; ++k) {
        const std::uint32_t slot = 2 + k;
        game.Item(sim::FullFloor::kFirstWorn + slot).Kind(bracelets[k]).InInventory(slot);
        game.Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot],
                       game.Record(sim::FullFloor::kFirstWorn + slot).Value());
    }
}

constexpr sim::FullFloor kSbFloorBenchFloor{.type = 16, .floor = 60, .monsterIds = kSbFloorBenchMonsters,
                                            .itemKinds = kSbFloorBenchItems, .wornWeapon = 37, .wornShield = 49,
                                            .layMore = WearSbFloorBenchBracelets};

template <typename Hack>
void BM_SbFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kSbFloorBenchFloor);
}

template <typename Hack>
void BM_SbFloorNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSbFloorBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_SbFloorStart, SelectingBracelets)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SbFloorStart, SbWithoutFloorRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SbFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SbFloorNewTurn, SelectingBracelets)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SbFloorNewTurn, SbWithoutFloorRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SbFloorNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
