// Mission on a started full floor 20 of a type-15 dungeon: 60 monsters of the
// families 73-132 (shopkeepers among them), 200 items of which 20 carry a
// price tag, and 20 traps. A tick at each new turn with Mission57 watching
// and no rule, bonus 31 or penalty 23 in force, each the whole frozen tick
// with its game reads and writes; against the base hack on the same floor
// for the hack's own share.

#include <benchmark/benchmark.h>

#include <concepts>
#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "hacks/floor/mission/mission.h"
#include "hacks/floor/mission_in_force.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using Mission = hacks::VeyraHackMission;

constexpr auto kMissionBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kMissionBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 166, 191, 220, 351, 390, 566};
constexpr std::uint16_t kMissionBenchFloor = 20;

// The shop's items among the floor's, the traps, and the floor state with
// the floor marked as started.
constexpr std::uint32_t kMissionBenchShopItems = 20;
constexpr std::uint32_t kMissionBenchFirstTrap = 340;
constexpr std::uint32_t kMissionBenchTraps = 20;
constexpr std::uint16_t kMissionBenchTrapKinds[] = {3, 5, 9, 13, 17};
constexpr std::uint32_t kMissionBenchFloorState = 380;
constexpr std::uint8_t kMissionBenchStarted = 0xFF;

// The running mission and the rules in force, by list index.
constexpr std::int32_t kMissionBenchMission = 57;
constexpr std::int32_t kMissionBenchBonus = 31;
constexpr std::int32_t kMissionBenchPenalty = 23;

void LayMissionFloor(sim::Game& game) {
    for (std::uint32_t k = 0; k < kMissionBenchShopItems; ++k) {
        game.Item(sim::FullFloor::kFirstItem + k).PlaceState(game::ItemRecord::kPlaceState72);
    }
    for (std::uint32_t k = 0; k < kMissionBenchTraps; ++k) {
        game.Trap(kMissionBenchFirstTrap + k, kMissionBenchTrapKinds[k % std::size(kMissionBenchTrapKinds)])
            .At(static_cast<std::uint8_t>(1 + k), 20);
    }
    game.FloorState(kMissionBenchFloorState).Set(game::FloorStateRecord::kFloorEvent, kMissionBenchStarted);
}

constexpr sim::FullFloor kMissionBenchFullFloor{.type = 15, .floor = kMissionBenchFloor,
                                                .monsterIds = kMissionBenchMonsters,
                                                .itemKinds = kMissionBenchItems, .wornWeapon = 37, .wornShield = 49,
                                                .layMore = LayMissionFloor};

// kNone: the first floor's state, no rule in force.
enum class MissionBenchRule : std::uint8_t { kNone, kBonus, kPenalty };

// The floor's mission running and the judged one's bonus or penalty in
// force, each drawn as the draws leave them.
void PrepareMission(Mission& hack, MissionBenchRule rule) {
    hacks::mission::MissionControl& control = hack.control;
    control.TakeMission(kMissionBenchMission);
    hack.streakHpApplied = 1;
    if (rule == MissionBenchRule::kNone) return;
    const bool bonus = rule == MissionBenchRule::kBonus;
    if (bonus) {
        sim::PutRuleInForce(hack, sim::MissionRuleList::kBonus, kMissionBenchBonus);
    } else {
        sim::PutRuleInForce(hack, sim::MissionRuleList::kPenalty, kMissionBenchPenalty);
    }
    hack.successStreak = bonus ? 1 : 0;
    hack.failureStreak = bonus ? 0 : 1;
}

template <typename Hack, MissionBenchRule rule>
void BM_MissionNewTurn(benchmark::State& bench) {
    sim::OnFullFloor(kMissionBenchFullFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        if constexpr (std::same_as<Hack, Mission>) PrepareMission(*hack, rule);
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
        // What ran: the mission still the floor's, the judged result.
        if constexpr (std::same_as<Hack, Mission>) {
            bench.counters["mission"] = hack->control.missionIndex;
            bench.counters["result"] = hack->floorResult;
        }
    });
}

BENCHMARK_TEMPLATE(BM_MissionNewTurn, Mission, MissionBenchRule::kNone)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionNewTurn, Mission, MissionBenchRule::kBonus)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionNewTurn, Mission, MissionBenchRule::kPenalty)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MissionNewTurn, hack::VeyraHack, MissionBenchRule::kBonus)->Unit(benchmark::kMicrosecond);

}  // namespace
