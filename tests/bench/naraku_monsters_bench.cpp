// Naraku's monsters: the floor start's share inside the tick's view and
// staged as the floor start stages it (the floor bytes, the statuses with
// the 19 replaced monsters, the staff kinds and routine bytes, and the
// store's write over the game's table); and the driver's whole new-turn
// tick on a floor whose third staff is drawn each turn, against the base
// hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/naraku.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

using Naraku = hacks::VeyraHackNaraku;
constexpr std::uint8_t kNarakuType = 16;
// Inside the band whose third staff is drawn anew on each turn.
constexpr std::uint16_t kNarakuFloor = 39;

void BM_NarakuMonstersFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kNarakuType, kNarakuFloor, 0, [&](sim::Game& game) {
        Naraku hack;
        // The store of the floor before: the view holds the region for it.
        hack.Cds1MonsterStatus();
        sim::TimeOverBuiltGame(bench, game, [&] {
            const game::ObjTableView view;
            hack.monsterStatus.HoldRegionInView();
            game::ReadGameSnapshot();
            {
                const game::StagedWrites staged;
                hack.monsterStatus.Clear();
                hack.Cds1MonsterSetting();
                hack.Cds1MonsterStatus();
                hack.Cds1MonsterAttack();
            }
            hack.monsterStatus.WriteToGame();
        });
    });
}

template <typename Hack>
void BM_NarakuMonstersNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kNarakuType, kNarakuFloor);
}

BENCHMARK(BM_NarakuMonstersFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuMonstersNewTurnTick, Naraku)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuMonstersNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
