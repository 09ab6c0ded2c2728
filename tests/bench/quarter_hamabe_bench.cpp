// QHFrightNight with every share of its rules, at night on floor 95 of a
// type-16 dungeon on a full floor (60 monsters, ten of them 282s, 200 items,
// 40 sealed weapons): the first floor-start tick after the menu selects it
// (the Cds1 hooks, the status store, the pop fillers, the merges and the
// write-outs), the floor start's item, map and attack hooks alone, a tick on
// each new turn after it and a tick of the same turn, against the base hack
// for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;
// Its custom items, statuses and turn hooks alone: the object rules' share is the difference.
using WithoutObjectRules = sim::WithoutObjectRules<FrightNight>;

// Enemies of the deep floors, 282 twice: ten of the 60.
constexpr std::uint32_t kMonsterIds[] = {169, 177, 189, 209, 216, 282, 230, 246, 297, 300, 328, 282};
// Weapons, shields, bracelets, grass, scrolls, staffs, pots.
constexpr std::uint16_t kItemKinds[] = {2, 17, 45, 73, 100, 150, 191, 227, 360, 389};
constexpr std::uint16_t kSealedWeaponKinds[] = {4, 9, 20, 21};
constexpr std::uint8_t kWeaponSeals[] = {5, 26, 7, 45};
constexpr sim::FullFloor kFloor{.type = 16,
                                .floor = 95,
                                .monsterIds = kMonsterIds,
                                .itemKinds = kItemKinds,
                                .wornWeapon = 6,
                                .wornShield = 50,
                                .sealedWeaponKinds = kSealedWeaponKinds,
                                .weaponSeals = kWeaponSeals};
// Total turns at night in type 16 (T mod 1000 at least 501).
constexpr std::uint32_t kNightTotalTurns = 1600;
// New turns before the timed ones: the night cycle reaches its night phase.
constexpr std::uint16_t kWarmUpTurns = 4;

// The full floor at night.
template <typename Body>
void OnNightFloor(Body body) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, kNightTotalTurns);
        body(game);
    });
}

template <typename Hack>
void BM_QuarterHamabeFullFloorStartTick(benchmark::State& bench) {
    OnNightFloor([&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
    });
}

// The floor start's item, map and attack hooks, staged inside the tick's view.
void BM_QuarterHamabeFloorStartHooks(benchmark::State& bench) {
    OnNightFloor([&](sim::Game& game) {
        std::optional<FrightNight> hack;
        sim::SelectAsMenu(hack);
        sim::TimeStagedFloorStartHooks(bench, game, [&] {
            hack->Cds1Item();
            hack->Cds1Map();
            hack->Cds1MonsterAttack();
        });
    });
}

// The floor started and its night reached, then a tick at each new turn,
// or ticks of one turn.
enum class QuarterHamabeTicks : std::uint8_t { kNewTurn, kSameTurn };
template <typename Hack, QuarterHamabeTicks ticks>
void BM_QuarterHamabeFullFloorTick(benchmark::State& bench) {
    OnNightFloor([&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 1;
        for (std::uint16_t k = 0; k < kWarmUpTurns; ++k) {
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
            sim::RunTick(*hack);
        }
        if (ticks == QuarterHamabeTicks::kSameTurn) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

constexpr auto kNewTurn = QuarterHamabeTicks::kNewTurn;
constexpr auto kSameTurn = QuarterHamabeTicks::kSameTurn;

BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorStartTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuarterHamabeFloorStartHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorTick, FrightNight, kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorTick, WithoutObjectRules, kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorTick, hack::VeyraHack, kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorTick, FrightNight, kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorTick, WithoutObjectRules, kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorTick, hack::VeyraHack, kSameTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
