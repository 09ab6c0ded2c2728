// YokeinaOsewaHard on a full floor 95 of a type-16 dungeon: 60 monsters, 200 items, and 20 inventory rows of full
// pots that hold the 200 items, so that the weight rule reads 220 carried records. Ticks of new turns after the
// floor start, each the whole frozen tick (the view, the snapshot and the driver's step) with its game reads and
// writes; against the class without the weight rule and the base hack on the same floor for the rule's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/state/yokeina_osewa_hard.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Hard = hacks::VeyraHackYokeinaOsewaHard;

constexpr auto kCapacityBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kCapacityBenchItems[] = {3, 29, 50, 81, 103, 130, 215, 355, 404, 607, 192, 47};
constexpr std::uint32_t kCapacityBenchRows = 20;
constexpr std::uint32_t kCapacityBenchFirstPot = 300;
constexpr std::uint32_t kCapacityBenchPotSize = 10;
constexpr std::uint16_t kCapacityBenchPot = 388;

void LayCapacityInventory(sim::Game& game) {
    const auto content = [&](std::uint32_t row, std::uint32_t k) {
        return game.Record(sim::FullFloor::kFirstItem + row * kCapacityBenchPotSize + k);
    };
    for (std::uint32_t row = 0; row < kCapacityBenchRows; ++row) {
        game.Item(kCapacityBenchFirstPot + row)
            .Kind(kCapacityBenchPot)
            .Number(0)
            .Contents({content(row, 0), content(row, 1), content(row, 2), content(row, 3), content(row, 4),
                       content(row, 5), content(row, 6), content(row, 7), content(row, 8), content(row, 9)})
            .InInventory(row);
    }
}

constexpr sim::FullFloor kCapacityBenchFullFloor{.type = 16, .floor = 95, .monsterIds = kCapacityBenchMonsters,
                                                 .itemKinds = kCapacityBenchItems, .wornWeapon = 37,
                                                 .wornShield = 49, .layMore = LayCapacityInventory};

// The class with the base's hero hook.
template <typename Hack>
class CapacityWithoutWeight : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    Mask ObjConvertVeyra(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertVeyra(obj, ext, objAddress);
    }
};

template <typename Hack>
void BM_CapacityNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kCapacityBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_CapacityNewTurnTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CapacityNewTurnTick, CapacityWithoutWeight<Hard>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CapacityNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
