// MonsterPlusVeryHard, MonsterPlusVeryHard2 and MonsterPlusInferno2 on a
// full floor: 60 monsters and 200 items, all new (and 30 traps for
// MonsterPlusInferno2, whose floor start is timed too).
// The per-object pass of the first tick (everything treated) and of the
// next (everything marked and stamped), and the hack's share alone over
// buffered records for both. Two floors: items of kinds the item rule
// replaces or draws for (most become other kinds), and a mixed floor on
// which one item in five is replaced; MonsterPlusVeryHard2 on a floor of
// the kinds its rules change, kind 569 among them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "game/memory/obj_table_view.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/hack_context.h"
#include "hacks/monster/monsterplus/monster_plus_inferno2.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard2.h"
#include "object_pass_timing.h"

using namespace game;

namespace {

constexpr std::uint32_t kFirstMonster = 20;
constexpr std::uint32_t kMonsterCount = 60;
constexpr std::uint32_t kFirstItem = kFirstMonster + kMonsterCount;
constexpr std::uint32_t kItemCount = 200;
// Kinds the item rule changes, draws for, or leaves.
constexpr std::uint16_t kRuleKinds[] = {1, 2, 18, 45, 50, 73, 87, 200, 215, 201, 394, 390, 360, 387, 160};
// Four kinds left alone for each one replaced.
constexpr std::uint16_t kMixedKinds[] = {18, 4, 60, 100, 160, 50, 130, 146, 360, 387};
// Kinds MonsterPlusVeryHard2's item rule changes, draws for, converts or leaves.
constexpr std::uint16_t kVeryHard2Kinds[] = {1, 2, 6, 28, 46, 54, 151, 200, 215, 569, 390, 360, 387, 160, 4};

using hacks::VeyraHackMonsterPlusInferno2;
using hacks::VeyraHackMonsterPlusVeryHard;
using hacks::VeyraHackMonsterPlusVeryHard2;

// MonsterPlusInferno2: weapons and shields of the fixed table, seal 32,
// pots, scrolls, kind 109 and gitan; traps shown or hidden by floor.
constexpr std::uint16_t kInfernoKinds[] = {1, 2, 5, 12, 19, 57, 76, 66, 109, 566, 389, 392, 359, 190, 214, 147, 160};
constexpr std::uint16_t kInfernoTrapKinds[] = {5, 7, 18, 28, 29, 31, 38, 39, 6, 16};
constexpr std::uint32_t kFirstTrap = kFirstMonster + kMonsterCount + 200;
constexpr std::uint32_t kTrapCount = 30;

template <const auto& kItemKinds>
void FillFloor(sim::Game& game) {
    game.EnterDungeon(15, 5);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 0; k < kMonsterCount; ++k) {
        const auto species = static_cast<std::uint16_t>(73 + k);
        const auto level = static_cast<std::uint16_t>(1 + k % 3);
        game.Monster(kFirstMonster + k, species)
            .Level(level)
            .Hp(20)
            .At(static_cast<std::uint8_t>(1 + k), 3)
            .WithExtRecord()
            .Set(CharaRecord::kMaxHp, 20)
            .Set(CharaRecord::kSpeciesAtCreation, species)
            .Set(CharaRecord::kLevelAtCreation, level);
    }
    for (std::uint32_t k = 0; k < kItemCount; ++k) {
        game.Item(kFirstItem + k)
            .Kind(kItemKinds[k % std::size(kItemKinds)])
            .PlaceState(ItemRecord::kPlaceState16)
            .At(static_cast<std::uint8_t>(1 + k % 60), static_cast<std::uint8_t>(5 + k / 60))
            .WithExtRecord();
    }
}

void FillInfernoFloor(sim::Game& game) {
    FillFloor<kInfernoKinds>(game);
    for (std::uint32_t k = 0; k < kItemCount; k += 3) {
        game.Item(kFirstItem + k).Seals({7, 32});
    }
    for (std::uint32_t k = 0; k < kTrapCount; ++k) {
        game.Trap(kFirstTrap + k, kInfernoTrapKinds[k % std::size(kInfernoTrapKinds)])
            .At(static_cast<std::uint8_t>(1 + k), 20)
            .WithExtRecord();
    }
}

// Runs `body` with the floor built, the hack selected, the driver past its start.
template <typename Hack, void (*Fill)(sim::Game&), typename Body>
void OnHackFloor(Body body) {
    sim::OnBenchFloor(Fill, [&](sim::Game& game) {
        hack::TheHackContext().floor = 5;
        hack::TheHackContext().turn = 11;
        Hack hack;
        hack.Init();
        body(game, hack);
    });
}

// The hack's own hooks over every buffered record of their kind (under the
// pass's view of the table).
WriteBackMask HooksOver(sim::BufferedFloor& floor, hack::VeyraHack& hack) {
    WriteBackMask all = 0;
    for (std::uint32_t k = 0; k < ObjTable::kRecordCount; ++k) {
        const ObjView obj(floor.records[k]);
        const ObjExtView ext(floor.exts[k]);
        if (IsItemObject(obj)) {
            all |= hack.ObjConvertItem(obj, ext, floor.addresses[k]);
        } else if (IsActiveTrap(obj)) {
            all |= hack.ObjConvertTrap(obj, ext, floor.addresses[k]);
        } else if (IsHeroRecord(obj)) {
            all |= hack.ObjConvertVeyra(obj, ext, floor.addresses[k]);
        } else if (IsMonsterPlaced(obj)) {
            all |= hack.ObjConvertMonster(obj, ext, floor.addresses[k]);
        }
    }
    return all;
}

#define VEYRA_MONSTERPLUS_FLOORS(BM)                                                              \
    BENCHMARK_TEMPLATE(BM, VeyraHackMonsterPlusVeryHard, FillFloor<kRuleKinds>)->Unit(benchmark::kMicrosecond);   \
    BENCHMARK_TEMPLATE(BM, VeyraHackMonsterPlusVeryHard, FillFloor<kMixedKinds>)->Unit(benchmark::kMicrosecond);  \
    BENCHMARK_TEMPLATE(BM, VeyraHackMonsterPlusVeryHard2, FillFloor<kVeryHard2Kinds>)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_TEMPLATE(BM, VeyraHackMonsterPlusInferno2, FillInfernoFloor)->Unit(benchmark::kMicrosecond)

// The first tick: the game's records as built, restored before each pass.
template <typename Hack, void (*Fill)(sim::Game&)>
void BM_PassFirstTick(benchmark::State& bench) {
    OnHackFloor<Hack, Fill>([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeFirstObjectPass(bench, game, hack); });
}
VEYRA_MONSTERPLUS_FLOORS(BM_PassFirstTick);

template <typename Hack, void (*Fill)(sim::Game&)>
void BM_PassNextTick(benchmark::State& bench) {
    OnHackFloor<Hack, Fill>([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeObjectPass(bench, game, hack); });
}
VEYRA_MONSTERPLUS_FLOORS(BM_PassNextTick);

// The hack's own share of the first tick: every record new.
template <typename Hack, void (*Fill)(sim::Game&)>
void BM_HooksFirstTick(benchmark::State& bench) {
    OnHackFloor<Hack, Fill>([&](sim::Game& game, hack::VeyraHack& hack) {
        const sim::BufferedFloor built(game);
        sim::BufferedFloor floor(game);
        const ObjTableView view;
        for (auto _ : bench) {
            bench.PauseTiming();
            floor.records = built.records;
            bench.ResumeTiming();
            benchmark::DoNotOptimize(HooksOver(floor, hack));
        }
    });
}
VEYRA_MONSTERPLUS_FLOORS(BM_HooksFirstTick);

// The hack's own share of the next tick: everything marked and stamped.
template <typename Hack, void (*Fill)(sim::Game&)>
void BM_HooksNextTick(benchmark::State& bench) {
    OnHackFloor<Hack, Fill>([&](sim::Game& game, hack::VeyraHack& hack) {
        hack.UpdateObjects();
        sim::BufferedFloor floor(game);
        const ObjTableView view;
        for (auto _ : bench) benchmark::DoNotOptimize(HooksOver(floor, hack));
    });
}
VEYRA_MONSTERPLUS_FLOORS(BM_HooksNextTick);

// MonsterPlusInferno2's floor-start series: definitions, patches, Cds1 hooks
// and pop write-outs.
void BM_Inferno2FloorStart(benchmark::State& bench) {
    OnHackFloor<VeyraHackMonsterPlusInferno2, FillInfernoFloor>([&](sim::Game& game, hack::VeyraHack& hack) {
        for (auto _ : bench) {
            hack.Start();
            game.ClearWriteLog();
        }
    });
}
BENCHMARK(BM_Inferno2FloorStart)->Unit(benchmark::kMicrosecond);

}  // namespace
