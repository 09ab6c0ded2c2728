// Hatred's new-turn tick through the driver on a full floor of a type-16
// dungeon (60 monsters, 200 items): about 450 statuses recomputed and
// written, the three special-attack patches, the hero and item hooks. With
// every family's hatred changed between the turns (every status and patch
// value differs from the turn before) and with it kept (nothing left to
// write); then a tick of the same turn, and the floor start (the window's
// text among it). Against the base hack for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/hatred.h"
#include "tick_timing.h"

namespace {

using Hatred = hacks::VeyraHackHatred;

// Enemies of families 74 to 132, those of 91, 94 and 95 among them.
constexpr std::uint32_t kMonsterIds[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246, 260, 282, 300, 328};
// Scrolls, weapons, shields, grass, staffs, bracelets.
constexpr std::uint16_t kItemKinds[] = {191, 206, 228, 2, 45, 150, 360, 100};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 40, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

constexpr std::uint32_t kSlotTable = 0xCA4BC0;
constexpr std::uint32_t kSlotTableSize = 640;
constexpr std::uint32_t kSlotSize = 10;

// Every slot's hatred at `value`.
void SetEveryHatred(sim::Game& game, std::uint8_t value) {
    std::vector<std::uint8_t> slots = game.Mem().Bytes(kSlotTable, kSlotTableSize);
    for (std::uint32_t at = 0; at < kSlotTableSize; at += kSlotSize) slots[at] = value;
    game.Mem().SetBytes(kSlotTable, slots);
}

// The hack as the menu selects it, its floor started with every hatred at 20.
template <typename Hack>
void StartedFloor(sim::Game& game, std::optional<Hack>& hack) {
    sim::SelectAsMenu(hack);
    SetEveryHatred(game, 20);
    sim::RunTick(*hack);
}

enum class Hatreds : std::uint8_t { kChangedEachTurn, kKept };

template <typename Hack, Hatreds hatreds>
void BM_HatredNewTurnTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        StartedFloor(game, hack);
        std::uint16_t turns = 11;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        sim::TimeTicks(bench, game, *hack, [&] {
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
            if (hatreds == Hatreds::kChangedEachTurn) SetEveryHatred(game, turns % 2 == 0 ? 10 : 40);
        });
    });
}

template <typename Hack>
void BM_HatredSameTurnTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        StartedFloor(game, hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 12);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [] {});
    });
}

template <typename Hack>
void BM_HatredFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kFloor.type, kFloor.floor, sim::FloorStartRun::kFirst);
}

BENCHMARK_TEMPLATE(BM_HatredNewTurnTick, Hatred, Hatreds::kChangedEachTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HatredNewTurnTick, Hatred, Hatreds::kKept)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HatredNewTurnTick, hack::VeyraHack, Hatreds::kKept)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HatredSameTurnTick, Hatred)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HatredSameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HatredFloorStartTick, Hatred)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HatredFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
