// ErekiSynthesis on a full floor 20 of dungeon type 15: 60 enemies, 200 new
// items, and ten 怪盗ペリカン each holding a sealed box and three wooden
// arrows. Ticks of the same turn and of new turns after the floor start, each
// the whole frozen tick with its game reads and writes; against the class
// with the base's object hooks and the base hack for ErekiSynthesis's share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/ereki_box.h"
#include "game/records/item_record.h"
#include "hacks/ereki/ereki_synthesis.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using ErekiSynthesis = hacks::VeyraHackErekiSynthesis;

constexpr auto kErekiDropBenchMonsters = sim::MonsterIdsOfFamilies(74, 132);
constexpr std::uint16_t kErekiDropBenchItems[] = {3, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 566};

constexpr std::uint32_t kErekiDropBenchPelicans = 10;
constexpr std::uint32_t kErekiDropBenchHeld = 4;
constexpr std::uint32_t kErekiDropBenchFirstHeld = 340;
constexpr std::uint16_t kErekiDropBenchPelican = 123;
constexpr std::uint16_t kErekiDropBenchBox = 445;
constexpr std::uint16_t kErekiDropBenchArrow = 129;

// The first ten monsters become 怪盗ペリカン holding a box with three seals and three arrows.
void LayErekiDropPelicans(sim::Game& game) {
    using game::CharaRecord;
    using game::ItemRecord;
    for (std::uint32_t p = 0; p < kErekiDropBenchPelicans; ++p) {
        std::array<game::GameAddress, kErekiDropBenchHeld> held{};
        for (std::uint32_t k = 0; k < kErekiDropBenchHeld; ++k) {
            const std::uint32_t index = kErekiDropBenchFirstHeld + p * kErekiDropBenchHeld + k;
            const std::uint16_t kind = k == 0 ? kErekiDropBenchBox : kErekiDropBenchArrow;
            auto item = game.Item(index).Kind(kind).Number(k == 0 ? 0 : 10).Set(ItemRecord::kKindStamp, kind);
            item.Set(ItemRecord::kKindStampCopy, kind);
            if (k == 0) item.Seals({3, 5, 7}).Set(ItemRecord::kSealCapacity, 8);
            held[k] = item.Address();
        }
        const std::uint32_t record = sim::FullFloor::kFirstMonster + p;
        game.Monster(record, kErekiDropBenchPelican).Level(1).Holding(held);
        game.Mem().Set(game.Record(record) + CharaRecord::kSpeciesAtCreation, kErekiDropBenchPelican);
        game.Mem().Set(game.Record(record) + CharaRecord::kLevelAtCreation, 1);
    }
}

constexpr sim::FullFloor kErekiDropBenchFloor{.type = 15, .floor = 20, .monsterIds = kErekiDropBenchMonsters,
                                              .itemKinds = kErekiDropBenchItems, .wornWeapon = 37,
                                              .wornShield = 49, .layMore = LayErekiDropPelicans};

template <typename Hack, MarkedFloorRun run>
void BM_ErekiDropTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicksAsCurrent<Hack>(bench, kErekiDropBenchFloor, run);
}

BENCHMARK_TEMPLATE(BM_ErekiDropTick, ErekiSynthesis, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiDropTick, sim::WithoutObjectRules<ErekiSynthesis>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiDropTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiDropTick, ErekiSynthesis, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiDropTick, sim::WithoutObjectRules<ErekiSynthesis>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
