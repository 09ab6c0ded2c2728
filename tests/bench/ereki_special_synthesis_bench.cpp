// ErekiSpecialSynthesis on a full floor 20 of a type-15 dungeon: 60 monsters,
// ten of them Perikans each holding an Ereki box and four items that no
// recipe takes, and 200 items, so every recipe is tried at each box. The
// hack is the context's current one, as the menu leaves it, so that the
// pass's synthesis runs. Ticks of the same turn and of new turns after the
// floor start, each the whole frozen tick with its game reads and writes,
// against the base hack on the same floor for the hack's own share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/ereki/ereki_special_synthesis.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;

using Special = hacks::VeyraHackErekiSpecialSynthesis;

constexpr auto kSpecialBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSpecialBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};

// A box, then kinds that no recipe takes after it.
constexpr std::array<std::uint16_t, 5> kSpecialBenchHeld{419, 191, 146, 190, 155};
constexpr std::uint32_t kSpecialBenchPerikans = 10;
constexpr std::uint32_t kSpecialBenchFirstHeld = 440;
constexpr std::uint16_t kSpecialBenchPerikan = 123;
constexpr std::uint16_t kSpecialBenchPerikanLevels = 4;
// Held, out of reach of the item rules.
constexpr std::uint8_t kSpecialBenchHeldPlace = game::ItemRecord::kPlaceState48;

void LaySpecialBenchPerikans(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < kSpecialBenchPerikans; ++k) {
        std::array<game::GameAddress, kSpecialBenchHeld.size()> held{};
        for (std::uint32_t slot = 0; slot < held.size(); ++slot) {
            const std::uint32_t index = kSpecialBenchFirstHeld + k * held.size() + slot;
            const std::uint16_t kind = kSpecialBenchHeld[slot];
            held[slot] = game.Item(index)
                             .Kind(kind)
                             .PlaceState(kSpecialBenchHeldPlace)
                             .Set(ItemRecord::kSealCapacity, 16)
                             .Set(ItemRecord::kKindStamp, kind)
                             .Set(ItemRecord::kKindStampCopy, kind)
                             .Address();
        }
        const auto level = static_cast<std::uint16_t>(1 + k % kSpecialBenchPerikanLevels);
        game.Monster(sim::FullFloor::kFirstMonster + k, kSpecialBenchPerikan).Level(level).Holding(held);
    }
}

constexpr sim::FullFloor kSpecialBenchFullFloor{.type = 15, .floor = 20,
                                                .monsterIds = kSpecialBenchMonsters,
                                                .itemKinds = kSpecialBenchItems,
                                                .wornWeapon = 37, .wornShield = 49,
                                                .layMore = LaySpecialBenchPerikans};

// The floor started by the current hack and its monsters marked by a first
// new turn; then ticks of that turn, or a tick at each new turn.
template <typename Hack, MarkedFloorRun run>
void BM_ErekiSpecialSynthesisTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicksAsCurrent<Hack>(bench, kSpecialBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_ErekiSpecialSynthesisTick, Special, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiSpecialSynthesisTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiSpecialSynthesisTick, Special, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiSpecialSynthesisTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
