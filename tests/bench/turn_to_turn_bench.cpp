// TurnToTurn on a full floor 30 of a type-15 dungeon: 60 monsters of families 73-132 (the enemy families and
// 112 and 117 among them), 200 new items with the bracelets 99 and 103 and the shield 53. The whole frozen tick
// with its game reads and writes: ticks of new turns after the floor start, ticks of one turn, the pass over every
// record new, and the floor start; against the class without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_fields.h"
#include "game/records/write_back.h"
#include "hacks/state/turn_to_turn.h"

namespace {

using sim::MarkedFloorRun;
using TurnToTurn = hacks::VeyraHackTurnToTurn;

constexpr auto kTurnToTurnBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kTurnToTurnBenchItems[] = {99, 103, 53, 2, 45, 100, 150, 220, 26, 53};

constexpr sim::FullFloor kTurnToTurnBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kTurnToTurnBenchMonsters,
                                                   .itemKinds = kTurnToTurnBenchItems, .wornWeapon = 3,
                                                   .wornShield = 53};

// The base's hooks, with the answer the pass gets for a new item (the whole record): the pass's own share of
// the item rule.
class TurnToTurnWholeNewItems : public sim::WithoutObjectRules<TurnToTurn> {
public:
    Mask ObjConvertItem(game::ObjView obj, game::ObjExtView, game::GameAddress) override {
        return game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) ? game::WriteBack::kWholeRecord : 0;
    }
};

template <typename Hack>
void BM_TurnToTurnNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kTurnToTurnBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_TurnToTurnSameTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kTurnToTurnBenchFullFloor, MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_TurnToTurnNewRecordsPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kTurnToTurnBenchFullFloor, [](Hack& hack) { hack.Init(); },
                                 sim::PassWrites::kDirect);
}

template <typename Hack>
void BM_TurnToTurnFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kTurnToTurnBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_TurnToTurnNewTurnTick, TurnToTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnNewTurnTick, sim::WithoutObjectRules<TurnToTurn>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnSameTurnTick, TurnToTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnSameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnNewRecordsPass, TurnToTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnNewRecordsPass, sim::WithoutObjectRules<TurnToTurn>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnNewRecordsPass, TurnToTurnWholeNewItems)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnFloorStartTick, TurnToTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnFloorStartTick, TurnToTurnWholeNewItems)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TurnToTurnFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
