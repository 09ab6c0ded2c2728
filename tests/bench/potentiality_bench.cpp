// Potentiality on a full floor 20 of a type-27 dungeon at minute 47 of the
// hour: 200 items of which 80 weapons, 60 monsters. The whole frozen tick
// with its game reads and writes, when every weapon's base strength is
// rewritten (each new turn finds them reset) and on steady ticks of one turn
// after it, against the base hack on the same floor for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/limit/potentiality.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kPotentialityBenchMonsters = sim::MonsterIdsOfFamilies(74, 90);
constexpr std::uint16_t kPotentialityBenchItems[] = {1, 50, 2, 99, 3, 146, 10, 191, 351, 390};
constexpr std::uint32_t kPotentialityBenchPlayTime = 47 * 3600 + 100;

void PotentialityBenchPlayTime(sim::Game& game) {
    game.SetWorkArea(game::GameWorkArea::kPlayTime, kPotentialityBenchPlayTime);
}

// Every weapon of the floor back at base strength 0, as before the minute's rule.
void ResetPotentialityBenchWeapons(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        if (game::IsWeaponKind(game.Mem().Get(item + ItemRecord::kKind))) {
            game.Mem().Set(item + ItemRecord::kBaseStrength, 0);
        }
    }
}

constexpr sim::FullFloor kPotentialityBenchFloor{.type = 27, .floor = 20, .monsterIds = kPotentialityBenchMonsters,
                                                 .itemKinds = kPotentialityBenchItems, .wornWeapon = 1,
                                                 .wornShield = 50, .layMore = PotentialityBenchPlayTime};

// Weapons rewritten at each new turn.
template <typename Hack>
void BM_PotentialityRewriteTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPotentialityBenchFloor, MarkedFloorRun::kNewTurns,
                                        ResetPotentialityBenchWeapons);
}
// Steady ticks: nothing left to write.
template <typename Hack>
void BM_PotentialitySteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPotentialityBenchFloor, MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_PotentialityRewriteTick, hacks::VeyraHackPotentiality)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PotentialityRewriteTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PotentialitySteadyTick, hacks::VeyraHackPotentiality)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PotentialitySteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
