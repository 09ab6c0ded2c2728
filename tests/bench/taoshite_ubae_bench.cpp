// TaoshiteUbae2 on a full floor 60 of a type-16 dungeon: 60 monsters of
// families 73-132 seen for the first time (species rules, HP doubled), 200
// items, and 40 loose weapons and shields sealed for their upgrades. Its
// floor start (the tables, patches, houses and 140 drops) as the first tick
// after the menu selects it, and ticks of new turns after it; each the whole
// frozen tick with its game reads and writes, against the base hack on the
// same floor.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "hacks/item/taoshite_ubae2.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;
using Ubae2 = hacks::VeyraHackTaoshiteUbae2;

constexpr auto kTaoshiteBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kTaoshiteBenchItems[] = {3, 12, 29, 40, 46, 51, 81, 129, 147, 157, 191, 351, 390, 566};
constexpr std::uint16_t kTaoshiteBenchSealed[] = {12, 51};
constexpr std::uint8_t kTaoshiteBenchSeals[] = {40, 40, 40, 40, 56, 56, 56};

constexpr sim::FullFloor kTaoshiteBenchFullFloor{.type = 16, .floor = 60,
                                                 .monsterIds = kTaoshiteBenchMonsters,
                                                 .itemKinds = kTaoshiteBenchItems,
                                                 .wornWeapon = 12, .wornShield = 51,
                                                 .sealedWeaponKinds = kTaoshiteBenchSealed,
                                                 .weaponSeals = kTaoshiteBenchSeals};

template <typename Hack>
void BM_TaoshiteUbae2FloorStart(benchmark::State& bench) {
    sim::OnFullFloor(kTaoshiteBenchFullFloor, [&](sim::Game& game) {
        sim::ForgetMonsters(game);
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
    });
}

// New turns with the monsters as made, or each turn all of them new again
// (every species rule and status load on every tick).
enum class TaoshiteMonsters : std::uint8_t { kAsMade, kNewEachTurn };
template <typename Hack, TaoshiteMonsters monsters>
void BM_TaoshiteUbae2NewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kTaoshiteBenchFullFloor, MarkedFloorRun::kNewTurns,
                                        monsters == TaoshiteMonsters::kNewEachTurn ? sim::ForgetMonsters : nullptr);
}

BENCHMARK_TEMPLATE(BM_TaoshiteUbae2FloorStart, Ubae2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TaoshiteUbae2FloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TaoshiteUbae2NewTurn, Ubae2, TaoshiteMonsters::kAsMade)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TaoshiteUbae2NewTurn, Ubae2, TaoshiteMonsters::kNewEachTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TaoshiteUbae2NewTurn, hack::VeyraHack, TaoshiteMonsters::kAsMade)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
