// Kobamidani's monster statuses and settings: the floor start's share inside
// the tick's view and staged as the floor start stages it (the floor bytes,
// the main-module test, about 140 statuses with their patches, the turn-into
// text, and the store's first write over the game's table as built); and the
// new turn's staff draws, alone inside the tick's view (against the view
// alone) and as the driver's whole new-turn tick against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/kobamidani.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

using Kobamidani = hacks::VeyraHackKobamidani;
constexpr std::uint8_t kType = 16;
// Inside the deep bands of the statuses and of the third staff list.
constexpr std::uint16_t kFloor = 95;

void BM_KobamidaniStatusFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        Kobamidani hack;
        sim::TimeStatusFloorStartShare(bench, game, hack, [&] {
            hack.Cds1MonsterSetting();
            hack.Cds1MonsterStatus();
        });
    });
}

// Each run a new turn; inside the tick's view the hook alone, or nothing for
// the view's own share.
enum class StaffRun : std::uint8_t { kHook, kViewOnly };
void TimeNewTurnStaffs(benchmark::State& bench, StaffRun run) {
    sim::TimeNewTurnHooks<Kobamidani>(bench, kType, kFloor, [&](Kobamidani& hack) {
        if (run == StaffRun::kHook) hack.Cds3MonsterAttack();
    });
}

void BM_KobamidaniStatusNewTurnStaffs(benchmark::State& bench) { TimeNewTurnStaffs(bench, StaffRun::kHook); }
void BM_KobamidaniStatusNewTurnViewOnly(benchmark::State& bench) { TimeNewTurnStaffs(bench, StaffRun::kViewOnly); }

template <typename Hack>
void BM_KobamidaniStatusNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}

BENCHMARK(BM_KobamidaniStatusFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KobamidaniStatusNewTurnStaffs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KobamidaniStatusNewTurnViewOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniStatusNewTurnTick, Kobamidani)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniStatusNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
