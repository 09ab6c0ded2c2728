// The Washlet hacks on a full floor 30 of a type-15 dungeon: 60 monsters, 200 new items of the kinds their item
// rules change, 40 loose weapons whose seals transform them. The first pass with every record new and the tick
// after it; the whole frozen tick (the view, the snapshot and the driver's step) of new turns and of the floor
// start, with its game reads and writes; against the class without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/records/item_fields.h"
#include "game/records/write_back.h"
#include "hacks/special_attack/washlet.h"
#include "hacks/special_attack/washlet_simple.h"

namespace {

using sim::MarkedFloorRun;
using Washlet = hacks::VeyraHackWashlet;
using WashletSimple = hacks::VeyraHackWashletSimple;
using WashletWithoutObjectRules = sim::WithoutObjectRules<Washlet>;

// The base's hooks with the whole-record answer for items new to every stamp: the pass's own share of that answer.
class WashletWholeFreshItems : public WashletWithoutObjectRules {
public:
    Mask ObjConvertItem(game::ObjView obj, game::ObjExtView, game::GameAddress) override {
        const bool fresh = game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) && !game::HasKindStampCopy(obj);
        return fresh ? game::WriteBack::kWholeRecord : 0;
    }
};

constexpr auto kWashletBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kWashletBenchItems[] = {12, 69, 399, 208, 217, 3, 50, 352, 390, 100, 29, 226};
constexpr std::uint16_t kWashletBenchSealed[] = {3, 13, 50, 60};
constexpr std::uint8_t kWashletBenchSeals[] = {5, 7, 92};

constexpr sim::FullFloor kWashletBenchFloor{.type = 15, .floor = 30, .monsterIds = kWashletBenchMonsters,
                                            .itemKinds = kWashletBenchItems, .wornWeapon = 3, .wornShield = 50,
                                            .sealedWeaponKinds = kWashletBenchSealed,
                                            .weaponSeals = kWashletBenchSeals};

template <typename Hack>
void PrepareWashletBench(Hack& hack) {
    if constexpr (std::is_base_of_v<Washlet, Hack>) hack.Init();
}

template <typename Hack>
void BM_WashletFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kWashletBenchFloor, PrepareWashletBench<Hack>, sim::PassWrites::kStaged);
}

template <typename Hack>
void BM_WashletSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kWashletBenchFloor, PrepareWashletBench<Hack>);
}

template <typename Hack>
void BM_WashletNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kWashletBenchFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_WashletFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kWashletBenchFloor);
}

BENCHMARK_TEMPLATE(BM_WashletFullFloor, Washlet)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletFullFloor, WashletWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletFullFloor, WashletWholeFreshItems)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletFullFloor, WashletSimple)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletSecondTick, Washlet)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletSecondTick, WashletWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletNewTurnTick, Washlet)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletNewTurnTick, WashletSimple)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletFloorStartTick, Washlet)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletFloorStartTick, WashletSimple)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WashletFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
