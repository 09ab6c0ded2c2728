// Mission on a full floor 20 of a type-15 dungeon with a penalty in force:
// the ticks of new turns with BonusPenalty123 (trap items for the monsters
// holding nothing) or BonusPenalty131 (a trait drawn for every unrecorded
// monster), each the whole frozen tick with its game reads and writes;
// against the hack with the empty rule and the base hack on the same floor
// for the penalty's share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hacks/floor/mission/mission.h"
#include "hacks/floor/mission_in_force.h"

namespace {

using Mission = hacks::VeyraHackMission;

constexpr auto kPenaltyBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kPenaltyBenchItems[] = {3, 29, 50, 81, 129, 146, 157, 191, 220, 351, 390, 566};
constexpr std::uint32_t kPenaltyBenchFloorState = 40;

// The floor's state record, its floor not started; the monsters unrecorded.
void LayPenaltyBenchFloor(sim::Game& game) {
    game.FloorState(kPenaltyBenchFloorState).Set(game::FloorStateRecord::kFloorEvent, 0);
    sim::ForgetMonsters(game);
}

constexpr sim::FullFloor kPenaltyBenchFloor{.type = 15, .floor = 20, .monsterIds = kPenaltyBenchMonsters,
                                            .itemKinds = kPenaltyBenchItems, .wornWeapon = 11, .wornShield = 49,
                                            .layMore = LayPenaltyBenchFloor};

// The floor started, the penalty at the list index in force as a failure
// leaves it, then a tick at each new turn.
template <typename Hack>
void PenaltyBenchTicks(benchmark::State& bench, std::int32_t penaltyIndex) {
    sim::OnFullFloor(kPenaltyBenchFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        if constexpr (std::is_same_v<Hack, Mission>) {
            sim::PutRuleInForce(*hack, sim::MissionRuleList::kPenalty, penaltyIndex);
        }
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack,
                       [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

template <typename Hack>
void BM_PenaltyTrapItems(benchmark::State& bench) {
    PenaltyBenchTicks<Hack>(bench, 23);
}
template <typename Hack>
void BM_PenaltyFixedDamageTrait(benchmark::State& bench) {
    PenaltyBenchTicks<Hack>(bench, 31);
}
// The empty rule in force: the hack without a penalty's work.
template <typename Hack>
void BM_PenaltyNone(benchmark::State& bench) {
    PenaltyBenchTicks<Hack>(bench, 0);
}

BENCHMARK_TEMPLATE(BM_PenaltyTrapItems, Mission)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PenaltyFixedDamageTrait, Mission)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PenaltyNone, Mission)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PenaltyTrapItems, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
