// BeHappy!! and BlankAndTranscription on a full floor 30 of a type-15
// dungeon: 60 monsters of families 95 to 115 (ケンゴウ, ノロージョ and the
// イノシシ among them) and 200 items, with 40 loose weapons of seals 70 and
// 87. The steady tick (everything stamped and marked, the same turn) and
// the new-item tick (every item changed again, on a new turn), each the
// whole frozen tick with its game reads and writes, against the base hack
// on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/item/be_happy.h"
#include "hacks/item/blank_and_transcription.h"
#include "support/sim_game_builder.h"

namespace {

using BeHappy = hacks::VeyraHackBeHappy;
using Blank = hacks::VeyraHackBlankAndTranscription;
using game::ItemRecord;

constexpr auto kBeHappyBenchMonsters = sim::MonsterIdsOfFamilies(95, 115);
constexpr std::uint16_t kBeHappyBenchItems[] = {2,   46,  50,  65,  86,  88,  129, 146, 160, 193,
                                                202, 215, 225, 351, 390, 401, 566};
constexpr std::uint16_t kBeHappyBenchSealedWeapons[] = {2, 3, 5};
constexpr std::uint8_t kBeHappyBenchSeals[] = {70, 87, 70, 87, 87};
// The kind every item was before it changed.
constexpr std::uint16_t kBeHappyBenchFormerKind = 161;

// Every item of the floor back to its kind and changed from another.
void RenewBeHappyItems(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(item + ItemRecord::kKind, kBeHappyBenchItems[k % std::size(kBeHappyBenchItems)]);
        game.Mem().Set(item + ItemRecord::kKindStamp, 0);
        game.Mem().Set(item + ItemRecord::kKindStampCopy, kBeHappyBenchFormerKind);
    }
}

constexpr sim::FullFloor kBeHappyBenchFloor{.type = 15, .floor = 30,
                                            .monsterIds = kBeHappyBenchMonsters,
                                            .itemKinds = kBeHappyBenchItems,
                                            .wornWeapon = 37, .wornShield = 49,
                                            .sealedWeaponKinds = kBeHappyBenchSealedWeapons,
                                            .weaponSeals = kBeHappyBenchSeals,
                                            .layMore = RenewBeHappyItems};

template <typename Hack>
void BM_BeHappySteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kBeHappyBenchFloor, sim::MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_BeHappyNewItemTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kBeHappyBenchFloor, sim::MarkedFloorRun::kNewTurns, RenewBeHappyItems);
}

BENCHMARK_TEMPLATE(BM_BeHappySteadyTick, BeHappy)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BeHappySteadyTick, Blank)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BeHappySteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BeHappyNewItemTick, BeHappy)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BeHappyNewItemTick, Blank)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BeHappyNewItemTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
