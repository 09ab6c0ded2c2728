// GoQuickChaos+ on a full floor 20 of a type-27 dungeon: 60 chaos monsters
// (ゲオドロ, エンジェルウッホ and やだん families, already marked, so that
// stage 3 changes their routines on every tick) and 200 items among which
// the two capped bracelets. The whole frozen tick with its game reads and
// writes, against the base hack on the same floor for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "hacks/limit/go_quick_chaos.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kGoQuickBenchMonsters = sim::MonsterIdsOfFamilies(102, 112);
constexpr std::uint16_t kGoQuickBenchItems[] = {3, 50, 99, 103, 146, 157, 191, 220, 351, 390};
constexpr std::uint16_t kGoQuickBenchChaosFamilies[] = {102, 111, 112};
constexpr std::uint16_t kGoQuickBenchLevel = 3;

// Every monster a chaos monster of level 3, marked with its level.
void MarkGoQuickBenchMonsters(sim::Game& game) {
    using game::CharaRecord;
    for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstMonster + k);
        const std::uint16_t family = kGoQuickBenchChaosFamilies[k % std::size(kGoQuickBenchChaosFamilies)];
        game.Mem().Set(record + CharaRecord::kSpecies, family);
        game.Mem().Set(record + CharaRecord::kSpeciesAtCreation, family);
        game.Mem().Set(record + CharaRecord::kLevel, kGoQuickBenchLevel);
        game.Mem().Set(record + CharaRecord::kLevelAtCreation, kGoQuickBenchLevel);
        game.Mem().Set(record + CharaRecord::kTierByte498, kGoQuickBenchLevel);
    }
}

constexpr sim::FullFloor kGoQuickBenchFloor{.type = 27, .floor = 20, .monsterIds = kGoQuickBenchMonsters,
                                            .itemKinds = kGoQuickBenchItems, .wornWeapon = 37, .wornShield = 49,
                                            .layMore = MarkGoQuickBenchMonsters};

template <typename Hack, MarkedFloorRun run>
void BM_GoQuickChaosTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kGoQuickBenchFloor, run);
}

BENCHMARK_TEMPLATE(BM_GoQuickChaosTick, hacks::VeyraHackGoQuickChaos, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GoQuickChaosTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GoQuickChaosTick, hacks::VeyraHackGoQuickChaos, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GoQuickChaosTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
