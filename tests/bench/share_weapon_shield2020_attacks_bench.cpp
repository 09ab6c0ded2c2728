// The MonsterPlus2020 group's floor-start monster attacks on floor 90 of
// type 16: the hook alone, staged over the game as built inside the tick's
// view, as the driver's floor start runs it; the first floor start and a
// later one.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

constexpr std::uint8_t kAttacksType = 16;
// Inside the band of current floors with the deep value.
constexpr std::uint16_t kAttacksFloor = 90;

void RunStaged(hacks::VeyraHackShareWeaponShield2020Shield& hack) {
    const game::ObjTableView view;
    game::ReadGameSnapshot();
    const game::StagedWrites staged;
    hack.Cds1MonsterAttack();
}

void BM_Shield2020AttacksFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kAttacksType, kAttacksFloor, 0, [&](sim::Game& game) {
        hacks::VeyraHackShareWeaponShield2020Shield hack;
        sim::TimeOverBuiltGame(bench, game, [&] { RunStaged(hack); });
    });
}

// A later floor start: the game holds what the hook wrote at the last one
// (the data are reset only when a hack is selected or stopped).
void BM_Shield2020AttacksLaterFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kAttacksType, kAttacksFloor, 0, [&](sim::Game& game) {
        hacks::VeyraHackShareWeaponShield2020Shield hack;
        RunStaged(hack);
        sim::TimeOverBuiltGame(bench, game, [&] { RunStaged(hack); });
    });
}

// The view, the snapshot and the staging alone.
void BM_Shield2020AttacksFloorStartFrameOnly(benchmark::State& bench) {
    sim::OnDeepFloor(kAttacksType, kAttacksFloor, 0, [&](sim::Game& game) {
        sim::TimeOverBuiltGame(bench, game, [&] {
            const game::ObjTableView view;
            game::ReadGameSnapshot();
            const game::StagedWrites staged;
        });
    });
}

BENCHMARK(BM_Shield2020AttacksFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Shield2020AttacksLaterFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Shield2020AttacksFloorStartFrameOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
