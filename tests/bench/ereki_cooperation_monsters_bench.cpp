// ErekiCooperation's monsters on a full floor of dungeon type 20: the floor
// start's status share inside the tick's view and staged as the floor start
// stages it (the 22 steps, the 151 Ereki level caps, and the store's first
// write over the game's table as built); the whole floor-start tick on a full
// floor of companions, enemies and boxes, against the class without its own
// statuses and pop tables and against the base hack; the new
// turn's 130 drop draws alone; and whole ticks of the same turn and of new
// turns on the started full floor, where the store is written every tick.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/ereki/ereki_cooperation.h"
#include "tick_timing.h"

namespace {

using ErekiCooperation = hacks::VeyraHackErekiCooperation;
constexpr std::uint8_t kErekiBenchType = 20;
constexpr std::uint16_t kErekiBenchFloor = 20;

constexpr auto kErekiBenchMonsters = sim::MonsterIdsOfFamilies(17, 132);
// Boxes, feeding weapons, staffs, pots and circuits.
constexpr std::uint16_t kErekiBenchItems[] = {414, 445, 447, 485, 540, 3, 6, 353, 367, 390, 399, 405, 566, 614};

constexpr sim::FullFloor kErekiBenchFullFloor{.type = kErekiBenchType, .floor = kErekiBenchFloor,
                                              .monsterIds = kErekiBenchMonsters, .itemKinds = kErekiBenchItems,
                                              .wornWeapon = 5, .wornShield = 49};

// The class with the base's statuses and pop tables: its own share is the difference.
class ErekiCoopWithoutOwnMonsters : public ErekiCooperation {
public:
    void Cds1MonsterStatus() override { hack::VeyraHack::Cds1MonsterStatus(); }
    void Cds3MonsterStatus() override { hack::VeyraHack::Cds3MonsterStatus(); }
    void SetMonsterPopControlData() override { hack::VeyraHack::SetMonsterPopControlData(); }
    void SetTrapPopControlData() override { hack::VeyraHack::SetTrapPopControlData(); }
    void SetItemPopControlData() override { hack::VeyraHack::SetItemPopControlData(); }
};

void BM_ErekiCoopMonstersFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kErekiBenchType, kErekiBenchFloor, 0, [&](sim::Game& game) {
        ErekiCooperation hack;
        sim::TimeStatusFloorStartShare(bench, game, hack, [&] { hack.Cds1MonsterStatus(); });
    });
}

template <typename Hack>
void BM_ErekiCoopMonstersFullFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kErekiBenchFullFloor);
}

template <sim::MarkedFloorRun run>
void BM_ErekiCoopMonstersFullFloorTicks(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<ErekiCooperation>(bench, kErekiBenchFullFloor, run);
}

void BM_ErekiCoopMonstersNewTurnDrops(benchmark::State& bench) {
    sim::TimeNewTurnHooks<ErekiCooperation>(bench, kErekiBenchType, kErekiBenchFloor,
                                            [](ErekiCooperation& hack) { hack.Cds3MonsterStatus(); });
}

BENCHMARK(BM_ErekiCoopMonstersFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiCoopMonstersFullFloorStartTick, ErekiCooperation)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiCoopMonstersFullFloorStartTick, ErekiCoopWithoutOwnMonsters)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiCoopMonstersFullFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ErekiCoopMonstersNewTurnDrops)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiCoopMonstersFullFloorTicks, sim::MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiCoopMonstersFullFloorTicks, sim::MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
