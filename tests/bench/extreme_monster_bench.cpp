// The Extreme hacks' monster hook on a deep floor of 60 monsters on a new
// turn: its share of the first tick (every monster treated, ten of them
// converted) and of the next (every monster marked, the deep-floor counters
// running).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "hack/hack_context.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "object_pass_timing.h"

using namespace game;

namespace {

// Times the ObjConvertMonster hook by itself, called directly on buffered copies of the object
// records instead of through a whole tick. FillDeepFloor builds the monsters in records 20 to 79,
// a BufferedFloor copies them out, and MonsterHooksOver walks that same range, so both loops
// depend on these two constants. The two benchmarks differ in the state the timed walk meets:
// records put back as built, or records an earlier walk has already treated.
constexpr std::uint32_t kFirstMonster = 20;
constexpr std::uint32_t kMonsterCount = 60;
constexpr std::uint16_t kDeepFloor = 91;
// Kinds the rules name, and plain ones.
constexpr std::uint32_t kMonsterIds[] = {378, 379, 380, 381, 382, 383, 384, 385, 386, 387, 173, 189,
                                         218, 246, 282, 300, 150, 200, 220, 260, 20,  40,  60,  90};

void FillDeepFloor(sim::Game& game) {
    game.EnterDungeon(23, kDeepFloor);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 0; k < kMonsterCount; ++k) {
        // The 24 ids repeat over the 60 monsters: k = 24 takes 378 again, so the first 12 ids are
        // laid three times and the other 12 twice. The lookup is dereferenced unchecked, so an id
        // added to the list must have an index entry.
        const MonsterIndexEntry entry = *MonsterIndexEntryOf(kMonsterIds[k % std::size(kMonsterIds)]);
        game.Monster(kFirstMonster + k, entry.family)
            .Level(entry.level)
            .Hp(20)
            .At(static_cast<std::uint8_t>(1 + k), 3)
            .WithExtRecord()
            .Set(CharaRecord::kMaxHp, 20)
            .Set(CharaRecord::kStatusCounters[1], 5)
            .Set(CharaRecord::kStatusCounters[19], 7)
            .Set(CharaRecord::kSpeciesAtCreation, entry.family)
            .Set(CharaRecord::kLevelAtCreation, entry.level);
    }
}

// Returns the union of the hooks' write-back masks, which gives the callers one value to keep
// alive; the mask is not applied to the game here.
WriteBackMask MonsterHooksOver(sim::BufferedFloor& floor, hack::VeyraHack& hack) {
    WriteBackMask all = 0;
    for (std::uint32_t k = kFirstMonster; k < kFirstMonster + kMonsterCount; ++k) {
        const ObjView obj(floor.records[k]);
        if (IsMonsterPlaced(obj)) all |= hack.ObjConvertMonster(obj, ObjExtView(floor.exts[k]), floor.addresses[k]);
    }
    return all;
}

template <typename Hack>
void BM_ExtremeMonsterHookFirstTick(benchmark::State& bench) {
    sim::OnBenchFloor(FillDeepFloor, [&](sim::Game& game) {
        hack::TheHackContext().floor = kDeepFloor;
        // One less than the 11 that FillDeepFloor puts in the floor's turn counter, which makes
        // the turn a new one. The loop below leaves both numbers alone.
        hack::TheHackContext().turn = 10;
        Hack hack;
        const sim::BufferedFloor built(game);
        sim::BufferedFloor floor(game);
        for (auto _ : bench) {
            bench.PauseTiming();
            // The hook edits the buffered records in place, so without this copy only the first
            // iteration would meet untreated monsters. The timer is paused to keep the copy out of
            // the result.
            floor.records = built.records;
            bench.ResumeTiming();
            benchmark::DoNotOptimize(MonsterHooksOver(floor, hack));
        }
    });
}

template <typename Hack>
void BM_ExtremeMonsterHookNextTick(benchmark::State& bench) {
    sim::OnBenchFloor(FillDeepFloor, [&](sim::Game& game) {
        hack::TheHackContext().floor = kDeepFloor;
        hack::TheHackContext().turn = 10;
        Hack hack;
        sim::BufferedFloor floor(game);
        // This untimed walk takes the first-tick work, so the loop starts on monsters already
        // treated.
        MonsterHooksOver(floor, hack);
        for (auto _ : bench) benchmark::DoNotOptimize(MonsterHooksOver(floor, hack));
    });
}

// A reported time covers one walk over the 60 monsters: 30 microseconds would mean 0.5 per
// monster.
BENCHMARK_TEMPLATE(BM_ExtremeMonsterHookFirstTick, hacks::VeyraHackMonsterPlusExtreme)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ExtremeMonsterHookFirstTick, hacks::VeyraHackMonsterPlusExtreme2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ExtremeMonsterHookFirstTick, hacks::VeyraHackMonsterPlusExtremeInsane)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ExtremeMonsterHookNextTick, hacks::VeyraHackMonsterPlusExtreme)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ExtremeMonsterHookNextTick, hacks::VeyraHackMonsterPlusExtreme2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ExtremeMonsterHookNextTick, hacks::VeyraHackMonsterPlusExtremeInsane)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
