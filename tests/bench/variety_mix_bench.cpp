// VarietyMix on a full floor 20 of a type-15 dungeon: 60 monsters, ten of
// them changed Perikans holding five items each, 200 items, and five
// synthesis pots of ten contents; no held item or content matches a row, so
// every row is tried for each. Ticks of the same turn after the floor start,
// each the whole frozen tick (the view, the snapshot and the driver's step)
// with its game reads and writes, against the class with the base's object
// hooks and the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/synthesis/variety_mix.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using VarietyMix = hacks::VeyraHackVarietyMix;

constexpr auto kVarietyBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kVarietyBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};

// Bases followed by kinds that are no material of a row.
constexpr std::array<std::uint16_t, 5> kVarietyBenchHeld{2, 157, 47, 190, 352};
constexpr std::uint32_t kVarietyBenchPerikans = 10;
constexpr std::uint32_t kVarietyBenchFirstHeld = 440;
constexpr std::uint32_t kVarietyBenchPots = 5;
constexpr std::uint32_t kVarietyBenchFirstPot = 340;
constexpr std::uint32_t kVarietyBenchFirstContent = 350;
constexpr std::uint32_t kVarietyBenchPotSize = 10;

void LayVarietyPerikansAndPots(sim::Game& game) {
    using game::CharaRecord;
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < kVarietyBenchPerikans; ++k) {
        std::array<game::GameAddress, kVarietyBenchHeld.size()> held{};
        for (std::uint32_t slot = 0; slot < held.size(); ++slot) {
            const std::uint32_t index = kVarietyBenchFirstHeld + k * held.size() + slot;
            held[slot] = game.Item(index).Kind(kVarietyBenchHeld[slot]).Set(ItemRecord::kSealCapacity, 8).Address();
        }
        // Made at another level: changed since.
        const std::uint32_t record = sim::FullFloor::kFirstMonster + k;
        game.Monster(record, 123).Level(static_cast<std::uint16_t>(1 + k % 4)).Holding(held);
        game.Mem().Set(game.Record(record) + CharaRecord::kSpeciesAtCreation, 123);
        game.Mem().Set(game.Record(record) + CharaRecord::kLevelAtCreation, 5);
    }
    for (std::uint32_t p = 0; p < kVarietyBenchPots; ++p) {
        const std::uint32_t first = kVarietyBenchFirstContent + p * kVarietyBenchPotSize;
        for (std::uint32_t k = 0; k < kVarietyBenchPotSize; ++k) {
            game.Item(first + k).Kind(kVarietyBenchHeld[k % kVarietyBenchHeld.size()]);
        }
        const auto at = [&](std::uint32_t k) { return game.Record(first + k); };
        game.Item(kVarietyBenchFirstPot + p)
            .Kind(game::ItemKind::kSynthesisPot)
            .At(static_cast<std::uint8_t>(1 + p), 14)
            .PlaceState(ItemRecord::kPlaceState16)
            .WithExtRecord()
            .Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
}

constexpr sim::FullFloor kVarietyBenchFullFloor{.type = 15, .floor = 20,
                                                .monsterIds = kVarietyBenchMonsters,
                                                .itemKinds = kVarietyBenchItems,
                                                .wornWeapon = 37, .wornShield = 49,
                                                .layMore = LayVarietyPerikansAndPots};

template <typename Hack>
void BM_VarietyMixTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicksAsCurrent<Hack>(bench, kVarietyBenchFullFloor, MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_VarietyMixTick, VarietyMix)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VarietyMixTick, sim::WithoutObjectRules<VarietyMix>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VarietyMixTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
