// MonsterPlusAllstar's hooks of a plain tick (staffs, cheer and sleep attack
// routines) and of a new turn (hero patches, equipment rules, the MAIN tests
// with the monster pop table) inside a frozen tick's view, the hero wearing a
// sealed shield and a bracelet. The counters give the game reads and writes
// of a run once the game holds what the hooks write.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/memory/obj_table_view.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "object_pass_timing.h"
#include "support/hack_pass.h"

namespace {

using Allstar = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 70;

void OnDeepFloor(sim::Game& game) {
    game.EnterDungeon(kType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 11);
    sim::WearKinds(game, {42, 74, 96});
    game.Mem().SetBytes(game.Record(401) + game::ItemRecord::kSealIds.Offset(), std::vector<std::uint8_t>{74, 89});
}

template <typename Hooks>
void TimeHooks(benchmark::State& bench, Hooks hooks) {
    sim::OnBenchFloor(OnDeepFloor, [&](sim::Game& game) {
        Allstar hack;
        hack.Init();
        sim::Process& process = game.Proc();
        const game::ObjTableView view;
        game::ReadGameSnapshot();
        hooks(hack);
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        std::int64_t runs = 0;
        for (auto _ : bench) {
            hooks(hack);
            ++runs;
            process.ClearWriteLog();
        }
        const auto perRun = [&](int calls) { return static_cast<double>(calls) / static_cast<double>(runs); };
        bench.counters["reads/run"] = perRun(process.readCalls - readsBefore);
        bench.counters["writes/run"] = perRun(process.writeCalls - writesBefore);
    });
}

void BM_AllstarTickHooks(benchmark::State& bench) {
    TimeHooks(bench, [](Allstar& hack) {
        hack.Cds2MonsterAttack();
        hack.Cds2Text();
    });
}
BENCHMARK(BM_AllstarTickHooks)->Unit(benchmark::kMicrosecond);

void BM_AllstarNewTurnHooks(benchmark::State& bench) {
    TimeHooks(bench, [](Allstar& hack) {
        hack.Cds3Veyra();
        hack.Cds3Item();
        hack.Cds3MonsterSetting();
    });
}
BENCHMARK(BM_AllstarNewTurnHooks)->Unit(benchmark::kMicrosecond);

}  // namespace
