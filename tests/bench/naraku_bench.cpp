// Naraku's hero and item hooks on a full floor of a type-16 dungeon (60
// monsters, 200 items, the hero in weapon 3 and shield 48, a strength pair):
// a new turn and a tick of the same turn. Against the same class with the
// base's object hooks, for their own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/naraku.h"
#include "tick_timing.h"

namespace {

constexpr std::uint32_t kNarakuBenchMonsters[] = {169, 171, 180, 189, 200, 209, 217, 218, 230, 246};
constexpr std::uint16_t kNarakuBenchItems[] = {191, 206, 228, 215, 420, 150, 360, 100, 390, 129};
constexpr std::uint16_t kNarakuBenchFloor = 40;

using Naraku = hacks::VeyraHackNaraku;

enum class NarakuRun : std::uint8_t { kNewTurn, kSameTurn };

template <typename Hack, NarakuRun run>
void BM_NarakuTick(benchmark::State& bench) {
    const sim::FullFloor full{.type = 16, .floor = kNarakuBenchFloor, .monsterIds = kNarakuBenchMonsters,
                              .itemKinds = kNarakuBenchItems, .wornWeapon = 3, .wornShield = 48};
    sim::OnFullFloor(full, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        std::uint16_t turns = 12;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        sim::RunTick(*hack);
        if (run == NarakuRun::kSameTurn) {
            sim::TimeTicks(bench, game, *hack, [] {});
            return;
        }
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

BENCHMARK_TEMPLATE(BM_NarakuTick, Naraku, NarakuRun::kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuTick, sim::WithoutObjectRules<Naraku>, NarakuRun::kNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuTick, Naraku, NarakuRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuTick, sim::WithoutObjectRules<Naraku>, NarakuRun::kSameTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
