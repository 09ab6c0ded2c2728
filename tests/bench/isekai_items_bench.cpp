// Isekai's item hook on a full floor 30 of type 16 (60 monsters, 200 items
// of kinds the hook acts on): the pass at floor start with every item new
// (staged, as the floor's first tick writes), and the tick after it, each
// against the class with the base's item hook, for its own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/reproduce/isekai.h"

namespace {

constexpr std::uint32_t kIsekaiBenchMonsters[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
// Gitan, weed, the two pots, staffs, a scroll and a book, a weapon, a
// circuit, an Ereki box, a bracelet, grass.
constexpr std::uint16_t kIsekaiBenchItems[] = {566, 178, 404, 405, 360, 200, 300, 2, 610, 413, 100, 160};
constexpr std::uint16_t kIsekaiBenchFloor = 30;

const sim::FullFloor kIsekaiFullFloor{.type = 16, .floor = kIsekaiBenchFloor, .monsterIds = kIsekaiBenchMonsters,
                                      .itemKinds = kIsekaiBenchItems, .wornWeapon = 6, .wornShield = 50};

// The class with the base's item hook.
class IsekaiWithoutItemHook : public hacks::VeyraHackIsekai {
public:
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
    }
};

template <typename Hack>
void BM_IsekaiItemsFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(
        bench, kIsekaiFullFloor, [](Hack&) { game::TheGameSnapshot().floorTurns = 1; }, sim::PassWrites::kStaged);
}

template <typename Hack>
void BM_IsekaiItemsSteadyTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kIsekaiFullFloor, [](Hack&) {});
}

BENCHMARK_TEMPLATE(BM_IsekaiItemsFloorStart, hacks::VeyraHackIsekai)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiItemsFloorStart, IsekaiWithoutItemHook)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiItemsSteadyTick, hacks::VeyraHackIsekai)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiItemsSteadyTick, IsekaiWithoutItemHook)->Unit(benchmark::kMicrosecond);

}  // namespace
