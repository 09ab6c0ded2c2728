// The per-object pass over a full floor of 512 records with five registered
// catalogue traps (gold stairs among them), against the same pass without
// them. Every pass sees a new turn, so the coloured traps write their
// colour each time; the traps are already converted (stamped), as they are
// after their first tick.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>

#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/veyra_hack.h"
#include "items/original_traps.h"
#include "object_pass_timing.h"

using namespace game;

namespace {

constexpr std::uint16_t kTrapKinds[] = {10, 11, 20, 22, 37, 5, 30};
constexpr std::uint16_t kGoldKind = 22;
constexpr std::uint8_t kRevealedStage = 3;

void FillFloor(sim::Game& game) {
    game.EnterDungeon(2, 5);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 1; k < ObjTable::kRecordCount; ++k) {
        if (k == ObjTable::kHeroInventoryRecord || k == ObjTable::kDungeonStateRecord) continue;
        const std::uint16_t kind = kTrapKinds[k % std::size(kTrapKinds)];
        auto trap = game.Trap(k, kind)
                        .Set(ItemRecord::kKindStampCopy, kind)
                        .At(static_cast<std::uint8_t>(1 + k % 60), static_cast<std::uint8_t>(1 + k % 40))
                        .WithExtRecord();
        if (kind == kGoldKind) trap.Set(ObjField<std::uint8_t>{498}, kRevealedStage);
    }
}

void RegisterTraps(hack::VeyraHack& hack) {
    auto seal = std::make_unique<items::OriginalTrapFuuinbasami>();
    seal->parameter = 255;
    hack.AddOriginalTrap(std::move(seal), 10, 1, hack::kToLastFloor);
    hack.AddOriginalTrap(std::make_unique<items::OriginalTrapKaidan>(), 11, 1, hack::kToLastFloor);
    hack.AddOriginalTrap(std::make_unique<items::OriginalTrapNiseKaidan>(), 20, 1, hack::kToLastFloor);
    hack.AddOriginalTrap(std::make_unique<items::OriginalTrapGoldKaidan>(), kGoldKind, 1, hack::kToLastFloor);
    auto gamara = std::make_unique<items::OriginalTrapGamaguchi>();
    gamara->routineId = 4944;
    gamara->gitanAmount = 10000;
    hack.AddOriginalTrap(std::move(gamara), 37, 1, hack::kToLastFloor);
}

template <bool kWithTraps>
void BM_ObjectPassWithCustomTraps(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        hack::VeyraHack hack;
        if (kWithTraps) RegisterTraps(hack);
        sim::TimeObjectPass(bench, game, hack);
    });
}
BENCHMARK_TEMPLATE(BM_ObjectPassWithCustomTraps, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ObjectPassWithCustomTraps, true)->Unit(benchmark::kMicrosecond);

// The traps' share of the pass alone over the 512 records already read into
// buffers, as the driver offers them.
void BM_CustomTrapsOverBufferedRecords(benchmark::State& bench) {
    sim::OnBenchFloor(FillFloor, [&](sim::Game& game) {
        hack::VeyraHack hack;
        RegisterTraps(hack);
        sim::BufferedFloor floor(game);
        const auto pass = [&] {
            WriteBackMask all = 0;
            for (std::uint32_t k = 0; k < ObjTable::kRecordCount; ++k) {
                for (const hack::OriginalTrapSet& set : hack.OriginalTraps()) {
                    all |= set.trap->ObjConvert(set.trapKind, floor.records[k], floor.exts[k], floor.addresses[k]);
                }
            }
            return all;
        };
        pass();
        for (auto _ : bench) {
            benchmark::DoNotOptimize(pass());
            game.Proc().ClearWriteLog();
        }
    });
}
BENCHMARK(BM_CustomTrapsOverBufferedRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
