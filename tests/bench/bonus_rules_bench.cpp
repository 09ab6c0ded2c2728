// Mission's bonus rules on a full floor 20 of a type-15 dungeon: 60 monsters
// new to the rules, 200 items, a worn weapon and shield. The floor started by
// the hack as the menu selects it, then the bonus put in force and a tick at
// each new turn, the whole frozen tick with its game reads and writes:
// BonusPenalty31 marking and keeping the blue monsters' statuses, and a gift
// waiting while every item is stamped (no candidate); no rule, and the base
// hack, on the same floor for the rules' share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "hacks/floor/mission/mission.h"
#include "hacks/floor/mission_in_force.h"

namespace {

using Mission = hacks::VeyraHackMission;

constexpr auto kBonusBenchMonsters = sim::MonsterIdsOfFamilies(74, 132);
constexpr std::uint16_t kBonusBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};
constexpr std::int32_t kBonusBenchBlue = 31;
constexpr std::int32_t kBonusBenchGift = 8;
constexpr std::int32_t kBonusBenchNoRule = 0;

constexpr std::uint32_t kBonusBenchFloorState = 40;

// The floor's state record, the floor not started: the first tick starts
// it. Every item stamped: no gift candidate.
void LayBonusBenchFloor(sim::Game& game) {
    game.FloorState(kBonusBenchFloorState).Set(game::FloorStateRecord::kFloorEvent, 0);
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const std::uint16_t kind = kBonusBenchItems[k % std::size(kBonusBenchItems)];
        game.Item(sim::FullFloor::kFirstItem + k)
            .Set(game::ItemRecord::kKindStamp, kind)
            .Set(game::ItemRecord::kKindStampCopy, kind);
    }
}

constexpr sim::FullFloor kBonusBenchFloor{.type = 15, .floor = 20, .monsterIds = kBonusBenchMonsters,
                                          .itemKinds = kBonusBenchItems, .wornWeapon = 37, .wornShield = 49,
                                          .layMore = LayBonusBenchFloor};

// The bonus in force as a success leaves it after the floor start.
void PutBonusInForce(Mission& hack, std::int32_t index) {
    if (index == kBonusBenchNoRule) return;
    sim::PutRuleInForce(hack, sim::MissionRuleList::kBonus, index);
}

template <typename Hack, std::int32_t kBonus>
void BM_BonusRulesNewTurn(benchmark::State& bench) {
    sim::OnFullFloor(kBonusBenchFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        if constexpr (requires { hack->control; }) PutBonusInForce(*hack, kBonus);
        // The floor's monsters new to the rule.
        sim::ForgetMonsters(game);
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
        if constexpr (requires { hack->control; }) {
            bench.counters["inForce"] = hack->floorResult == hacks::mission::kSucceeded ? 1 : 0;
            if constexpr (kBonus == kBonusBenchBlue) bench.counters["marked"] = hack->bonusPenalty31.markedCount;
        }
    });
}

BENCHMARK_TEMPLATE(BM_BonusRulesNewTurn, Mission, kBonusBenchBlue)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BonusRulesNewTurn, Mission, kBonusBenchGift)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BonusRulesNewTurn, Mission, kBonusBenchNoRule)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BonusRulesNewTurn, hack::VeyraHack, kBonusBenchNoRule)->Unit(benchmark::kMicrosecond);

}  // namespace
