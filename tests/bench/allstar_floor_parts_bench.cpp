// Parts of MonsterPlusAllstar's floor start on an ordinary floor of its own
// dungeon (type 16), each inside one frozen tick with the writes staged as
// the driver stages them: the three appearance tables filled, merged and
// written; the five hooks of techniques, traps, items and the map (a second
// start over what the first one wrote counts the writes of bytes the game
// already holds). Each start finds the game as built.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "game/memory/staged_writes.h"
#include "hack/pop_control.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "object_pass_timing.h"

namespace {

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 55;

void OnFloor55(sim::Game& game) {
    game.EnterDungeon(kType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
}

using Hack = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;

void FloorStartTables(Hack& hack) {
    const game::StagedWrites staged;
    hack.SetMonsterPopControlData();
    hack.monsterPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
    hack.SetTrapPopControlData();
    hack.trapPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
    hack.SetItemPopControlData();
    hack.itemPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
}

void BM_AllstarFloorPopTables(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloor55, [&](sim::Game& game) {
        Hack hack;
        hack.Init();
        sim::TimeOverBuiltGame(bench, game, [&] { FloorStartTables(hack); });
        bench.counters["shop_kinds"] = static_cast<double>(hack.itemPop.GetTable(15)->size());
    });
}
BENCHMARK(BM_AllstarFloorPopTables)->Unit(benchmark::kMicrosecond);

void FloorStartPatches(Hack& hack) {
    const game::StagedWrites staged;
    hack.Cds1Veyra();
    hack.Cds1Higi();
    hack.Cds1Trap();
    hack.Cds1Item();
    hack.Cds1Map();
}

void BM_AllstarFloorPatches(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloor55, [&](sim::Game& game) {
        Hack hack;
        hack.Init();
        sim::TimeOverBuiltGame(bench, game, [&] { FloorStartPatches(hack); });

        sim::Process& process = game.Proc();
        const int writes = process.writeCalls;
        FloorStartPatches(hack);
        bench.counters["writes_again"] = process.writeCalls - writes;
    });
}
BENCHMARK(BM_AllstarFloorPatches)->Unit(benchmark::kMicrosecond);

}  // namespace
