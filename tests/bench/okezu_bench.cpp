// Okezu2 on a full floor 17 of a type-16 dungeon (60 monsters, type 305
// among them, and 200 carried items): ticks after the floor start has
// remembered every item's position, of the same turn and of new turns,
// against the class with the base's object hooks for their own share; and
// the floor-start tick of the hack just selected.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/reproduce/okezu2.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kOkezuBenchMonsters[] = {305, 301, 302, 247, 248, 200, 198, 246, 256, 181};
constexpr std::uint16_t kOkezuBenchItems[] = {1, 8, 45, 81, 147, 191, 352, 389, 202};
constexpr sim::FullFloor kOkezuBenchFloor{.type = 16, .floor = 17, .monsterIds = kOkezuBenchMonsters,
                                          .itemKinds = kOkezuBenchItems, .wornWeapon = 3, .wornShield = 48};

void CarryOkezuBenchItems(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstItem + k) + game::ObjRecord::kPlaceState,
                       game::ItemRecord::kPlaceFollowed);
    }
}

enum class OkezuRun : std::uint8_t { kFloorStart, kSameTurn, kNewTurns };

template <typename Hack, OkezuRun run>
void BM_Okezu2Tick(benchmark::State& bench) {
    sim::OnFullFloor(kOkezuBenchFloor, [&](sim::Game& game) {
        CarryOkezuBenchItems(game);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        std::optional<Hack> hack;
        if (run == OkezuRun::kFloorStart) {
            sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
            return;
        }
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == OkezuRun::kSameTurn) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

using Okezu2 = hacks::VeyraHackOkezu2;

BENCHMARK_TEMPLATE(BM_Okezu2Tick, Okezu2, OkezuRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Okezu2Tick, sim::WithoutObjectRules<Okezu2>, OkezuRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Okezu2Tick, Okezu2, OkezuRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Okezu2Tick, sim::WithoutObjectRules<Okezu2>, OkezuRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Okezu2Tick, Okezu2, OkezuRun::kFloorStart)->Unit(benchmark::kMicrosecond);

}  // namespace
