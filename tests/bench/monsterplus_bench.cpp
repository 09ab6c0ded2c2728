// MonsterPlusVeryHard and MonsterPlusInferno2 on a full floor: 60 monsters
// and 200 items, all new (and 30 traps for MonsterPlusInferno2). The
// per-object pass of the first tick (everything treated) and of the next
// (everything marked and stamped), and the hack's share alone over buffered
// records for both. VeryHard has two floors: items of kinds the item rule
// replaces or draws for (most become other kinds), and a mixed floor on
// which one item in five is replaced. MonsterPlusInferno2's floor start is
// timed too.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "app/memory/obj_table_view.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/core/hack_context.h"
#include "hacks/monster/monsterplus/monster_plus_inferno2.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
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

// Runs `body` with the floor built, the driver past its start.
template <const auto& kItemKinds, typename Body>
void OnVeryHardFloor(Body body) {
    sim::OnBenchFloor(FillFloor<kItemKinds>, [&](sim::Game& game) {
        hack::TheHackContext().floor = 5;
        hack::TheHackContext().turn = 11;
        hacks::VeyraHackMonsterPlusVeryHard hack;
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

// The timed bodies, on a floor that `onFloor` builds for the hack.
// The first tick: the game's records as built, restored before each pass.
template <typename OnFloor>
void TimePassFirstTick(benchmark::State& bench, OnFloor onFloor) {
    onFloor([&](sim::Game& game, hack::VeyraHack& hack) {
        const GameAddress table = game.Record(0);
        const std::vector<std::uint8_t> built = game.Mem().Bytes(table, ObjTable::kRecordCount * ObjTable::kRecordSize);
        for (auto _ : bench) {
            bench.PauseTiming();
            game.Mem().SetBytes(table, built);
            game.ClearWriteLog();
            bench.ResumeTiming();
            hack.UpdateObjects();
        }
    });
}

template <typename OnFloor>
void TimePassNextTick(benchmark::State& bench, OnFloor onFloor) {
    onFloor([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeObjectPass(bench, game, hack); });
}

// The hack's own share of the first tick: every record new.
template <typename OnFloor>
void TimeHooksFirstTick(benchmark::State& bench, OnFloor onFloor) {
    onFloor([&](sim::Game& game, hack::VeyraHack& hack) {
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

// The hack's own share of the next tick: everything marked and stamped.
template <typename OnFloor>
void TimeHooksNextTick(benchmark::State& bench, OnFloor onFloor) {
    onFloor([&](sim::Game& game, hack::VeyraHack& hack) {
        hack.UpdateObjects();
        sim::BufferedFloor floor(game);
        const ObjTableView view;
        for (auto _ : bench) benchmark::DoNotOptimize(HooksOver(floor, hack));
    });
}

template <const auto& kItemKinds>
void BM_VeryHardPassFirstTick(benchmark::State& bench) {
    TimePassFirstTick(bench, [](auto body) { OnVeryHardFloor<kItemKinds>(body); });
}
BENCHMARK_TEMPLATE(BM_VeryHardPassFirstTick, kRuleKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardPassFirstTick, kMixedKinds)->Unit(benchmark::kMicrosecond);

template <const auto& kItemKinds>
void BM_VeryHardPassNextTick(benchmark::State& bench) {
    TimePassNextTick(bench, [](auto body) { OnVeryHardFloor<kItemKinds>(body); });
}
BENCHMARK_TEMPLATE(BM_VeryHardPassNextTick, kRuleKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardPassNextTick, kMixedKinds)->Unit(benchmark::kMicrosecond);

template <const auto& kItemKinds>
void BM_VeryHardHooksFirstTick(benchmark::State& bench) {
    TimeHooksFirstTick(bench, [](auto body) { OnVeryHardFloor<kItemKinds>(body); });
}
BENCHMARK_TEMPLATE(BM_VeryHardHooksFirstTick, kRuleKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardHooksFirstTick, kMixedKinds)->Unit(benchmark::kMicrosecond);

template <const auto& kItemKinds>
void BM_VeryHardHooksNextTick(benchmark::State& bench) {
    TimeHooksNextTick(bench, [](auto body) { OnVeryHardFloor<kItemKinds>(body); });
}
BENCHMARK_TEMPLATE(BM_VeryHardHooksNextTick, kRuleKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardHooksNextTick, kMixedKinds)->Unit(benchmark::kMicrosecond);

template <typename Body>
void OnInfernoFloor(Body body) {
    sim::OnBenchFloor(FillInfernoFloor, [&](sim::Game& game) {
        hack::TheHackContext().floor = 5;
        hack::TheHackContext().turn = 11;
        hacks::VeyraHackMonsterPlusInferno2 hack;
        hack.Init();
        body(game, hack);
    });
}
const auto kOnInfernoFloor = [](auto body) { OnInfernoFloor(body); };

void BM_Inferno2PassFirstTick(benchmark::State& bench) { TimePassFirstTick(bench, kOnInfernoFloor); }
BENCHMARK(BM_Inferno2PassFirstTick)->Unit(benchmark::kMicrosecond);

void BM_Inferno2PassNextTick(benchmark::State& bench) { TimePassNextTick(bench, kOnInfernoFloor); }
BENCHMARK(BM_Inferno2PassNextTick)->Unit(benchmark::kMicrosecond);

void BM_Inferno2HooksFirstTick(benchmark::State& bench) { TimeHooksFirstTick(bench, kOnInfernoFloor); }
BENCHMARK(BM_Inferno2HooksFirstTick)->Unit(benchmark::kMicrosecond);

// Only the every-tick rules run: the figure to keep under 50 us.
void BM_Inferno2HooksNextTick(benchmark::State& bench) { TimeHooksNextTick(bench, kOnInfernoFloor); }
BENCHMARK(BM_Inferno2HooksNextTick)->Unit(benchmark::kMicrosecond);

// The floor-start series: definitions, patches, Cds1 hooks and pop write-outs.
void BM_Inferno2FloorStart(benchmark::State& bench) {
    OnInfernoFloor([&](sim::Game& game, hack::VeyraHack& hack) {
        for (auto _ : bench) {
            hack.Start();
            game.ClearWriteLog();
        }
    });
}
BENCHMARK(BM_Inferno2FloorStart)->Unit(benchmark::kMicrosecond);

}  // namespace
