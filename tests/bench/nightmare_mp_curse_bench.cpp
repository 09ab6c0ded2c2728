// NightmareMP's curse in the driver's tick on a full floor of a type-16
// dungeon (60 monsters, 200 items, a worn weapon and shield): the tick that
// draws curse 10 (the equipped weapon and shield lowered among the 200
// items) or curse 12 (every monster angry), against the base hack's tick of
// the same floor; and a tick of the same turn below 1000 total turns, where
// nothing changes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "full_floor_bench.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/nightmare_mp.h"
#include "tick_timing.h"

namespace {

using NightmareMP = hacks::VeyraHackNightmareMP;

constexpr std::uint32_t kCurseMonsterIds[] = {171, 183, 189, 204, 208, 213, 228, 239, 258, 264, 267, 271, 274, 291};
constexpr std::uint16_t kCurseItemKinds[] = {2, 6, 22, 45, 50, 79, 150, 166, 178, 200, 212, 360, 388};
constexpr sim::FullFloor kCurseFloor{.type = 16, .floor = 42, .monsterIds = kCurseMonsterIds,
                                     .itemKinds = kCurseItemKinds, .wornWeapon = 6, .wornShield = 50};

// The draws of curse 10 and 12 (weights 3, 3, 2, 3, 2, 3, 3, 3, 3, 3, 2, 4),
// then the count starting over.
int CurseBenchDraw(std::int64_t effect) { return effect == 10 ? 25 : 30; }
constexpr int kCurseBenchStartOver = 85;

// Each run: the records as built, `totalTurns` in the game, the bells rung
// up to it and the curse's draws scripted (untimed); then the tick.
template <typename Hack>
void TimeCurseTicks(benchmark::State& bench, std::uint32_t totalTurns, std::int64_t effect) {
    sim::OnFullFloor(kCurseFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        hack::TheHackContext().floor = kCurseFloor.floor;
        sim::RunTick(*hack);
        const game::GameAddress table = game.Record(0);
        const std::vector<std::uint8_t> built =
            game.Mem().Bytes(table, game::ObjTable::kRecordCount * game::ObjTable::kRecordSize);
        sim::TimeRuns(
            bench, game,
            [&] {
                game.Mem().SetBytes(table, built);
                game.SetWorkArea(game::GameWorkArea::kTotalTurns, totalTurns);
                if constexpr (std::is_same_v<Hack, NightmareMP>) {
                    hack->curse.lastTurnCount = static_cast<std::int32_t>(totalTurns);
                }
                game::SeedRandom(1);
                game::ScriptRandom({CurseBenchDraw(effect), kCurseBenchStartOver});
            },
            [&] { sim::RunTick(*hack); });
    });
}

template <typename Hack>
void BM_NightmareMPCurseTick(benchmark::State& bench) {
    TimeCurseTicks<Hack>(bench, 1000, bench.range(0));
}
BENCHMARK_TEMPLATE(BM_NightmareMPCurseTick, NightmareMP)->Arg(10)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareMPCurseTick, hack::VeyraHack)->Arg(10)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_NightmareMPQuietTick(benchmark::State& bench) {
    TimeCurseTicks<Hack>(bench, 999, 0);
}
BENCHMARK_TEMPLATE(BM_NightmareMPQuietTick, NightmareMP)->Unit(benchmark::kMicrosecond);

}  // namespace
