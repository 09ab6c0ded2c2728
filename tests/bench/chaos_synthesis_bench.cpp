// ChaosSynthesis on a full floor 20 of a type-16 dungeon: 60 monsters, ten of
// them Perikans holding five items each, 200 items, and five synthesis pots
// of ten contents; no held item or content meets a row or a rule, so every
// row and every rule is tried at each place. The hack is the context's
// current one, as the menu leaves it, so that the pass's synthesis runs.
// Ticks of the same turn and of new turns after the floor start, each the
// whole frozen tick (the view, the snapshot and the driver's step) with its
// game reads and writes, against the base hack on the same floor for the
// hack's own share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/synthesis/chaos_synthesis.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;

using Chaos = hacks::VeyraHackChaosSynthesis;

constexpr auto kChaosBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kChaosBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};

// A weapon, then kinds that neither a row nor a rule takes after the one before.
constexpr std::array<std::uint16_t, 5> kChaosBenchHeld{2, 190, 146, 352, 155};
constexpr std::uint32_t kChaosBenchPerikans = 10;
constexpr std::uint32_t kChaosBenchFirstHeld = 440;
constexpr std::uint32_t kChaosBenchPots = 5;
constexpr std::uint32_t kChaosBenchFirstPot = 340;
constexpr std::uint32_t kChaosBenchFirstContent = 350;
constexpr std::uint32_t kChaosBenchPotSize = 10;
constexpr std::uint16_t kChaosBenchPerikan = 123;
constexpr std::uint16_t kChaosBenchPerikanLevels = 4;

void LayChaosPerikansAndPots(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < kChaosBenchPerikans; ++k) {
        std::array<game::GameAddress, kChaosBenchHeld.size()> held{};
        for (std::uint32_t slot = 0; slot < held.size(); ++slot) {
            const std::uint32_t index = kChaosBenchFirstHeld + k * held.size() + slot;
            held[slot] = game.Item(index).Kind(kChaosBenchHeld[slot]).Set(ItemRecord::kSealCapacity, 8).Address();
        }
        const auto level = static_cast<std::uint16_t>(1 + k % kChaosBenchPerikanLevels);
        game.Monster(sim::FullFloor::kFirstMonster + k, kChaosBenchPerikan).Level(level).Holding(held);
    }
    for (std::uint32_t p = 0; p < kChaosBenchPots; ++p) {
        const std::uint32_t first = kChaosBenchFirstContent + p * kChaosBenchPotSize;
        for (std::uint32_t k = 0; k < kChaosBenchPotSize; ++k) {
            game.Item(first + k).Kind(kChaosBenchHeld[k % kChaosBenchHeld.size()]).Set(ItemRecord::kSealCapacity, 8);
        }
        const auto at = [&](std::uint32_t k) { return game.Record(first + k); };
        game.Item(kChaosBenchFirstPot + p)
            .Kind(game::ItemKind::kSynthesisPot)
            .At(static_cast<std::uint8_t>(1 + p), 14)
            .PlaceState(ItemRecord::kPlaceState16)
            .WithExtRecord()
            .Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
}

constexpr sim::FullFloor kChaosBenchFullFloor{.type = 16, .floor = 20,
                                              .monsterIds = kChaosBenchMonsters,
                                              .itemKinds = kChaosBenchItems,
                                              .wornWeapon = 37, .wornShield = 49,
                                              .layMore = LayChaosPerikansAndPots};

// The floor started by the current hack and its monsters marked by a first
// new turn; then ticks of that turn, or a tick at each new turn.
template <typename Hack, MarkedFloorRun run>
void BM_ChaosSynthesisTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicksAsCurrent<Hack>(bench, kChaosBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_ChaosSynthesisTick, Chaos, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaosSynthesisTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaosSynthesisTick, Chaos, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaosSynthesisTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
