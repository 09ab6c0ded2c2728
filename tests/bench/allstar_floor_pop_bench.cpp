// MonsterPlusAllstar's three appearance tables at a floor start of its own
// dungeon (type 16) on an ordinary floor, as the driver's floor start makes
// them inside one frozen tick: the monster, trap and item tables filled,
// merged and written, the writes staged and made where the game's bytes
// differ. Each start finds the game as built.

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

}  // namespace
