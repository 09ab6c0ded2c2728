// MonsterPlusExtremeInsane on a full floor: 200 items of every class the
// item rules cover, all new. The per-object pass of the first tick
// (everything treated, the turn-change rules too) and of the next one
// (everything stamped).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "object_pass_timing.h"

using namespace game;

namespace {

constexpr std::uint32_t kFirstItem = 80;
constexpr std::uint32_t kItemCount = 200;
// Weapons, shields, bracelets, thrown items, scrolls, books, staffs, pots.
constexpr std::uint16_t kExtremeBenchKinds[] = {1,   3,   21,  22,  47,  55,  11,  76,  50,  61,  100, 89,
                                                129, 144, 200, 300, 360, 371, 380, 388, 391, 402, 567, 225};

void FillExtremeFloor(sim::Game& game) {
    game.EnterDungeon(28, 5);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 11);
    for (std::uint32_t k = 0; k < kItemCount; ++k) {
        game.Item(kFirstItem + k)
            .Kind(kExtremeBenchKinds[k % std::size(kExtremeBenchKinds)])
            .Number(5)
            .PlaceState(ItemRecord::kPlaceState16)
            .At(static_cast<std::uint8_t>(1 + k % 60), static_cast<std::uint8_t>(5 + k / 60))
            .WithExtRecord()
            .Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed)
            .Set(ItemRecord::kDurability, 10);
    }
}

template <typename Body>
void OnExtremeFloor(Body body) {
    sim::OnBenchFloor(FillExtremeFloor, [&](sim::Game& game) {
        hack::TheHackContext().floor = 5;
        hack::TheHackContext().turn = 10;
        hacks::VeyraHackMonsterPlusExtremeInsane hack;
        body(game, hack);
    });
}

// The first tick: the game's records as built, restored before each pass.
void BM_ExtremeInsanePassFirstTick(benchmark::State& bench) {
    OnExtremeFloor([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeFirstObjectPass(bench, game, hack); });
}
BENCHMARK(BM_ExtremeInsanePassFirstTick)->Unit(benchmark::kMicrosecond);

// The next tick: every item stamped, the turn-change rules still run.
void BM_ExtremeInsanePassNextTick(benchmark::State& bench) {
    OnExtremeFloor([&](sim::Game& game, hack::VeyraHack& hack) { sim::TimeObjectPass(bench, game, hack); });
}
BENCHMARK(BM_ExtremeInsanePassNextTick)->Unit(benchmark::kMicrosecond);

}  // namespace
