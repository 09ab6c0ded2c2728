// QHFrightNight's monsters on a new turn, on a full floor of a type-16
// dungeon on floor 95 (60 monsters, ten of them 282, the others of ids with
// new-turn rules; 200 items): the driver's whole tick at each new turn after
// the floor start, and the new-turn rules alone over the floor's monster
// records inside the tick's view, the 282s counted once a turn.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;

// Every sixth monster is a 282.
constexpr std::uint32_t kTurnMonsterIds[] = {282, 177, 297, 325, 342, 327};
constexpr std::uint16_t kTurnItemKinds[] = {2, 17, 45, 73, 100, 150, 191, 227, 360, 389};
constexpr sim::FullFloor kTurnFloor{.type = 16, .floor = 95, .monsterIds = kTurnMonsterIds,
                                    .itemKinds = kTurnItemKinds, .wornWeapon = 6, .wornShield = 50};

void BM_QHFrightNightMonsterTurnsNewTurnTick(benchmark::State& bench) {
    sim::OnFullFloor(kTurnFloor, [&](sim::Game& game) {
        std::optional<FrightNight> hack;
        sim::SelectAsMenu(hack);
        hack::TheHackContext().floorNumberAtStart = 0;
        std::uint16_t turns = 11;
        sim::TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

void BM_QHFrightNightMonsterTurnRules(benchmark::State& bench) {
    sim::OnFullFloor(kTurnFloor, [&](sim::Game& game) {
        FrightNight hack;
        hack.Init();
        sim::BufferedFloor floor(game);
        const game::ObjTableView view;
        game::ReadGameSnapshot();
        game::TheGameSnapshot().previousFloorTurns = 10;
        const auto rules = [&] {
            hack::VeyraHack::Mask all = 0;
            for (std::uint32_t k = 0; k < sim::FullFloor::kMonsterCount; ++k) {
                const std::uint32_t index = sim::FullFloor::kFirstMonster + k;
                all |= hack.MonsterNewTurnRules(floor.records[index], floor.exts[index], floor.addresses[index]);
            }
            return all;
        };
        rules();
        sim::Process& process = game.Proc();
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        std::int64_t runs = 0;
        for (auto _ : bench) {
            benchmark::DoNotOptimize(rules());
            ++runs;
        }
        const double n = static_cast<double>(runs > 0 ? runs : 1);
        bench.counters["reads/turn"] = (process.readCalls - readsBefore) / n;
        bench.counters["writes/turn"] = (process.writeCalls - writesBefore) / n;
    });
}

BENCHMARK(BM_QHFrightNightMonsterTurnsNewTurnTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QHFrightNightMonsterTurnRules)->Unit(benchmark::kMicrosecond);

}  // namespace
