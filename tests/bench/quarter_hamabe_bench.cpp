// QHFrightNight with every share of its rules, on a full floor of a type-16
// dungeon (60 monsters, 200 items): the first floor-start tick after the
// menu selects it (the Cds1 hooks, the status store, the pop fillers, the
// merges and the write-outs) and a tick on each new turn after it, against
// the base hack for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;

// Enemies of the deep floors, families 91, 94 and 95 among them.
constexpr std::uint32_t kMonsterIds[] = {169, 177, 189, 199, 209, 216, 217, 230, 246, 260, 282, 297, 300, 328};
// Weapons, shields, bracelets, grass, scrolls, staffs, pots.
constexpr std::uint16_t kItemKinds[] = {2, 17, 45, 73, 100, 150, 191, 227, 360, 389};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 95, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 6, .wornShield = 50};

template <typename Hack>
void BM_QuarterHamabeFullFloorStartTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
    });
}

template <typename Hack>
void BM_QuarterHamabeFullFloorNewTurnTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 1;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorStartTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorNewTurnTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFullFloorNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
