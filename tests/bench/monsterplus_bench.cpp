// MonsterPlusVeryHard and MonsterPlusVeryHard2 on a full floor: 60
// monsters and 200 items, all new.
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

#include "app/memory/obj_table_view.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/core/hack_context.h"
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

using hacks::VeyraHackMonsterPlusVeryHard;
using hacks::VeyraHackMonsterPlusVeryHard2;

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

// Runs `body` with the floor built, the driver past its start.
template <typename Hack, const auto& kItemKinds, typename Body>
void OnVeryHardFloor(Body body) {
    sim::OnBenchFloor(FillFloor<kItemKinds>, [&](sim::Game& game) {
        hack::TheHackContext().floor = 5;
        hack::TheHackContext().turn = 11;
        Hack hack;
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
        } else if (IsMonsterPlaced(obj)) {
            all |= hack.ObjConvertMonster(obj, ext, floor.addresses[k]);
        }
    }
    return all;
}

// The first tick: the game's records as built, restored before each pass.
template <typename Hack, const auto& kItemKinds>
void BM_VeryHardPassFirstTick(benchmark::State& bench) {
    OnVeryHardFloor<Hack, kItemKinds>(
        [&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeFirstObjectPass(bench, game, hack); });
}
BENCHMARK_TEMPLATE(BM_VeryHardPassFirstTick, VeyraHackMonsterPlusVeryHard, kRuleKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardPassFirstTick, VeyraHackMonsterPlusVeryHard, kMixedKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardPassFirstTick, VeyraHackMonsterPlusVeryHard2, kVeryHard2Kinds)->Unit(benchmark::kMicrosecond);

template <typename Hack, const auto& kItemKinds>
void BM_VeryHardPassNextTick(benchmark::State& bench) {
    OnVeryHardFloor<Hack, kItemKinds>([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeObjectPass(bench, game, hack); });
}
BENCHMARK_TEMPLATE(BM_VeryHardPassNextTick, VeyraHackMonsterPlusVeryHard, kRuleKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardPassNextTick, VeyraHackMonsterPlusVeryHard, kMixedKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardPassNextTick, VeyraHackMonsterPlusVeryHard2, kVeryHard2Kinds)->Unit(benchmark::kMicrosecond);

// The hack's own share of the first tick: every monster and item new.
template <typename Hack, const auto& kItemKinds>
void BM_VeryHardHooksFirstTick(benchmark::State& bench) {
    OnVeryHardFloor<Hack, kItemKinds>([&](sim::Game& game, hack::VeyraHack& hack) {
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
BENCHMARK_TEMPLATE(BM_VeryHardHooksFirstTick, VeyraHackMonsterPlusVeryHard, kRuleKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardHooksFirstTick, VeyraHackMonsterPlusVeryHard, kMixedKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardHooksFirstTick, VeyraHackMonsterPlusVeryHard2, kVeryHard2Kinds)->Unit(benchmark::kMicrosecond);

// The hack's own share of the next tick: everything marked and stamped.
template <typename Hack, const auto& kItemKinds>
void BM_VeryHardHooksNextTick(benchmark::State& bench) {
    OnVeryHardFloor<Hack, kItemKinds>([&](sim::Game& game, hack::VeyraHack& hack) {
        hack.UpdateObjects();
        sim::BufferedFloor floor(game);
        const ObjTableView view;
        for (auto _ : bench) benchmark::DoNotOptimize(HooksOver(floor, hack));
    });
}
BENCHMARK_TEMPLATE(BM_VeryHardHooksNextTick, VeyraHackMonsterPlusVeryHard, kRuleKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardHooksNextTick, VeyraHackMonsterPlusVeryHard, kMixedKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeryHardHooksNextTick, VeyraHackMonsterPlusVeryHard2, kVeryHard2Kinds)->Unit(benchmark::kMicrosecond);

}  // namespace
