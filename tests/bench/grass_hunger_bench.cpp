// GrassPot's floor-start tick on a full floor 30 of a type-16 dungeon whose
// items are half shop goods, all new; FamineHard's steady tick on the same
// floor with 40 sealed weapons, every item seen before. Each the whole
// frozen tick with its game reads and writes, against the base hack on the
// same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/item/famine_hard.h"
#include "hacks/item/grass_pot.h"
#include "support/sim_game_builder.h"

namespace {

using game::ItemRecord;

constexpr auto kGrassHungerBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kGrassHungerBenchItems[] = {2, 8, 50, 85, 100, 129, 147, 152, 157, 174,
                                                    191, 205, 220, 352, 365, 388, 390, 401};
constexpr std::uint16_t kGrassHungerBenchWeapons[] = {2, 3, 17, 31};
constexpr std::uint8_t kGrassHungerBenchSeals[] = {7, 9, 12, 35};

// Every other item shop goods, on the floor's first turn.
void LayGrassPotFloor(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; k += 2) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstItem + k) + ItemRecord::kPlaceState,
                       ItemRecord::kPlaceState80);
    }
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
}

constexpr sim::FullFloor kGrassPotBenchFloor{.type = 16, .floor = 30,
                                             .monsterIds = kGrassHungerBenchMonsters,
                                             .itemKinds = kGrassHungerBenchItems,
                                             .wornWeapon = 37, .wornShield = 49, .layMore = LayGrassPotFloor};
constexpr sim::FullFloor kFamineHardBenchFloor{.type = 16, .floor = 30,
                                               .monsterIds = kGrassHungerBenchMonsters,
                                               .itemKinds = kGrassHungerBenchItems,
                                               .wornWeapon = 37, .wornShield = 49,
                                               .sealedWeaponKinds = kGrassHungerBenchWeapons,
                                               .weaponSeals = kGrassHungerBenchSeals};

template <typename Hack>
void BM_GrassPotFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kGrassPotBenchFloor);
}

template <typename Hack>
void BM_FamineHardSteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFamineHardBenchFloor, sim::MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_GrassPotFloorStartTick, hacks::VeyraHackGrassPot)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GrassPotFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FamineHardSteadyTick, hacks::VeyraHackFamineHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FamineHardSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
