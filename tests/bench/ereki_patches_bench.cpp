// ErekiCooperation's floor start in the driver's tick on floor 90 of a
// type-20 dungeon: its data-block patches, layout words, section rows and
// circuit table (the first floor start and one with the tables built),
// against the base hack for the hack's own share; and the new-turn tick at
// the start of an adventure on floor 1, which rewrites the techniques.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/data/dungeon_types.h"
#include "hacks/ereki/ereki_cooperation.h"
#include "tick_timing.h"

namespace {

using ErekiCooperation = hacks::VeyraHackErekiCooperation;

constexpr std::uint8_t kErekiBenchType = game::kDungeonKotsushin;
constexpr std::uint16_t kErekiBenchDeepFloor = 90;
constexpr std::uint16_t kErekiBenchFirstFloor = 1;
constexpr std::uint32_t kErekiBenchAdventureStart = 1;

// The six patch hooks alone, staged as the floor start runs them.
void BM_ErekiPatchesHooksAlone(benchmark::State& bench) {
    sim::OnDeepFloor(kErekiBenchType, kErekiBenchDeepFloor, 0, [&](sim::Game& game) {
        std::optional<ErekiCooperation> hack;
        sim::SelectAsMenu(hack);
        sim::TimeStagedFloorStartHooks(bench, game, [&] {
            hack->Cds1Higi();
            hack->Cds1Item();
            hack->Cds1Map();
            hack->Cds1Kairo();
            hack->Cds1MonsterAttack();
            hack->Cds1Text();
        });
    });
}
BENCHMARK(BM_ErekiPatchesHooksAlone)->Unit(benchmark::kMicrosecond);

template <typename Hack, sim::FloorStartRun run>
void BM_ErekiPatchesFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kErekiBenchType, kErekiBenchDeepFloor, run);
}
BENCHMARK_TEMPLATE(BM_ErekiPatchesFloorStartTick, ErekiCooperation, sim::FloorStartRun::kFirst)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiPatchesFloorStartTick, hack::VeyraHack, sim::FloorStartRun::kFirst)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiPatchesFloorStartTick, ErekiCooperation, sim::FloorStartRun::kRepeated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiPatchesFloorStartTick, hack::VeyraHack, sim::FloorStartRun::kRepeated)
    ->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_ErekiPatchesNewTurnTickOnFloor1(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kErekiBenchType, kErekiBenchFirstFloor, kErekiBenchAdventureStart);
}
BENCHMARK_TEMPLATE(BM_ErekiPatchesNewTurnTickOnFloor1, ErekiCooperation)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiPatchesNewTurnTickOnFloor1, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
