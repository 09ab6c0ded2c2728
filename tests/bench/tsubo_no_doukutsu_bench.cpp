// TsuboNoDoukutsu's object hooks on a full floor of a type-16 dungeon (60
// monsters of its box families at levels 1-3, 200 items of its kinds, the
// hero in weapon 3 and shield 48): a tick of a new turn with every monster
// and item new (laid again before each run), and a tick of the same turn
// after it. Against the same class with the base's object hooks, for their
// own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/tsubo_no_doukutsu.h"
#include "tick_timing.h"

namespace {

using game::ItemRecord;

constexpr std::uint32_t kTsuboBenchMonsters[] = {174, 181, 194, 202, 223, 275, 276, 280, 290, 291, 323};
constexpr std::uint16_t kTsuboBenchItems[] = {391, 159, 89, 278, 536, 419, 192, 352, 389, 81};
constexpr std::uint16_t kTsuboBenchFloor = 40;
constexpr std::uint16_t kTsuboBenchFamilies[] = {77, 80, 84, 88, 98, 114, 115, 119, 131, 100};

// The floor's monsters and items as the hooks have never seen them.
void LayNewTsuboObjects(sim::Game& game) {
    sim::LayUnseenMonsters(game, kTsuboBenchFamilies);
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress record = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(record + ItemRecord::kKindStamp, 0);
        game.Mem().Set(record + ItemRecord::kKindStampCopy, 0);
    }
}

enum class TsuboRun : std::uint8_t { kNewObjects, kSecondTick };

template <typename Hack, TsuboRun run>
void BM_TsuboNoDoukutsuTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kTsuboBenchFloor, .monsterIds = kTsuboBenchMonsters,
                              .itemKinds = kTsuboBenchItems, .wornWeapon = 3, .wornShield = 48};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        LayNewTsuboObjects(game);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == TsuboRun::kSecondTick) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] {
            LayNewTsuboObjects(game);
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

using Tsubo = hacks::VeyraHackTsuboNoDoukutsu;

BENCHMARK_TEMPLATE(BM_TsuboNoDoukutsuTick, Tsubo, TsuboRun::kNewObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TsuboNoDoukutsuTick, sim::WithoutObjectRules<Tsubo>, TsuboRun::kNewObjects)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TsuboNoDoukutsuTick, Tsubo, TsuboRun::kSecondTick)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TsuboNoDoukutsuTick, sim::WithoutObjectRules<Tsubo>, TsuboRun::kSecondTick)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
