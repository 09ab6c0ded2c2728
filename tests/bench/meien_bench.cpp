// Meien1/10 on a full floor 250 of the 9,999-floor dungeon: 60 monsters, 200
// items of the kinds its item rules change, and 40 traps among which a shown
// signal trap; MeienX10 on a full floor 500 on its fourth lap. Ticks at each
// new turn after the floor start, each the whole frozen tick (the view, the
// snapshot and the driver's step) with its game reads and writes; against
// the base hack on the same floor for the hacks' own share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/floor/meien1_10.h"
#include "hacks/floor/meien_x10.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kMeienBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kMeienBenchItems[] = {3, 17, 29, 75, 84, 90, 109, 132, 149, 191, 215, 226, 390, 397, 567, 628};

// Traps on records 460 to 499, the first a shown signal trap of kind 34.
constexpr std::uint32_t kMeienBenchFirstTrap = 460;
constexpr std::uint32_t kMeienBenchTraps = 40;
constexpr std::uint16_t kMeienBenchTrapKinds[] = {34, 5, 20, 28, 16, 36, 25};

void LayMeienTraps(sim::Game& game) {
    for (std::uint32_t k = 0; k < kMeienBenchTraps; ++k) {
        const std::uint16_t kind = kMeienBenchTrapKinds[k % std::size(kMeienBenchTrapKinds)];
        game.Trap(kMeienBenchFirstTrap + k, kind)
            .At(static_cast<std::uint8_t>(1 + k), 20)
            .WithExtRecord()
            .Set(game::ObjRecord::kState, k == 0 ? game::TrapRecord::kStateShown : 0);
    }
}

// Lap 3 in the technique-flag block.
void LayMeienX10Lap(sim::Game& game) {
    game.Mem().SetBytes(game::kHigiFlags.address, std::array<std::uint8_t, 4>{3, 0, 0, 0});
}

constexpr sim::FullFloor kMeienBenchFloor{.type = 23, .floor = 250, .monsterIds = kMeienBenchMonsters,
                                          .itemKinds = kMeienBenchItems, .wornWeapon = 37, .wornShield = 49,
                                          .layMore = LayMeienTraps};
constexpr sim::FullFloor kMeienX10BenchFloor{.type = 23, .floor = 500, .monsterIds = kMeienBenchMonsters,
                                             .itemKinds = kMeienBenchItems, .wornWeapon = 37, .wornShield = 49,
                                             .layMore = LayMeienX10Lap};

template <typename Hack>
void BM_MeienTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMeienBenchFloor, MarkedFloorRun::kNewTurns);
}
template <typename Hack>
void BM_MeienX10Tick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMeienX10BenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_MeienTick, hacks::VeyraHackMeien1_10)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienX10Tick, hacks::VeyraHackMeienX10)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienX10Tick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
